// Enemy line-ups and the building of each enemy: roster draw, growth by world, pool skills, elite and boss.
// Index: line-up rows; a generation's pools and draws (Build); growth by world; beforeFight_SetE;
// SetLittleBoss; SetBoss.

#include <string>

#include "core/c_fight.h"
#include "core/saturating.h"
#include "platform/random.h"
#include "progression/pool_draw.h"
#include "skills/factory.h"

void C_Fight::FirstSetEnemySet_All() {
    tEnemySet_All = {
        {30, -300, -1, 10, 1}, {35, -300, -1, 12, 1}, {35, -300, 0, 14, 1}, {40, -250, 0, 16, 1},
        {40, -250, 0, 18, 1},  {45, -200, 0, 20, 2},  {45, -150, 1, 24, 2}, {50, -100, 1, 26, 2},
        {55, -100, 1, 28, 3},  {60, -50, 2, 32, 3},   {60, -50, 2, 35, 3},
    };
    tEnemySet_All_OtherWorld = {{200, -200, 0, 30, 3}, {40, -100, 0, 15, 1}};
}

namespace {

// Growth is summed in double precision, exact for every value of play; a line-up row or a position far
// outside play saturates at the 32-bit limits instead of overflowing.
double wide(int value) {
    return value;
}

template <class... Terms>
std::int32_t grown(std::int32_t base, Terms... terms) {
    return sat::toInt((static_cast<double>(base) + ... + static_cast<double>(terms)));
}

// One enemy's generation: its two pools, whose state is kept as the enemy learns, and the draws. A loop of
// draws runs draw by draw until the enemy has learned the whole enemies' pool; from then on a draw changes
// nothing but the stream (a pool skill is not learned, an offered skill is at its cap), so the rest of
// the loop is drawn unseen at once. The cost of a generation is thereby bounded by the size of the pools,
// whatever the line-up position.
class Build {
public:
    Build(C_Fight& f, const ManPtr& e)
        : f(f), e(e), enemies_(f, f.allLearnSkill_E, e), legends_(f, f.allLearnSkill_Legend, e) {}

    C_Fight& f;
    const ManPtr& e;

    // A uniform draw in [0, 100): the chance roll of enemy generation.
    int draw() { return f.random().range(0, 100); }

    // Learns `times` skills of the enemies' or the legend pool; an exhausted pool gives nothing.
    void learnE(std::int64_t times = 1) {
        for (; times > 0 && !enemies_.exhausted(); --times)
            enemies_.learnOne();
    }
    void learnLegend(std::int64_t times = 1) {
        for (; times > 0 && !legends_.exhausted(); --times)
            legends_.learnOne();
    }

    // Learns the named skill unconditionally.
    void learn(const std::string& name) { learnSkill(makeSkill(name)); }
    // Learns a new instance of the named skill unless the enemy already holds it at its cap.
    void offer(const std::string& name, int lv = 1) {
        SkillPtr skill = makeSkill(name, lv);
        if (f.check_tGiveLearnSkillMaxLv(e, skill)) learnSkill(skill);
    }
    bool capped(const std::string& name) const { return !f.check_tGiveLearnSkillMaxLv(e, makeSkill(name)); }

    // `count` steps, each making one draw of a hundred and learning from the enemies' pool at most. Once
    // that pool is exhausted and `settled()` holds (the skills a step may offer are at their caps), a
    // step changes nothing but the stream, and the remaining steps are drawn unseen at once.
    template <class Step, class Settled>
    void repeat(std::uint64_t count, Step step, Settled settled) {
        bool checked = false;
        for (; count > 0; --count) {
            if (!checked && enemies_.exhausted()) {
                checked = true;
                if (settled()) {
                    f.random().discard(count, 100);
                    return;
                }
            }
            step();
        }
    }
    template <class Step>
    void repeat(std::uint64_t count, Step step) {
        repeat(count, step, [] { return true; });
    }

private:
    void learnSkill(const SkillPtr& skill) {
        f.LearnSkill(e, skill);
        enemies_.noteLearned(skill->Name);
        legends_.noteLearned(skill->Name);
    }

