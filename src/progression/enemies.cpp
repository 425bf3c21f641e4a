// Enemy line-ups and the building of each enemy: roster draw, growth by world, pool skills, elite and boss.
// Index: line-up rows; helpers; beforeFight_SetE; SetLittleBoss; SetBoss.

#include <string>

#include "core/c_fight.h"
#include "core/saturating.h"
#include "platform/random.h"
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

// A uniform draw in [0, 100): the chance roll of enemy generation.
int draw(C_Fight& f) {
    return f.svc.random.range(0, 100);
}

// Learns one skill of the enemies' or the legend pool; a pool the enemy has exhausted gives nothing.
void learnE(C_Fight& f, const ManPtr& e) {
    if (SkillPtr s = f.tGiveLearnSkill_E(e)) f.LearnSkill(e, s);
}
void learnLegend(C_Fight& f, const ManPtr& e) {
    if (SkillPtr s = f.tGiveLearnSkill_Legend(e)) f.LearnSkill(e, s);
}
void learnE(C_Fight& f, const ManPtr& e, int times) {
    for (int i = 0; i < times; ++i)
        learnE(f, e);
}
void learnLegend(C_Fight& f, const ManPtr& e, int times) {
    for (int i = 0; i < times; ++i)
        learnLegend(f, e);
}

// Learns a new instance of the named skill unless the enemy already holds it at its cap.
void offer(C_Fight& f, const ManPtr& e, const std::string& name, int lv = 1) {
    if (f.check_tGiveLearnSkillMaxLv(e, makeSkill(name, lv))) f.LearnSkill(e, makeSkill(name, lv));
}

// Learns the named skill unconditionally.
void learn(C_Fight& f, const ManPtr& e, const std::string& name) {
    f.LearnSkill(e, makeSkill(name));
}

// The pool skills every enemy of the other worlds learns by its level L: one for each two levels, one for
// each fifteen, and for each three one more when a draw comes out at 30 or less.
void learnByLevel(C_Fight& f, const ManPtr& e, int L) {
    if (L >= 2) learnE(f, e, L / 2);
    if (L >= 15) learnE(f, e, L / 15);
    if (L >= 3) {
        for (int i = 0; i < L / 3; ++i) {
            if (draw(f) <= 30) learnE(f, e);
        }
    }
}

// Two chances, each a draw of 79 or less, that a boss is offered "飞舞".
void offerFlightTwice(C_Fight& f, const ManPtr& e) {
    for (int i = 0; i < 2; ++i) {
        if (draw(f) <= 79) offer(f, e, "飞舞");
    }
}

// The skills of a boss of the other worlds: "大幅增强", `legends` of the legend pool, two chances of
// "飞舞", and `pool` of the enemies' pool.
void otherWorldBoss(C_Fight& f, const ManPtr& e, int legends, int pool) {
    learn(f, e, "大幅增强");
    learnLegend(f, e, legends);
    offerFlightTwice(f, e);
    learnE(f, e, pool);
}

void growFirstWorld(C_Fight& f, const ManPtr& e, const std::array<std::int32_t, 5>& row, int L) {
    const int m = f.tMap_Select;
    e->HpMax = grown(e->HpMax, row[1], wide(L) * row[3], wide(row[3]) * (L / 9), wide(row[3]) * (L / 19));
    e->Hp = e->HpMax;
    e->Power = grown(e->Power, row[2], wide(row[4]) * (L / 4), L / 19, 2.0 * (L / 29));
    if (L >= 2) {
        learnE(f, e, L / 2);
        if (L >= 15) learnE(f, e, L / 15);
    }
    if (m >= 4) {
        if (L >= 3) {
            for (int i = 0; i < L / 3; ++i) {
                if (draw(f) < m * 4 + 3) learnE(f, e);
            }
        }
        if (m >= 7) {
            int r = draw(f);
            if (L >= 9) {
                for (int i = 0; i < L / 9; ++i) {
                    if (r < m * 3 + 2) learnE(f, e);
                    r = draw(f);
                }
            }
            if (r <= 19) offer(f, e, "飞舞");
        }
    }
}

