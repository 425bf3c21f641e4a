// The after-being-damaged family: every member's record, text, effect and statistics; routing by damage
// kind; the hit counters, the once-per-fight heal and the delayed poison.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "skills/factory.h"
#include "support/test_game.h"

namespace {

// Every value of both fighters a member can change, keyed "p.Hp", "e.Stun" (hundredths of a second) ...
using Values = std::map<std::string, int>;

Values valuesOf(const ManPtr& p, const ManPtr& e) {
    Values v;
    for (const auto& [side, man] : {std::pair{"p.", p}, std::pair{"e.", e}}) {
        const std::string s = side;
        v[s + "Hp"] = man->Hp;
        v[s + "Power"] = man->Power;
        v[s + "Evd"] = man->Evd;
        v[s + "AttCD"] = man->Attack_CD;
        v[s + "Energy"] = man->Energy;
        v[s + "Stun"] = static_cast<int>(std::lround(man->XuanYun * 100));
        v[s + "Armour"] = man->Buffs[kBuffArmour];
        v[s + "Poison"] = man->Buffs[kBuffPoison];
    }
    return v;
}

struct Line {
    int kind;
    int amount;
    std::string info;
};

// The enemy (e) hits the player (p), who owns the skills under test, in a running fight with no clocks.
class AfterBeingDamagedTest : public ::testing::Test {
protected:
    void SetUp() override {
        t.start();
        fresh();
    }

    void fresh() {
        p = t.fighter(0);
        e = t.fighter(1);
        p->Hp = 500;
        t->FightIsEnd = false;
        t->EnemyLv = 0;
        t->tEnemySet_All = {{5, 0, 0, 0, 0}};
        t->tMap_Select = 0;
        t->tPlayer_YuanBen = p->Clone();
        for (auto* list : censusLists())
            list->clear();
        t.random().clear();
    }

    std::vector<std::vector<BaseDamageCensus>*> censusLists() {
        return {&t->DamageCensus_0, &t->DamageCensus_1, &t->DamageCensus_2,
                &t->DamageCensus_3, &t->DamageCensus_4, &t->DamageCensus_5};
    }

    const BaseDamageCensus* line(int who, int kind, const std::string& name) {
        for (const BaseDamageCensus& entry : *censusLists()[static_cast<std::size_t>(who * 3 + kind)]) {
            if (entry.Name == name) return &entry;
        }
        return nullptr;
    }

    int amountOf(int who, int kind, const std::string& name) {
        const BaseDamageCensus* l = line(who, kind, name);
        return l ? l->tNumber : 0;
    }

    SkillPtr learn(const ManPtr& man, const std::string& name, int lv = 1) {
        SkillPtr s = makeSkill(name, lv);
        EXPECT_NE(s, nullptr) << name;
        t->LearnSkill(man, s);
        return man->Skills.back();
    }

    // A hit of `kind` on `coster`; an ordinary attack gets its critical and dodge draws forced to 99 first.
    void hit(const ManPtr& coster, const ManPtr& damer, int kind, int amount,
             const std::vector<int>& draws = {}) {
        if (kind == kDamAttack) {
            t.random().pushInt(99);
            t.random().pushInt(99);
        }
        for (int d : draws)
            t.random().pushInt(d);
        BaseDam dam;
        dam.Type = kind;
        dam.HowDam = amount;
        t->CostHP(coster, damer, dam);
    }

    // One poison tick of `amount` on the player, credited to the enemy.
    void poisonTick(int amount) {
        p->Buffs[kBuffPoison] = amount;
        t->OneDuDam(p, e);
    }

