// The kill, big-attack and enemy-attack families: growth after a win, the extras of a
// big attack, nested big attacks and their limit, and the strike back at an attacker.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "skills/factory.h"
#include "support/skill_fixture.h"

namespace {

// The damage of a big attack of a default fighter: 7 × 9 + 230.
constexpr int kBigAttack = 293;

class KillBigAttackTest : public SkillTest {
protected:
    bool newsShown(const std::string& prefix) {
        return std::any_of(t->newsLog.begin(), t->newsLog.end(),
                           [&](const std::string& n) { return n.rfind(prefix, 0) == 0; });
    }
};

TEST_F(KillBigAttackTest, EveryAfterKillMember) {
    struct Case {
        const char* name;
        int lv;
        std::vector<int> draws;
        Values change;
        std::string news;  // empty: no news line
    };
    const std::vector<Case> cases = {
        {"小成长一", 1, {}, {{"u.HpMax", 10}, {"u.Hp", 10}}, ""},
        {"小成长一", 3, {}, {{"u.HpMax", 30}, {"u.Hp", 30}}, ""},
        {"生命成长", 1, {}, {{"u.HpMax", 17}, {"u.Hp", 17}}, ""},
        {"生命成长", 2, {}, {{"u.HpMax", 34}, {"u.Hp", 34}}, ""},
        {"狂暴成长", 1, {}, {{"u.Power", 1}, {"u.HpMax", -20}, {"u.Hp", -20}}, ""},
        {"闪避成长", 1, {39}, {{"u.Evd", 1}}, ""},
        {"闪避成长", 6, {0}, {{"u.Evd", 6}}, ""},
        {"闪避成长", 6, {40}, {}, ""},
        {"暴击成长", 1, {49}, {{"u.Crt", 1}}, ""},
        {"暴击成长", 6, {0}, {{"u.Crt", 6}}, ""},
        {"暴击成长", 6, {50}, {}, ""},
        {"随机成长", 1, {0}, {{"u.HpMax", 10}, {"u.Hp", 10}}, "随机成长：最大生命值+10"},
        {"随机成长", 1, {1}, {{"u.HpMax", 10}, {"u.Hp", 10}}, "随机成长：最大生命值+10"},
        {"随机成长", 1, {2}, {{"u.Power", 1}}, "随机成长：攻击力+1"},
        {"随机成长", 1, {3}, {{"u.Crt", 1}}, "随机成长：暴击+1"},
        {"随机成长", 1, {4}, {{"u.Crt", 1}}, "随机成长：暴击+1"},
        {"随机成长", 1, {5}, {{"u.Evd", 1}}, "随机成长：闪避+1"},
        {"随机成长", 1, {6}, {{"u.Evd", 1}}, "随机成长：闪避+1"},
        {"随机成长", 1, {7}, {{"u.AttCD", 2}}, "随机成长：攻速提升2%"},
        {"随机成长", 2, {0}, {{"u.HpMax", 20}, {"u.Hp", 20}}, "随机成长：最大生命值+20"},
        {"随机成长", 2, {2}, {{"u.Power", 2}}, "随机成长：攻击力+2"},
        {"随机成长", 2, {7}, {{"u.AttCD", 4}}, "随机成长：攻速提升4%"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.name << " Lv " << c.lv << " draws " << testing::PrintToString(c.draws));
        fresh();
        learn(u, c.name, c.lv);
        const Values expected = plus(values(), c.change);
        push(c.draws);
        push({0});

        t->Spell_AfterKill_All(u);

        EXPECT_EQ(t.random().pending(), 1u);
        EXPECT_EQ(values(), expected);
        EXPECT_EQ(t->newsLog, c.news.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.news});
        EXPECT_EQ(skillLines(), 0);
    }
}