    PoolDraw enemies_, legends_;
};

std::uint64_t count(int n) {
    return n > 0 ? static_cast<std::uint64_t>(n) : 0;
}

// The pool skills every enemy of the other worlds learns by its level L: one for each two levels, one for
// each fifteen, and for each three one more when a draw comes out at 30 or less.
void learnByLevel(Build& b, int L) {
    if (L >= 2) b.learnE(L / 2);
    if (L >= 15) b.learnE(L / 15);
    if (L >= 3) {
        b.repeat(count(L / 3), [&] {
            if (b.draw() <= 30) b.learnE();
        });
    }
}

// Two chances, each a draw of 79 or less, that a boss is offered "飞舞".
void offerFlightTwice(Build& b) {
    for (int i = 0; i < 2; ++i) {
        if (b.draw() <= 79) b.offer("飞舞");
    }
}

// The skills of a boss of the other worlds: "大幅增强", `legends` of the legend pool, two chances of
// "飞舞", and `pool` of the enemies' pool.
void otherWorldBoss(Build& b, int legends, int pool) {
    b.learn("大幅增强");
    b.learnLegend(legends);
    offerFlightTwice(b);
    b.learnE(pool);
}

void growFirstWorld(Build& b, const std::array<std::int32_t, 5>& row, int L) {
    C_Fight& f = b.f;
    const ManPtr& e = b.e;
    const int m = f.tMap_Select;
    e->HpMax = grown(e->HpMax, row[1], wide(L) * row[3], wide(row[3]) * (L / 9), wide(row[3]) * (L / 19));
    e->Hp = e->HpMax;
    e->Power = grown(e->Power, row[2], wide(row[4]) * (L / 4), L / 19, 2.0 * (L / 29));
    if (L >= 2) {
        b.learnE(L / 2);
        if (L >= 15) b.learnE(L / 15);
    }
    if (m >= 4) {
        if (L >= 3) {
            b.repeat(count(L / 3), [&] {
                if (b.draw() < m * 4 + 3) b.learnE();
            });
        }
        if (m >= 7) {
            // Each draw decides the learn of the step after it; the last decides "飞舞", so the steps are
            // settled only once that is at its cap.
            int r = b.draw();
            if (L >= 9) {
                b.repeat(
                    count(L / 9),
                    [&] {
                        if (r < m * 3 + 2) b.learnE();
                        r = b.draw();
                    },
                    [&] { return b.capped("飞舞"); });
            }
            if (r <= 19) b.offer("飞舞");
        }
    }
}

void growSecondWorld(Build& b, const std::array<std::int32_t, 5>& row, int L) {
    C_Fight& f = b.f;
    const ManPtr& e = b.e;
    const int m = f.tMap_Select;
    platform::Random& random = f.random();
    e->HpMax = grown(e->HpMax, row[1], wide(L) * row[3], wide(row[3]) * (L / 15));
    e->HpMax = sat::add(e->HpMax, random.range(-100, sat::add(sat::mul(7, L), 50)));
    e->HpMax = grown(e->HpMax, (L / 49) * 200.0, (L / 99) * 300.0);
    e->Hp = e->HpMax;
    e->Power = grown(e->Power, row[2], wide(row[4]) * (L / 4), L / 19, 2.0 * (L / 45), 3.0 * (L / 99));
    e->Power = sat::add(e->Power, random.range(-2, sat::add(sat::mul(2, L / 39), 2)));
    e->Crt = sat::add(e->Crt, random.range(0, sat::add(sat::mul(4, L / 29), 6)));
    e->Evd = sat::add(e->Evd, random.range(0, sat::add(sat::mul(4, L / 29), 2)));
    learnByLevel(b, L);
    if (L >= 9) {
        b.repeat(count(L / 9), [&] {
            if (b.draw() < m * 3 + 2) b.learnE();
        });
    }
    if (L >= 100) b.learnE(L / 25);
    if (b.draw() <= 24) b.offer("飞舞");
    if (L >= 39) {
        b.repeat(
            count(L / 39),
            [&] {
                if (b.draw() <= 24) b.offer("光之盾");
            },
            [&] { return b.capped("光之盾"); });
    }
}

void growThirdWorld(Build& b, const std::array<std::int32_t, 5>& row, int L) {
    C_Fight& f = b.f;
    const ManPtr& e = b.e;
    const int n = f.num_otherWorld_TongGuan[1];
    e->HpMax = grown(e->HpMax, row[1], wide(L) * row[3], wide(row[3]) * (L / 9), wide(row[3]) * (L / 19), n,
                     wide(n) * (L / 5), wide(n) * (L / 9));
    e->Hp = e->HpMax;
    e->Power = grown(e->Power, row[2], wide(row[4]) * (L / 4), L / 19, 2.0 * (L / 29), n / 30,
                     wide(L / 7) * (n / 30));
    learnByLevel(b, L);
    // L / 30 passes of n / 5 chances each.
    if (L >= 30) {
        b.repeat(count(L / 30) * count(n / 5), [&] {
            if (b.draw() <= 30) b.learnE();
        });
    }
    if (n >= 30) b.learnE(sat::mul(L / 30, n / 30));
}

}  // namespace

