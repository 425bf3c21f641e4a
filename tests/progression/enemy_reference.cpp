#include "progression/enemy_reference.h"

#include <string>

#include "core/saturating.h"
#include "platform/random.h"
#include "skills/factory.h"

namespace reference {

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
    return f.random().range(0, 100);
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
    platform::Random& random = f.random();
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

void beforeFight_SetE(C_Fight& f) {
    auto enemy = makeHandle<BaseMan>();
    enemy->isPlayerMan = false;
    enemy->Where = 1;
    enemy->isLive = true;
    f.tFighter[1] = enemy;

    const auto& row = f.tEnemySet;
    const int L = f.EnemyLv;
    const int count = row[0];
    const int elite =
        f.whichWorld == 1 ? static_cast<int>(count * 0.2) - 1 : static_cast<int>(count * 0.5) - 1;
    const bool bossPortrait = L == count - 1 || (f.whichWorld == 1 && L == elite);

    // Draw a roster entry other than the player's own (a redraw for every hit of it).
    const int minions =
        f.sprite_Minion.empty() ? C_Fight::kFirstBoss : static_cast<int>(f.sprite_Minion.size());
    const int bosses = f.sprite_Boss.empty() ? C_Fight::kRosterSize - C_Fight::kFirstBoss
                                             : static_cast<int>(f.sprite_Boss.size());
    int entry;
    if (bossPortrait) {
        do {
            entry = C_Fight::kFirstBoss + f.random().range(0, bosses);
        } while (entry == f.which_isU);
    } else {
        do {
            entry = f.random().range(0, minions);
        } while (entry == f.which_isU);
    }
    if (entry >= 0 && entry < C_Fight::kRosterSize) {
        f.If_Buy_tMan_Appear[entry] = 1;
        enemy->HpMax = f.Man_HpMax[entry];
        enemy->Power = f.Man_Power[entry];
        enemy->Attack_CD = f.Man_AttCD[entry];
        enemy->Crt = f.Man_Crt[entry];
        enemy->Evd = f.Man_Evd[entry];
        if (f.Man_Skill_0[entry]) f.LearnSkill(enemy, f.Man_Skill_0[entry]);
        if (f.Man_Skill_1[entry]) f.LearnSkill(enemy, f.Man_Skill_1[entry]);
    }
    if (f.view.image_ManPortrait[1]) f.view.image_ManPortrait[1]->picture = f.portraitOf(entry);

    if (f.whichWorld == 1) {
        growSecondWorld(f, enemy, row, L);
    } else if (f.whichWorld == 2) {
        growThirdWorld(f, enemy, row, L);
    } else {
        growFirstWorld(f, enemy, row, L);
    }

    if (L == elite) {
        SetLittleBoss(f);
        f.show_EnemyRank(EnemyRank::Elite);
    } else if (L == count - 1) {
        SetBoss(f);
        f.show_EnemyRank(EnemyRank::Boss);
    } else {
        f.show_EnemyRank(EnemyRank::Minion);
    }

    if (f.view.slider_Hp[1]) f.view.slider_Hp[1]->setMaxValue(static_cast<float>(enemy->HpMax));
    if (f.view.slider_Energy[1]) f.view.slider_Energy[1]->setMaxValue(1000.0f);
    f.showFighter(enemy);
}

void SetLittleBoss(C_Fight& f) {
    const ManPtr& e = f.tFighter[1];
    learn(f, e, "大幅增强");
    if (draw(f) <= 24) offer(f, e, "飞舞");
    if (f.whichWorld == 1 || f.whichWorld == 2) {
        learnE(f, e);
        int learned = 1;
        while (learned < 8 + f.random().range(0, 5)) {
            learnE(f, e);
            ++learned;
        }
    } else {
        learnE(f, e, f.tMap_Select + 2);
    }
}

void SetBoss(C_Fight& f) {
    const ManPtr& e = f.tFighter[1];
    const int m = f.tMap_Select;
    const int n = f.num_otherWorld_TongGuan[1];
    if (f.whichWorld == 1) {
        otherWorldBoss(f, e, 10, 15);
        return;
    }
    if (f.whichWorld == 2) otherWorldBoss(f, e, n / 70 + 4, n / 70 + 10);
    f.change_HPMax(e, m * 50 + 50);
    switch (m) {
        case 1:
            learn(f, e, "炽烈大招");
            break;
        case 2:
            learn(f, e, "强力格挡");
            break;
        case 3:
            learn(f, e, "完美反射");
            break;
        case 4:
            learn(f, e, "痛苦感受");
            break;
        case 5:
            learn(f, e, "完美反射");
            learn(f, e, "痛苦感受");
            break;
        case 6:
        case 7:
        case 8:
        case 9:
            learnLegend(f, e, m - 3);
            break;
        case 10:
            learn(f, e, "反击惩戒");
            for (int i = 0; i < 4; ++i) {
                for (const char* name : {"抵抗攻击", "应急治疗", "复仇反击", "格挡", "抗暴"})
                    learn(f, e, name);
            }
            for (int i = 0; i < 3; ++i) {
                learn(f, e, "应急护盾");
                learn(f, e, "气息感受");
            }
            break;
        default:
            break;
    }
    offerFlightTwice(f, e);
    learnE(f, e, m);
}

}  // namespace reference
