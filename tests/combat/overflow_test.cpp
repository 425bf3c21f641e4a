// Maximal values the game accepts, through every operation that adds, multiplies or truncates them: each
// result stops at the 32-bit limits (the sanitizer build fails on any overflow or out-of-range cast).

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "core/base_equip.h"
#include "support/skill_fixture.h"

namespace {

// The two limits need separate cases because they are not mirror images: negating kMin gives
// 2147483648, one more than an int can hold.
constexpr int kMax = std::numeric_limits<int>::max();
constexpr int kMin = std::numeric_limits<int>::min();

using OverflowTest = SkillTest;

TEST_F(OverflowTest, MaximalValuesSaturate) {
    // A row of the table. expect runs straight after act with no frame in between, so an act whose
    // result takes time to arrive must advance the fight itself.
    const struct Case {
        const char* name;
        std::function<void(SkillFight&)> act;
        std::function<void(SkillFight&)> expect;
    } cases[] = {
        {"energy at the maximum plus an attack's 4 releases one big attack",
         [](SkillFight& f) {
             // Energy already at the limit has no room for the 4. The sum has to stay at kMax, so
             // the energy left after the release is measured from there: 2147483647 - 650 =
             // 2147482997.
             f.u->Energy = kMax;
             f.t->OneAttack(f.u, f.e);
         },
         [](SkillFight& f) { EXPECT_EQ(f.u->Energy, kMax - 650); }},
        {"a big attack of maximal power deals the maximum",
         [](SkillFight& f) {
             f.u->Power = kMax;
             f.t->ChangeEnergy(f.u, 1000);
             // The release only launches the blow, so the fight runs on for 1.1 s to let it land
             // before the damage and the defender's life are read.
             f.t.seconds(1.1);
         },
         [](SkillFight& f) {
             EXPECT_EQ(f.amountOf(0, CensusKind::Damage, "大招"), kMax);
             EXPECT_EQ(f.e->Hp, 0);
         }},
        {"a critical hit of a maximal hit",
         [](SkillFight& f) {
             f.u->Crt = 100;
             f.hit(f.e, f.u, DamKind::Attack, kMax, {0, kNoDodge});
         },
         [](SkillFight& f) {
             EXPECT_EQ(f.amountOf(0, CensusKind::Damage, "普通攻击"), kMax);
             EXPECT_EQ(f.e->Hp, 0);
         }},
        {"a critical hit of maximal critical rate",
         [](SkillFight& f) {
             f.u->Crt = kMax;
             // The rate also feeds the size of the blow: a hit of only 100 has to come out at kMax
             // here, so the multiplication must saturate even when the hit itself is small.
             f.hit(f.e, f.u, DamKind::Attack, 100, {0, kNoDodge});
         },
         [](SkillFight& f) { EXPECT_EQ(f.amountOf(0, CensusKind::Damage, "普通攻击"), kMax); }},
        {"a hit on a defender of minimal critical rate",
         [](SkillFight& f) {
             // Turning this rate into a bonus for the attacker means reversing its sign, which
             // does not fit an int. The hit must still be critical with a draw as high as 99, and
             // 100 becomes 250.
             f.e->Crt = kMin;
             f.hit(f.e, f.u, DamKind::Attack, 100, {99, kNoDodge});
         },
         [](SkillFight& f) { EXPECT_EQ(f.amountOf(0, CensusKind::Damage, "普通攻击"), 250); }},
        {"the line-up position shown at the maximal position",
         [](SkillFight& f) {
             // The text shows EnemyLv + 1, as position 0 reads "1/...", so the largest EnemyLv
             // would wrap to a negative number if the addition did not stop at kMax.
             f.t->EnemyLv = kMax;
             f.t->show_GuanQia();
         },
         [](SkillFight& f) {
             EXPECT_TRUE(f.t->view.text_GuanQia->text.starts_with(std::to_string(kMax) + "/"));
         }},
        {"a statistics total past the maximum",
         [](SkillFight& f) {
             // Two additions are needed, as the first one alone fits exactly. Together they make
             // 4294967294, which would wrap to -2 in 32 bits.
             f.t->addDamageConsus_Attack(kMax, 0);
             f.t->addDamageConsus_Attack(kMax, 0);
         },
         [](SkillFight& f) { EXPECT_EQ(f.amountOf(0, CensusKind::Damage, "普通攻击"), kMax); }},
        {"a life rise on maximal life",
         [](SkillFight& f) {
             f.u->HpMax = f.u->Hp = kMax;
             f.t->change_HPMax(f.u, 180);
         },
         [](SkillFight& f) {
             EXPECT_EQ(f.u->HpMax, kMax);
             EXPECT_EQ(f.u->Hp, kMax);
         }},
        {"a power rise on maximal power, and a timed fall of the minimum",
         [](SkillFight& f) {
             f.u->Power = kMax;
             f.t->change_Power(f.u, 3);
             // Ending the timed fall means giving back 2147483648, one more than an int holds. The
             // 0.6 s run past the 0.5 s term, so the rate is read after it has been given back.
             f.t->change_Crt_InTime(f.u, kMin, 0.5);
             f.t.seconds(0.6);
         },
         [](SkillFight& f) {
             EXPECT_EQ(f.u->Power, kMax);
             EXPECT_EQ(f.u->Crt, 0);
         }},
        {"an attack-speed fall past the minimum",
         [](SkillFight& f) {
             f.u->Attack_CD = 100;
             // Attack_CD does not go below 1, and the part of a fall beneath that is kept in
             // ChangeShuXing_YiChu_Attack_CD. One fall from 100 leaves an excess of 2147483549,
             // which still fits; the second pushes it past kMax, where it must stop.
             f.t->change_AttCD(f.u, kMin);
             f.t->change_AttCD(f.u, kMin);
         },
         [](SkillFight& f) {
             EXPECT_EQ(f.u->Attack_CD, 1);
             EXPECT_EQ(f.u->ChangeShuXing_YiChu_Attack_CD, kMax);
         }},
        {"a heal on maximal life",
         [](SkillFight& f) {
             f.u->HpMax = kMax;
             f.u->Hp = kMax - 5;
             f.t->HealHP(f.u, kMax);
         },
         [](SkillFight& f) { EXPECT_EQ(f.u->Hp, kMax); }},
        {"a maximal status stack grows no further",
         [](SkillFight& f) {
             f.u->Buffs[asInt(BuffSlot::Armour)] = kMax;
             f.t->change_Buff(f.u, BuffSlot::Armour, 10);
         },
         [](SkillFight& f) { EXPECT_EQ(f.u->Buffs[asInt(BuffSlot::Armour)], kMax); }},
        {"以攻取守 at level 999 with power 7000 gives the maximum, not 10",
         [](SkillFight& f) {
             // A gain that wrapped to a negative number would pull HpMax down to its floor of 10,
             // so 10 in place of kMax is the sign of an overflow. The statistic has to saturate in
             // the same way as the life.
             f.u->Power = 7000;
             f.learn(f.u, "以攻取守", 999);
             f.t->Spell_FightStart_All(f.u);
         },
         [](SkillFight& f) {
             EXPECT_EQ(f.u->HpMax, kMax);
             EXPECT_EQ(f.amountOf(0, CensusKind::Other, "以攻取守"), kMax);
         }},
        {"wearing a piece of maximal stats, then one of minimal stats",
         [](SkillFight& f) {
             f.t->tFighter[0] = f.u;
             // The order matters: the first piece takes each stat to kMax, and kMax + kMin is then
             // -1, which is raised to the floor of that stat: 10 for HpMax, 1 for Power, 0 for Crt
             // and Evd.
             for (int stat : {kMax, kMin}) {
                 auto piece = std::make_shared<BaseEquip>();
                 // Different slots, so that the second piece is worn beside the first and does not
                 // replace it.
                 piece->whichBuWei = stat == kMax ? 0 : 1;
                 piece->HpMax = piece->Power = piece->Crt = piece->Evd = stat;
                 f.t->tEquip_In(piece);
             }
             // The slots are emptied directly and not through tEquip_Out, which would change the
             // stats again before they are checked.
             f.t->tEquipIn = {};
         },
         [](SkillFight& f) {
             EXPECT_EQ(f.u->HpMax, 10);
             EXPECT_EQ(f.u->Power, 1);
             EXPECT_EQ(f.u->Crt, 0);
             EXPECT_EQ(f.u->Evd, 0);
         }},
        {"taking off pieces of minimal and maximal stats",
         [](SkillFight& f) {
             f.t->tFighter[0] = f.u;
             for (int stat : {kMin, kMax}) {
                 auto piece = std::make_shared<BaseEquip>();
                 piece->whichBuWei = stat == kMax ? 0 : 1;
                 piece->HpMax = piece->Power = piece->Crt = piece->Evd = stat;
                 // The piece is put straight into its slot without tEquip_In, so only the taking
                 // off changes the stats. whichBuWei doubles as the index into tEquipIn.
                 f.t->tEquipIn[static_cast<std::size_t>(piece->whichBuWei)] = piece;
                 f.t->tEquip_Out(piece);
             }
         },
         [](SkillFight& f) {
             EXPECT_EQ(f.u->HpMax, 10) << "taking off -2^31 adds 2^31 - 1, then 2^31 - 1 is taken off";
             EXPECT_EQ(f.u->Power, 1);
             EXPECT_EQ(f.u->Crt, 0);
             EXPECT_EQ(f.u->Evd, 0);
         }},
        {"远古抗体's text at the largest level",
         [](SkillFight& f) {
             const SkillPtr skill = knownSkill("远古抗体");
             skill->Lv = kMax;
             skill->setInfo();
             // The two functions of a case share nothing but the fixture, so the text is carried
             // to the check in the fighter's Info.
             f.u->Info = skill->Info;
         },
         [](SkillFight& f) {
             EXPECT_NE(f.u->Info.find("并在2147483647秒后"), std::string::npos) << f.u->Info;
         }},
        {"超魔法炮's critical hit at the largest level",
         [](SkillFight& f) {
             f.u->Crt = 100;
             // The defender starts at kMax so that the order of the steps shows in the life left.
             // The doubled blow is first held at kMax and then loses the 5 prevented by 岩石身躯,
             // which leaves 5; preventing before the limit was applied would leave 0.
             f.e->HpMax = f.e->Hp = kMax;
             f.learn(f.e, "岩石身躯", 5);
             f.learn(f.u, "超魔法炮", kMax);
             f.t->Spell_EveryTime_All(f.u);
             f.t.seconds(2.1);
         },
         [](SkillFight& f) {
             EXPECT_EQ(f.amountOf(0, CensusKind::Damage, "超魔法炮"), kMax);
             EXPECT_EQ(f.e->Hp, 5) << "the doubled blow stops at the maximum, less 5 prevented";
         }},
        {"a level learned past the top level stops there",
         [](SkillFight& f) {
             f.learn(f.u, "生命提升", kMax);
             f.learn(f.u, "生命提升", kMax);
         },
         [](SkillFight& f) { EXPECT_EQ(f.u->Skills.back()->Lv, kTopSkillLv); }},
        {"进攻大招 of a maximal level: its count saturates and its attacks stop at the ceiling",
         [](SkillFight& f) {
             // The level asks for far more attacks than could be put in flight. The statistic
             // records the full saturated count, while a 飞行上限 entry above 0 shows that some
             // attacks were held back by the ceiling.
             f.learn(f.u, "进攻大招", kMax);
             f.t->ChangeEnergy(f.u, 1000);
         },
         [](SkillFight& f) {
             EXPECT_EQ(f.amountOf(0, CensusKind::Other, "进攻大招"), kMax);
             EXPECT_GT(f.amountOf(0, CensusKind::Other, "飞行上限"), 0);
         }},
        {"enemy growth at a maximal line-up position",
         [](SkillFight& f) {
             f.t->tEnemySet = {1, kMax, kMax, kMax, kMax};
             f.t->EnemyLv = 0;
             // The enemy is built into tFighter[1] from tEnemySet and EnemyLv, so the check reads
             // it there and not through f.e.
             f.t->beforeFight_SetE();
         },
         [](SkillFight& f) {
             EXPECT_EQ(f.t->tFighter[1]->HpMax, kMax);
             EXPECT_EQ(f.t->tFighter[1]->Power, kMax);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Cases leave fighters with extreme stats, altered skills and worn pieces, so each one
        // starts from a rebuilt fight.
        fresh();
        // With a FlightLoad of its own, a case meets the ceiling only through attacks it launched
        // itself.
        t->flightLoad = makeHandle<FlightLoad>();
        c.act(*this);
        c.expect(*this);
    }
}

}  // namespace