void growSecondWorld(C_Fight& f, const ManPtr& e, const std::array<std::int32_t, 5>& row, int L) {
    const int m = f.tMap_Select;
    platform::Random& random = f.svc.random;
    e->HpMax = grown(e->HpMax, row[1], wide(L) * row[3], wide(row[3]) * (L / 15));
    e->HpMax = sat::add(e->HpMax, random.range(-100, sat::add(sat::mul(7, L), 50)));
    e->HpMax = grown(e->HpMax, (L / 49) * 200.0, (L / 99) * 300.0);
    e->Hp = e->HpMax;
    e->Power = grown(e->Power, row[2], wide(row[4]) * (L / 4), L / 19, 2.0 * (L / 45), 3.0 * (L / 99));
    e->Power = sat::add(e->Power, random.range(-2, sat::add(sat::mul(2, L / 39), 2)));
    e->Crt = sat::add(e->Crt, random.range(0, sat::add(sat::mul(4, L / 29), 6)));
    e->Evd = sat::add(e->Evd, random.range(0, sat::add(sat::mul(4, L / 29), 2)));
    learnByLevel(f, e, L);
    if (L >= 9) {
        for (int i = 0; i < L / 9; ++i) {
            if (draw(f) < m * 3 + 2) learnE(f, e);
        }
    }
    if (L >= 100) learnE(f, e, L / 25);
    if (draw(f) <= 24) offer(f, e, "飞舞");
    if (L >= 39) {
        for (int i = 0; i < L / 39; ++i) {
            if (draw(f) <= 24) offer(f, e, "光之盾");
        }
    }
}

void growThirdWorld(C_Fight& f, const ManPtr& e, const std::array<std::int32_t, 5>& row, int L) {
    const int n = f.num_otherWorld_TongGuan[1];
    e->HpMax = grown(e->HpMax, row[1], wide(L) * row[3], wide(row[3]) * (L / 9), wide(row[3]) * (L / 19), n,
                     wide(n) * (L / 5), wide(n) * (L / 9));
    e->Hp = e->HpMax;
    e->Power = grown(e->Power, row[2], wide(row[4]) * (L / 4), L / 19, 2.0 * (L / 29), n / 30,
                     wide(L / 7) * (n / 30));
    learnByLevel(f, e, L);
    if (L >= 30) {
        for (int pass = 0; pass < L / 30; ++pass) {
            for (int i = 0; i < n / 5; ++i) {
                if (draw(f) <= 30) learnE(f, e);
            }
        }
    }
    if (n >= 30) learnE(f, e, sat::mul(L / 30, n / 30));
}

}  // namespace

void C_Fight::beforeFight_SetE() {
    auto enemy = std::make_shared<BaseMan>();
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
            entry = kFirstBoss + svc.random.range(0, bosses);
        } while (entry == which_isU);
    } else {
        do {
            entry = svc.random.range(0, minions);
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
    if (image_ManPortrait[1]) image_ManPortrait[1]->picture = portraitOf(entry);

    if (whichWorld == 1) {
        growSecondWorld(*this, enemy, row, L);
    } else if (whichWorld == 2) {
        growThirdWorld(*this, enemy, row, L);
    } else {
        growFirstWorld(*this, enemy, row, L);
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

    if (slider_Hp[1]) slider_Hp[1]->setMaxValue(static_cast<float>(enemy->HpMax));
    if (slider_Energy[1]) slider_Energy[1]->setMaxValue(static_cast<float>(kBigAttackEnergy));
    showFighter(enemy);
}

void C_Fight::SetLittleBoss() {
    const ManPtr& e = tFighter[1];
    learn(*this, e, "大幅增强");
    if (draw(*this) <= 24) offer(*this, e, "飞舞");
    if (whichWorld == 1 || whichWorld == 2) {
        learnE(*this, e);
        int learned = 1;
        while (learned < 8 + svc.random.range(0, 5)) {
            learnE(*this, e);
            ++learned;
        }
    } else {
        learnE(*this, e, tMap_Select + 2);
    }
}

void C_Fight::SetBoss() {
    const ManPtr& e = tFighter[1];
    const int m = tMap_Select;
    const int n = num_otherWorld_TongGuan[1];
    if (whichWorld == 1) {
        otherWorldBoss(*this, e, 10, 15);
        return;
    }
    if (whichWorld == 2) otherWorldBoss(*this, e, n / 70 + 4, n / 70 + 10);
    change_HPMax(e, m * 50 + 50);
    switch (m) {
        case 1:
            learn(*this, e, "炽烈大招");
            break;
        case 2:
            learn(*this, e, "强力格挡");
            break;
        case 3:
            learn(*this, e, "完美反射");
            break;
        case 4:
            learn(*this, e, "痛苦感受");
            break;
        case 5:
            learn(*this, e, "完美反射");
            learn(*this, e, "痛苦感受");
            break;
        case 6:
        case 7:
        case 8:
        case 9:
            learnLegend(*this, e, m - 3);
            break;
        case 10:
            learn(*this, e, "反击惩戒");
            for (int i = 0; i < 4; ++i) {
                for (const char* name : {"抵抗攻击", "应急治疗", "复仇反击", "格挡", "抗暴"})
                    learn(*this, e, name);
            }
            for (int i = 0; i < 3; ++i) {
                learn(*this, e, "应急护盾");
                learn(*this, e, "气息感受");
            }
            break;
        default:
            break;
    }
    offerFlightTwice(*this, e);
    learnE(*this, e, m);
}