TEST_F(KillBigAttackTest, AfterKillActsOnTheRestoredPlayerOnlyWhileEnemiesRemain) {
    learn(u, "生命成长", 1);
    learn(u, "随机成长", 1);
    t->tPlayer_YuanBen = u->Clone();
    u->HpMax = 5000;  // a change made during the fight, undone by the win
    e->Hp = 10;
    push({2});
    BaseDam kill;
    kill.Type = asInt(DamKind::Skill);
    kill.HowDam = 10;
    t->CostHP(e, u, kill);
    ASSERT_EQ(t->EnemyLv, 1);
    EXPECT_EQ(t->tFighter[0]->HpMax, 917);
    EXPECT_EQ(t->tFighter[0]->Power, 10);
    EXPECT_TRUE(newsShown("随机成长：攻击力+1"));

    // The last enemy of the map: the run ends and no after-kill skill acts.
    fresh();
    t->tEnemySet_All = {{1, 0, 0, 0, 0}};
    learn(u, "随机成长", 1);
    t->tPlayer_YuanBen = u->Clone();
    e->Hp = 10;
    t->CostHP(e, u, kill);
    ASSERT_EQ(t->EnemyLv, 1);
    EXPECT_TRUE(t->FightIsEnd);
    EXPECT_FALSE(newsShown("随机成长"));
}

TEST_F(KillBigAttackTest, EveryAfterBigAttackMember) {
    using enum CensusKind;
    struct Case {
        const char* name;
        int lv;
        std::function<void(BaseMan& u)> setup;
        Values change;  // from energy 990 and a change of +10: the release itself costs 650
        CensusKind kind;
        int amount;
        std::string info;
    };
    const auto none = [](BaseMan&) {};
    const std::vector<Case> cases = {
        {"生命大招", 1, [](BaseMan& u) { u.Hp = 500; }, {{"u.Energy", -640}, {"u.Hp", 150}}, Heal, 150, ""},
        {"生命大招",
         5,
         [](BaseMan& u) { u.HpMax = 2000, u.Hp = 500; },
         {{"u.Energy", -640}, {"u.Hp", 900}},
         Heal,
         900,
         ""},
        // Seven full attacks: 4 energy for the attacker and 1 for the defender each.
        {"进攻大招", 1, none, {{"u.Energy", -640 + 28}, {"e.Energy", 7}}, Other, 7, "额外攻击"},
        {"进攻大招", 2, none, {{"u.Energy", -640 + 56}, {"e.Energy", 14}}, Other, 14, "额外攻击"},
        // A stunned owner attacks not at all; the statistics still count the attacks asked for.
        {"进攻大招", 1, [](BaseMan& u) { u.XuanYun = 1.0; }, {{"u.Energy", -640}}, Other, 7, "额外攻击"},
        {"能量大招", 1, none, {{"u.Energy", -640 + 120}}, Other, 120, "获得能量"},
        {"能量大招", 2, none, {{"u.Energy", -640 + 240}}, Other, 240, "获得能量"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.name << " Lv " << c.lv);
        fresh();
        learn(u, c.name, c.lv);
        c.setup(*u);
        u->Energy = 990;
        const Values expected = plus(values(), c.change);
        push({0});

        t->ChangeEnergy(u, 10);

        EXPECT_EQ(t.random().pending(), 1u);
        EXPECT_EQ(values(), expected);
        expectEntry(0, c.kind, c.name, c.amount, c.info);
        EXPECT_EQ(skillLines(), 1);
    }
}