void C_Fight::beforeFight_SetE() {
    auto enemy = makeHandle<BaseMan>();
    enemy->isPlayerMan = false;
    enemy->Where = 1;
    enemy->isLive = true;
    tFighter[1] = enemy;

    const auto& row = tEnemySet;
    const int L = EnemyLv;
    const int count = row[0];
    const int elite = whichWorld == 1 ? static_cast<int>(count * 0.2) - 1 : static_cast<int>(count * 0.5) - 1;
    const bool bossPortrait = L == count - 1 || (whichWorld == 1 && L == elite);

    // Draw a roster entry other than the player's own (a redraw for every hit of it).
    const int minions = sprite_Minion.empty() ? kFirstBoss : static_cast<int>(sprite_Minion.size());
    const int bosses = sprite_Boss.empty() ? kRosterSize - kFirstBoss : static_cast<int>(sprite_Boss.size());
    int entry;
    if (bossPortrait) {
        do {
            entry = kFirstBoss + random().range(0, bosses);
        } while (entry == which_isU);
    } else {
        do {
            entry = random().range(0, minions);
        } while (entry == which_isU);
    }
    if (entry >= 0 && entry < kRosterSize) {
        If_Buy_tMan_Appear[entry] = 1;
        enemy->HpMax = Man_HpMax[entry];
        enemy->Power = Man_Power[entry];
        enemy->Attack_CD = Man_AttCD[entry];
        enemy->Crt = Man_Crt[entry];
        enemy->Evd = Man_Evd[entry];
        if (Man_Skill_0[entry]) LearnSkill(enemy, Man_Skill_0[entry]);
        if (Man_Skill_1[entry]) LearnSkill(enemy, Man_Skill_1[entry]);
    }
    if (view.image_ManPortrait[1]) view.image_ManPortrait[1]->picture = portraitOf(entry);

    {
        Build build(*this, enemy);
        if (whichWorld == 1) {
            growSecondWorld(build, row, L);
        } else if (whichWorld == 2) {
            growThirdWorld(build, row, L);
        } else {
            growFirstWorld(build, row, L);
        }
    }

    if (L == elite) {
        SetLittleBoss();
        show_EnemyRank(EnemyRank::Elite);
    } else if (L == count - 1) {
        SetBoss();
        show_EnemyRank(EnemyRank::Boss);
    } else {
        show_EnemyRank(EnemyRank::Minion);
    }

    if (view.slider_Hp[1]) view.slider_Hp[1]->setMaxValue(static_cast<float>(enemy->HpMax));
    if (view.slider_Energy[1]) view.slider_Energy[1]->setMaxValue(static_cast<float>(kBigAttackEnergy));
    showFighter(enemy);
}

void C_Fight::SetLittleBoss() {
    Build b(*this, tFighter[1]);
    b.learn("大幅增强");
    if (b.draw() <= 24) b.offer("飞舞");
    if (whichWorld == 1 || whichWorld == 2) {
        b.learnE();
        int learned = 1;
        while (learned < 8 + random().range(0, 5)) {
            b.learnE();
            ++learned;
        }
    } else {
        b.learnE(tMap_Select + 2);
    }
}

void C_Fight::SetBoss() {
    Build b(*this, tFighter[1]);
    const int m = tMap_Select;
    const int n = num_otherWorld_TongGuan[1];
    if (whichWorld == 1) {
        otherWorldBoss(b, 10, 15);
        return;
    }
    if (whichWorld == 2) otherWorldBoss(b, n / 70 + 4, n / 70 + 10);
    change_HPMax(tFighter[1], m * 50 + 50);
    switch (m) {
        case 1:
            b.learn("炽烈大招");
            break;
        case 2:
            b.learn("强力格挡");
            break;
        case 3:
            b.learn("完美反射");
            break;
        case 4:
            b.learn("痛苦感受");
            break;
        case 5:
            b.learn("完美反射");
            b.learn("痛苦感受");
            break;
        case 6:
        case 7:
        case 8:
        case 9:
            b.learnLegend(m - 3);
            break;
        case 10:
            b.learn("反击惩戒");
            for (int i = 0; i < 4; ++i) {
                for (const char* name : {"抵抗攻击", "应急治疗", "复仇反击", "格挡", "抗暴"})
                    b.learn(name);
            }
            for (int i = 0; i < 3; ++i) {
                b.learn("应急护盾");
                b.learn("气息感受");
            }
            break;
        default:
            break;
    }
    offerFlightTwice(b);
    b.learnE(m);
}