    TestGame t;
    ManPtr p, e;
};

TEST_F(AfterBeingDamagedTest, RecordsAndTexts) {
    struct Case {
        const char* name;
        int id, maxLv;
        std::string info1;
        int lv;
        std::string info;
    };
    const std::vector<Case> cases = {
        {"吵醒", 1, 999, "被攻击后，12%概率提升1点攻击力，持续1.5秒", 2,
         "被攻击后，12%概率提升2点攻击力，持续1.5秒"},
        {"毒点心", 1, 999, "被攻击有30%概率使对方中毒，每秒中2层，持续2秒", 2,
         "被攻击有30%概率使对方中毒，每秒中4层，持续2秒"},
        {"黏液身躯", 1, 6, "每当受到攻击，35%概率使攻击者降低1%攻速2秒", 3,
         "每当受到攻击，35%概率使攻击者降低3%攻速2秒"},
        {"淤泥身躯", 1, 6, "每当受到攻击，20%概率使攻击者降低1%攻速2秒", 3,
         "每当受到攻击，20%概率使攻击者降低3%攻速2秒"},
        {"针刺", 1, 999, "被攻击时20%概率反击1点伤害", 5, "被攻击时20%概率反击5点伤害"},
        {"受伤回血", 11, 999, "受到普通攻击时30%概率回复7点血量", 5, "受到普通攻击时30%概率回复42点血量"},
        {"反伤", 12, 999, "受到普通攻击时30%概率反击7点伤害", 5, "受到普通攻击时30%概率反击42点伤害"},
        {"激怒", 17, 999, "被攻击后，10%概率提升1点攻击力，持续2秒", 5,
         "被攻击后，10%概率提升6点攻击力，持续2秒"},
        {"反击", 36, 1, "被攻击后，17%概率用普通攻击反击一次", 2, "被攻击后，17%概率用普通攻击反击一次"},
        {"警觉", 48, 999, "每当受到攻击，在1.5秒内提升1点闪避", 5, "每当受到攻击，在1.5秒内提升6点闪避"},
        {"被暴回血", 49, 2, "被暴击时，回复20点生命", 2, "被暴击时，回复40点生命"},
        {"反震", 51, 2, "被攻击后8%概率眩晕对方0.12秒", 2, "被攻击后8%概率眩晕对方0.24秒"},
        {"修补匠", 72, 1, "每次被攻击后，70%概率获得1层护甲", 2, "每次被攻击后，70%概率获得2层护甲"},
        {"皮肤涂毒", 75, 999, "受到攻击时，85%概率使攻击者中1层毒", 5, "受到攻击时，85%概率使攻击者中6层毒"},
        {"受伤痊愈", 107, 999, "每当受到伤害，20%概率回复6点生命", 5, "每当受到伤害，20%概率回复36点生命"},
        {"应急治疗", 120, 999, "每受到10次攻击，回复30点生命", 5, "每受到10次攻击，回复180点生命"},
        {"应急护盾", 121, 3, "每受到25次攻击，获得8层护甲", 5, "每受到25次攻击，获得48层护甲"},
        {"复仇反击", 122, 999, "每受到30次伤害，对对方造成80点伤害", 5,
         "每受到30次伤害，对对方造成480点伤害"},
        {"回光返照", 123, 1, "当生命降到15%以下时，回复25%生命（每场战斗只发动一次）", 5,
         "当生命降到15%以下时，回复150%生命（每场战斗只发动一次）"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.name << " Lv " << c.lv);
        SkillPtr s = makeSkill(c.name, 1);
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(s->Type, 5);
        EXPECT_EQ(s->Id, c.id);
        EXPECT_EQ(s->MaxLv, c.maxLv);
        EXPECT_EQ(s->Info, c.info1);
        EXPECT_EQ(s->SpellCount, 0);
        EXPECT_EQ(makeSkill(c.name, c.lv)->Info, c.info);
    }
}

TEST_F(AfterBeingDamagedTest, EveryMemberOnAnOrdinaryAttack) {
    struct Case {
        const char* name;
        int lv;
        std::vector<int> draws;
        std::function<void(BaseMan& p, BaseMan& e)> setup;
        Values change;  // every value that changes, the hit of 10 on the player included
        std::vector<Line> lines;
    };
    const auto none = [](BaseMan&, BaseMan&) {};
    const std::vector<Case> cases = {
        {"吵醒", 1, {11}, none, {{"p.Hp", -10}, {"p.Power", 1}}, {{2, 1, "提升1.5秒攻击"}}},
        {"吵醒", 1, {12}, none, {{"p.Hp", -10}}, {}},
        {"黏液身躯", 1, {34}, none, {{"p.Hp", -10}, {"e.AttCD", -1}}, {{2, 1, "降低对方2秒攻速"}}},
        {"黏液身躯", 3, {0}, none, {{"p.Hp", -10}, {"e.AttCD", -3}}, {{2, 3, "降低对方2秒攻速"}}},
        {"黏液身躯", 1, {35}, none, {{"p.Hp", -10}}, {}},
        {"淤泥身躯", 1, {19}, none, {{"p.Hp", -10}, {"e.AttCD", -1}}, {{2, 1, "降低对方2秒攻速"}}},
        {"淤泥身躯", 1, {20}, none, {{"p.Hp", -10}}, {}},
        {"针刺", 1, {19}, none, {{"p.Hp", -10}, {"e.Hp", -1}}, {{0, 1, ""}}},
        {"针刺", 7, {0}, none, {{"p.Hp", -10}, {"e.Hp", -7}}, {{0, 7, ""}}},
        {"针刺", 1, {20}, none, {{"p.Hp", -10}}, {}},
        {"受伤回血", 1, {29}, none, {{"p.Hp", -10 + 7}}, {{1, 7, ""}}},
        {"受伤回血", 5, {0}, none, {{"p.Hp", -10 + 42}}, {{1, 42, ""}}},
        {"受伤回血", 1, {30}, none, {{"p.Hp", -10}}, {}},
        {"反伤", 1, {29}, none, {{"p.Hp", -10}, {"e.Hp", -7}}, {{0, 7, ""}}},
        {"反伤", 5, {0}, none, {{"p.Hp", -10}, {"e.Hp", -42}}, {{0, 42, ""}}},
        {"反伤", 1, {30}, none, {{"p.Hp", -10}}, {}},
        {"激怒", 1, {9}, none, {{"p.Hp", -10}, {"p.Power", 1}}, {{2, 1, "持续2秒的攻击力"}}},
        {"激怒", 5, {0}, none, {{"p.Hp", -10}, {"p.Power", 6}}, {{2, 6, "持续2秒的攻击力"}}},
        {"激怒", 1, {10}, none, {{"p.Hp", -10}}, {}},
        {"反击", 1, {16}, none, {{"p.Hp", -10}, {"p.Energy", 4}, {"e.Energy", 1}}, {{2, 1, "额外攻击"}}},
        {"反击", 1, {17}, none, {{"p.Hp", -10}}, {}},
        {"警觉", 1, {}, none, {{"p.Hp", -10}, {"p.Evd", 1}}, {{2, 1, "在1.5秒内提升闪避"}}},
        {"警觉", 5, {}, none, {{"p.Hp", -10}, {"p.Evd", 6}}, {{2, 6, "在1.5秒内提升闪避"}}},
        // A critical rate of 100 makes the forced critical draw hit: 10 becomes 25.
        {"被暴回血", 1, {}, [](BaseMan&, BaseMan& e) { e.Crt = 100; }, {{"p.Hp", -25 + 20}}, {{1, 20, ""}}},
        {"被暴回血", 2, {}, [](BaseMan&, BaseMan& e) { e.Crt = 100; }, {{"p.Hp", -25 + 40}}, {{1, 40, ""}}},
        {"被暴回血", 1, {}, none, {{"p.Hp", -10}}, {}},
        {"反震", 1, {7}, none, {{"p.Hp", -10}, {"e.Stun", 12}}, {{2, 1, "触发次数"}}},
        // A running stun is lengthened.
        {"反震",
         2,
         {0},
         [](BaseMan&, BaseMan& e) { e.XuanYun = 0.5; },
         {{"p.Hp", -10}, {"e.Stun", 24}},
         {{2, 1, "触发次数"}}},
        {"反震", 1, {8}, none, {{"p.Hp", -10}}, {}},
        {"修补匠", 1, {69}, none, {{"p.Hp", -10}, {"p.Armour", 1}}, {{2, 1, "获得护甲"}}},
        {"修补匠", 1, {70}, none, {{"p.Hp", -10}}, {}},
        {"皮肤涂毒", 1, {84}, none, {{"p.Hp", -10}, {"e.Poison", 1}}, {{2, 1, "施加中毒"}}},
        {"皮肤涂毒", 5, {0}, none, {{"p.Hp", -10}, {"e.Poison", 6}}, {{2, 6, "施加中毒"}}},
        {"皮肤涂毒", 1, {85}, none, {{"p.Hp", -10}}, {}},
        {"受伤痊愈", 1, {19}, none, {{"p.Hp", -10 + 6}}, {{1, 6, ""}}},
        {"受伤痊愈", 5, {0}, none, {{"p.Hp", -10 + 36}}, {{1, 36, ""}}},
        {"受伤痊愈", 1, {20}, none, {{"p.Hp", -10}}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.name << " Lv " << c.lv << " draws " << testing::PrintToString(c.draws));
        fresh();
        learn(p, c.name, c.lv);
        c.setup(*p, *e);
        Values expected = valuesOf(p, e);
        for (const auto& [key, delta] : c.change)
            expected[key] += delta;

        hit(p, e, kDamAttack, 10, c.draws);
        t.random().pushInt(0);

        EXPECT_EQ(t.random().pending(), 1u);
        EXPECT_EQ(valuesOf(p, e), expected);
        for (int kind = 0; kind < 3; ++kind) {
            SCOPED_TRACE(testing::Message() << "statistics kind " << kind);
            const Line* want = nullptr;
            for (const Line& l : c.lines) {
                if (l.kind == kind) want = &l;
            }
            const BaseDamageCensus* got = line(0, kind, c.name);
            ASSERT_EQ(got != nullptr, want != nullptr);
            if (want) {
                EXPECT_EQ(got->tNumber, want->amount);
                EXPECT_EQ(got->otherInfo, want->info);
            }
            EXPECT_EQ(line(1, kind, c.name), nullptr);
        }
    }
}

TEST_F(AfterBeingDamagedTest, OnlyShouShangQuanYuAndFuChouFanJiSeeOtherDamageKinds) {
    for (int kind : {kDamBig, kDamSkill, kDamPoison}) {
        SCOPED_TRACE(testing::Message() << "damage kind " << kind);
        fresh();
        for (const std::string& name : allSkillNames()) {
            if (makeSkill(name, 1)->Type == 5) learn(p, name, 1);
        }
        ASSERT_EQ(p->Skills.size(), 19u);
        // Below 15 % after the hit: "回光返照" would heal if it were reached.
        p->Hp = 140;
        hit(p, e, kind, 10, {0});
        t.random().pushInt(0);
        EXPECT_EQ(t.random().pending(), 1u);
        EXPECT_EQ(p->Hp, 130 + 6);
        for (const SkillPtr& s : p->Skills)
            EXPECT_EQ(s->SpellCount, s->Name == "复仇反击" ? 1 : 0) << s->Name;
        for (const SkillPtr& s : p->Skills) {
            for (int k = 0; k < 3; ++k)
                EXPECT_EQ(line(0, k, s->Name) != nullptr, s->Name == "受伤痊愈" && k == kCensusHeal)
                    << s->Name;
        }
    }
}

TEST_F(AfterBeingDamagedTest, KillingAndShieldedHitsFireNothing) {
    for (const std::string& name : allSkillNames()) {
        if (makeSkill(name, 1)->Type == 5) learn(p, name, 1);
    }
    p->Buffs[kBuffHolyShield] = 1;
    t.random().pushInt(0);
    BaseDam dam;
    dam.HowDam = 10;
    t->CostHP(p, e, dam);
    EXPECT_EQ(t.random().pending(), 1u);
    EXPECT_EQ(p->Hp, 500);
    for (const SkillPtr& s : p->Skills)
        EXPECT_EQ(s->SpellCount, 0) << s->Name;

    // The killing hit: "警觉" acts without a chance and would have written its line.
    t.random().clear();
    p->Hp = 10;
    hit(p, e, kDamAttack, 10);
    EXPECT_FALSE(p->isLive);
    for (const SkillPtr& s : p->Skills)
        EXPECT_EQ(s->SpellCount, 0) << s->Name;
    EXPECT_EQ(line(0, kCensusOther, "警觉"), nullptr);
}

TEST_F(AfterBeingDamagedTest, HitCountersActOnEveryNthCountedHit) {
    struct Case {
        const char* name;
        int n;
        int kind;  // statistics kind of the member's line
        int amount;
    };
    const std::vector<Case> cases = {{"应急治疗", 10, kCensusHeal, 30}, {"应急护盾", 25, kCensusOther, 8}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fresh();
        p->HpMax = p->Hp = 5000;
        const SkillPtr s = learn(p, c.name, 1);
        for (int i = 1; i <= 2 * c.n + 1; ++i) {
            hit(p, e, kDamAttack, 10);
            // Damage of other kinds is not counted.
            hit(p, e, kDamSkill, 10);
            poisonTick(10);
            EXPECT_EQ(amountOf(0, c.kind, c.name), (i / c.n) * c.amount) << "after ordinary attack " << i;
        }
        EXPECT_EQ(s->SpellCount, 1);
    }
}

TEST_F(AfterBeingDamagedTest, FuChouFanJiCountsEveryKindAndStrikesTheCreditedFighter) {
    const SkillPtr s = learn(p, "复仇反击", 1);
    p->HpMax = p->Hp = 5000;
    for (int i = 1; i <= 29; ++i) {
        switch (i % 4) {
            case 0:
                hit(p, e, kDamAttack, 10);
                break;
            case 1:
                hit(p, e, kDamBig, 10);
                break;
            case 2:
                hit(p, e, kDamSkill, 10);
                break;
            default:
                poisonTick(10);
                break;
        }
    }
    EXPECT_EQ(s->SpellCount, 29);
    EXPECT_EQ(e->Hp, 900);
    // The 30th is a poison tick: the counter-damage goes to the fighter credited with the poison.
    poisonTick(10);
    EXPECT_EQ(s->SpellCount, 0);
    EXPECT_EQ(e->Hp, 820);
    EXPECT_EQ(amountOf(0, kCensusDamage, "复仇反击"), 80);
}

TEST_F(AfterBeingDamagedTest, CounterDamageIsSkillDamage) {
    learn(p, "针刺", 1);
    learn(e, "受伤痊愈", 1);
    learn(e, "反伤", 1);
    learn(e, "针刺", 1);
    e->Hp = 500;
    // The pipeline's two draws, "针刺" of the player, then only "受伤痊愈" of the enemy.
    hit(p, e, kDamAttack, 10, {0, 0});
    t.random().pushInt(0);
    EXPECT_EQ(t.random().pending(), 1u);
    EXPECT_EQ(e->Hp, 500 - 1 + 6);
}

TEST_F(AfterBeingDamagedTest, FanJiAnswersAndCanBeAnswered) {
    learn(p, "反击", 1);
    learn(e, "反击", 1);
    hit(p, e, kDamAttack, 10, {0});
    // The player's answer lands on the enemy 0.7 s later and draws the enemy's answer, which misses.
    t.random().pushInt(99);
    t.random().pushInt(99);
    t.random().pushInt(16);
    t.seconds(0.8);
    t.random().pushInt(99);
    t.random().pushInt(99);
    t.random().pushInt(17);
    t.seconds(0.8);
    EXPECT_TRUE(t.random().empty());
    EXPECT_EQ(amountOf(0, kCensusOther, "反击"), 1);
    EXPECT_EQ(amountOf(1, kCensusOther, "反击"), 1);
    EXPECT_EQ(e->Hp, 900 - p->Power);
    EXPECT_EQ(p->Hp, 500 - 10 - e->Power);
}

TEST_F(AfterBeingDamagedTest, HuiGuangFanZhaoOncePerFightAfterAnOrdinaryAttack) {
    const SkillPtr s = learn(p, "回光返照", 1);
    p->HpMax = 1000;

    // Above 15 % after the hit: nothing.
    p->Hp = 200;
    hit(p, e, kDamAttack, 20);
    EXPECT_EQ(p->Hp, 180);
    EXPECT_EQ(s->SpellCount, 0);

    // Poison below 15 % is not looked at; the next ordinary attack is.
    p->Hp = 160;
    poisonTick(20);
    EXPECT_EQ(p->Hp, 140);
    EXPECT_EQ(s->SpellCount, 0);
    hit(p, e, kDamAttack, 10);
    EXPECT_EQ(p->Hp, 130 + 250);
    EXPECT_EQ(s->SpellCount, 1);
    EXPECT_EQ(amountOf(0, kCensusHeal, "回光返照"), 250);

    // Once per fight.
    p->Hp = 100;
    hit(p, e, kDamAttack, 10);
    EXPECT_EQ(p->Hp, 90);
    EXPECT_EQ(amountOf(0, kCensusHeal, "回光返照"), 250);
}

TEST_F(AfterBeingDamagedTest, DuDianXinPoisonsTheAttackerInTwoStepsThatStopWithTheFight) {
    learn(p, "毒点心", 2);
    hit(p, e, kDamAttack, 10, {29});
    t.frames(1);
    EXPECT_EQ(e->Buffs[kBuffPoison], 4);
    t.seconds(1.1);
    EXPECT_EQ(e->Buffs[kBuffPoison], 8);
    EXPECT_EQ(amountOf(0, kCensusOther, "毒点心"), 8);
    EXPECT_EQ(line(0, kCensusOther, "毒点心")->otherInfo, "施加中毒");

    fresh();
    learn(p, "毒点心", 1);
    hit(p, e, kDamAttack, 10, {29});
    t.frames(1);
    t->FightIsEnd = true;
    t.seconds(1.1);
    EXPECT_EQ(e->Buffs[kBuffPoison], 2);

    fresh();
    learn(p, "毒点心", 1);
    hit(p, e, kDamAttack, 10, {30});
    t.seconds(1.5);
    EXPECT_EQ(e->Buffs[kBuffPoison], 0);
}

}  // namespace