TEST_F(KillBigAttackTest, GanYingZhiJiStrikesBackAtEveryAttackOfAnUnstunnedOpponent) {
    struct Case {
        int lv;
        int draw;
        bool stunned;
        int damage;
    };
    const std::vector<Case> cases = {
        {1, 39, false, 6}, {5, 0, false, 36}, {1, 40, false, 0}, {1, 0, true, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "Lv " << c.lv << " draw " << c.draw << " stunned " << c.stunned);
        fresh();
        learn(u, "感应之击", c.lv);
        e->XuanYun = c.stunned ? 1.0 : 0.0;
        if (!c.stunned) push({c.draw});
        push({0});
        t->OneAttack(e, u);
        EXPECT_EQ(t.random().pending(), 1u);
        // The strike back lands at once, before the attack that caused it.
        EXPECT_EQ(e->Hp, 900 - c.damage);
        EXPECT_EQ(u->Hp, 900);
        EXPECT_EQ(amountOf(0, CensusKind::Damage, "感应之击"), c.damage);
    }

    // The extra attacks of the opponent's "进攻大招" draw it too, once each.
    fresh();
    learn(u, "感应之击", 1);
    learn(e, "进攻大招", 1);
    e->Energy = 999;
    push(std::vector<int>(7, 0));
    t->ChangeEnergy(e, 1);
    EXPECT_TRUE(t.random().empty());
    EXPECT_EQ(e->Hp, 900 - 7 * 6);
}

TEST_F(KillBigAttackTest, BigAttacksNestAsTheEnergyAllows) {
    // 2100 → 1450 (+120) → 1570 → 920 (+120) → 1040 → 390 (+120): three big attacks, each nested in the last.
    learn(u, "能量大招", 1);
    u->Energy = 2090;
    t->ChangeEnergy(u, 10);
    EXPECT_EQ(u->Energy, 510);
    EXPECT_EQ(amountOf(0, CensusKind::Other, "能量大招"), 3 * 120);
    t.seconds(1.1);
    EXPECT_EQ(e->Hp, 900 - 3 * kBigAttack);
    EXPECT_EQ(amountOf(0, CensusKind::Damage, "大招"), 3 * kBigAttack);
}

TEST_F(KillBigAttackTest, ASelfSustainingChainStopsAtEightAndResumesAtTheNextEnergyChange) {
    // 720 energy back for a cost of 650: every release would release the next one.
    learn(u, "能量大招", 6);
    u->Energy = 990;
    t->ChangeEnergy(u, 10);
    EXPECT_EQ(u->Energy, 1000 + 8 * 70);
    EXPECT_EQ(amountOf(0, CensusKind::Other, "能量大招"), 8 * 720);

    // The held release waits for the next change, whatever its size.
    t->ChangeEnergy(u, 0);
    EXPECT_EQ(u->Energy, 1560 + 8 * 70);
    EXPECT_EQ(amountOf(0, CensusKind::Other, "能量大招"), 16 * 720);

    // The opponent's chain is its own.
    learn(e, "能量大招", 1);
    e->Energy = 999;
    t->ChangeEnergy(e, 1);
    EXPECT_EQ(e->Energy, 470);
}

TEST_F(KillBigAttackTest, JinGongDaZhaoAtLevel24ChainsEightBigAttacksOf168Attacks) {
    // 168 attacks give 672 energy per big attack; each chained release comes before the running one's
    // last attacks, so all eight make all their attacks.
    learn(u, "进攻大招", 24);
    u->Energy = 990;
    t->ChangeEnergy(u, 10);
    EXPECT_EQ(amountOf(0, CensusKind::Other, "进攻大招"), 8 * 168);
    EXPECT_EQ(u->Energy, 1000 + 8 * (672 - 650));
    // One energy per attack for the defender, who released one big attack of its own at 1000.
    EXPECT_EQ(e->Energy, 8 * 168 - 650);
}

TEST_F(KillBigAttackTest, ASelfSustainingBuildFightsToTheEnd) {
    learn(u, "能量大招", 6);
    learn(u, "进攻大招", 1);
    // Both sides sturdy, so the fight runs through many chains; the player's build wins it.
    u->HpMax = u->Hp = 30000;
    e->HpMax = e->Hp = 30000;
    t->StartFight();
    for (int i = 0; i < 70 && !t->FightIsEnd; ++i)
        t.seconds(1.0);
    EXPECT_TRUE(t->FightIsEnd);
    EXPECT_EQ(t->EnemyLv, 1);
    EXPECT_GT(amountOf(0, CensusKind::Other, "能量大招"), 8 * 720);
}

}  // namespace
