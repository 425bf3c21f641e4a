/*
 * Checks the skill pools built for a world and map, the three offers drawn from them, and the
 * removal window that strikes marked skills from the learn pool. Most tests go through Pools,
 * which starts a game and fills the pools, then set the position, learned skills or pool contents
 * by hand before calling the controller. Results are read back from the game's pools, its offers
 * and the view's texts and visibility. Because offers are drawn at random, some checks are
 * repeated over many rounds, while the last test queues its draws for an exact result.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "skills/factory.h"
#include "support/test_game.h"

namespace {

// A set drops duplicates, so comparing its size with the pool's size shows whether two skills
// share a name.
std::set<std::string> namesOf(const std::vector<SkillPtr>& pool) {
    std::set<std::string> names;
    for (const SkillPtr& s : pool)
        names.insert(s->Name);
    return names;
}

// A started game with the pools of one world and map.
struct Pools {
    // World and map are written before the pools are filled, since the expected contents depend on
    // both. The strike for world 1 comes last because it removes entries from pools that must
    // already be filled.
    Pools(int world, int map) {
        t.start();
        t->whichWorld = world;
        t->tMap_Select = map;
        t->FirstSet_AllLearnSkill();
        t->FirstSet_AllLearnSkill_E();
        t->FirstSet_AllLearnSkill_Legend();
        if (world == 1) t->FirstSet_AllLearnSkill_deleteChengZhangSkill();
    }
    TestGame t;
};

TEST(LearnPoolTest, PoolSizesFollowTheUnlockLevel) {
    // Indexed by map, 0 to 10. Maps 8 and 9 share a size, so a higher map does not have to add
    // skills. The enemy pool stays smaller than the learn pool: by 1 at map 0 and by 5 at map 10.
    const int learn[] = {22, 30, 38, 47, 55, 65, 73, 80, 98, 98, 101};
    const int enemy[] = {21, 29, 37, 46, 54, 63, 70, 75, 93, 93, 96};
    for (int map = 0; map <= 10; ++map) {
        SCOPED_TRACE(map);
        Pools p(0, map);
        EXPECT_EQ(p.t->allLearnSkill.size(), static_cast<std::size_t>(learn[map]));
        EXPECT_EQ(p.t->allLearnSkill_E.size(), static_cast<std::size_t>(enemy[map]));
        EXPECT_EQ(p.t->allLearnSkill_Legend.size(), 20u);
        EXPECT_EQ(namesOf(p.t->allLearnSkill).size(), p.t->allLearnSkill.size());
    }
    // World 2 has the full 101 skills even at map 0, the size world 0 reaches only at map 10.
    Pools third(2, 0);
    EXPECT_EQ(third.t->allLearnSkill.size(), 101u);
}

TEST(LearnPoolTest, SecondWorldStrikesTheGrowthSkillsAndFirstStrike) {
    Pools p(1, 0);
    // Both sizes match a full pool less what is struck: 101 less the six names below gives 95, and
    // the enemies' 96 less "先发制人" gives 95.
    EXPECT_EQ(p.t->allLearnSkill.size(), 95u);
    EXPECT_EQ(p.t->allLearnSkill_E.size(), 95u);
    const auto learn = namesOf(p.t->allLearnSkill);
    for (const char* name : {"生命成长", "随机成长", "狂暴成长", "闪避成长", "暴击成长", "先发制人"}) {
        EXPECT_FALSE(learn.count(name)) << name;
    }
    EXPECT_FALSE(namesOf(p.t->allLearnSkill_E).count("先发制人"));
}

TEST(OfferTest, ThreeDifferentOffersAndLevelLabels) {
    Pools p(0, 0);
    auto u = p.t->tFighter[0];
    // Owning this skill at level 2 gives one offer a label to show, "已学:2", while offers of other
    // skills must leave the label empty.
    p.t->LearnSkill(u, makeSkill("生命提升", 2));
    for (int round = 0; round < 40; ++round) {
        p.t->show_Learn();
        const auto& offers = p.t->tLearnSkills;
        ASSERT_TRUE(offers[0] && offers[1] && offers[2]);
        EXPECT_NE(offers[0]->Name, offers[1]->Name);
        EXPECT_NE(offers[0]->Name, offers[2]->Name);
        EXPECT_NE(offers[1]->Name, offers[2]->Name);
        for (std::size_t i = 0; i < 3; ++i) {
            const std::string expected = offers[i]->Name == "生命提升" ? "已学:2" : "";
            EXPECT_EQ(p.t->view.text_LearnSkill_AlreadyLearnLv[i]->text, expected);
            EXPECT_EQ(p.t->view.text_LearnSkill_Info[i]->text, offers[i]->Info);
        }
    }
}

TEST(OfferTest, AMaxedSkillIsNeverOfferedAgainAndAnOwnedOneIsRaised) {
    Pools p(0, 0);
    auto u = p.t->tFighter[0];
    // One copy already puts "连击" at its cap. The second "攻击提升" raises the entry already held
    // instead of adding another, so three lessons leave two skills, the later one at level 2.
    p.t->LearnSkill(u, makeSkill("连击"));
    p.t->LearnSkill(u, makeSkill("攻击提升"));
    p.t->LearnSkill(u, makeSkill("攻击提升"));
    ASSERT_EQ(u->Skills.size(), 2u);
    EXPECT_EQ(u->Skills[1]->Lv, 2);
    for (int round = 0; round < 60; ++round) {
        p.t->makeLearnSkill();
        for (const SkillPtr& offer : p.t->tLearnSkills)
            EXPECT_NE(offer->Name, "连击");
    }
}

TEST(OfferTest, ChoosingAnOfferLearnsItAndStartsTheFight) {
    Pools p(0, 0);
    // Choosing an offer goes straight on to the fight, so the enemy row and the position in it
    // have to be in place before the click.
    p.t->tEnemySet = p.t->tEnemySet_All[0];
    p.t->EnemyLv = 0;
    p.t->show_Learn();
    const std::string chosen = p.t->tLearnSkills[1]->Name;
    p.t->click_LearnSkill(1);
    EXPECT_FALSE(p.t->view.image_LearnSkill->visible);
    EXPECT_FALSE(p.t->FightIsEnd);
    EXPECT_FALSE(p.t->ifCanStartFight);
    ASSERT_TRUE(p.t->tFighter[1]);
    bool learned = false;
    for (const SkillPtr& s : p.t->tFighter[0]->Skills)
        learned = learned || s->Name == chosen;
    EXPECT_TRUE(learned);
    // A second click before the next offer does nothing.
    const auto skills = p.t->tFighter[0]->Skills.size();
    p.t->click_LearnSkill(0);
    EXPECT_EQ(p.t->tFighter[0]->Skills.size(), skills);
}

TEST(OfferTest, AWonFightOpensTheNextOfferWithTheBetweenFightButtons) {
    Pools p(0, 0);
    p.t->tEnemySet = p.t->tEnemySet_All[0];
    p.t->EnemyLv = 0;
    p.t->show_Learn();
    p.t->click_LearnSkill(0);
    ASSERT_FALSE(p.t->FightIsEnd);
    EXPECT_FALSE(p.t->view.btn_GiveUp->visible);
    // The damage is far above the health of a first enemy, so one hit ends the fight. The fighter
    // being hit is the first argument and the one dealing the damage the second; the player's win
    // moves EnemyLv from 0 to 1.
    BaseDam lethal{1000000, asInt(DamKind::Skill), false};
    p.t->CostHP(p.t->tFighter[1], p.t->tFighter[0], lethal);
    EXPECT_TRUE(p.t->FightIsEnd);
    EXPECT_EQ(p.t->EnemyLv, 1);
    EXPECT_TRUE(p.t->view.image_LearnSkill->visible);
    EXPECT_TRUE(p.t->ifCanClickLearnSkill);
    EXPECT_TRUE(p.t->view.btn_GiveUp->visible);
    EXPECT_TRUE(p.t->view.btn_ShowManAllSkill->visible);
    for (const SkillPtr& offer : p.t->tLearnSkills)
        EXPECT_TRUE(offer);
}

TEST(OfferTest, LegendOffersComeAtTheirPositions) {
    struct Case {
        int world, map, wins;
        bool legend;
    };
    // In world 0, map 2 gives legends at 16 wins but not at 15 or 17, and the higher maps listed
    // give them at 19, 38 and 57. World 1 has them at 49 and 98, world 2 at 19. Zero wins is a
    // multiple of 19 too, yet must give ordinary offers.
    const std::vector<Case> cases = {
        {0, 0, 14, false}, {0, 1, 16, false}, {0, 2, 16, true}, {0, 2, 15, false},
        {0, 2, 17, false}, {0, 4, 19, true},  {0, 5, 19, true}, {0, 5, 38, true},
        {0, 7, 57, true},  {0, 5, 20, false}, {0, 5, 0, false}, {1, 0, 49, true},
        {1, 0, 98, true},  {1, 0, 50, false}, {2, 0, 19, true}, {2, 0, 20, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "world " << c.world << " map " << c.map << " wins " << c.wins);
        Pools p(c.world, c.map);
        p.t->EnemyLv = c.wins;
        p.t->makeLearnSkill();
        const auto legend = namesOf(p.t->allLearnSkill_Legend);
        const auto learn = namesOf(p.t->allLearnSkill);
        for (const SkillPtr& offer : p.t->tLearnSkills) {
            // The three offers must be of one kind, and checking both pools also proves that a
            // legend offer's name is not found in the learn pool, nor the reverse.
            EXPECT_EQ(legend.count(offer->Name) == 1, c.legend) << offer->Name;
            EXPECT_EQ(learn.count(offer->Name) == 1, !c.legend) << offer->Name;
        }
    }
}

TEST(OfferTest, AnExhaustedPoolFallsBackAndNeverHangs) {
    Pools p(0, 0);
    auto u = p.t->tFighter[0];
    // The pool is cut to two skills and both are then learned to their cap, so no draw can find
    // one still open. The offers fall back to the capped skills, and three offers from two names
    // must repeat one.
    p.t->allLearnSkill = {makeSkill("连击"), makeSkill("反击")};
    p.t->LearnSkill(u, makeSkill("连击"));
    p.t->LearnSkill(u, makeSkill("反击"));
    p.t->makeLearnSkill();
    for (const SkillPtr& offer : p.t->tLearnSkills) {
        ASSERT_TRUE(offer);
        EXPECT_TRUE(offer->Name == "连击" || offer->Name == "反击");
    }
    // A legend offer with the legend pool maxed comes from the learn pool.
    p.t->allLearnSkill_Legend = {makeSkill("传说连击")};
    p.t->LearnSkill(u, makeSkill("传说连击"));
    // Map 5 with 19 wins is a legend position, so the draw turns to the legend pool first and
    // finds its single skill already at the cap.
    p.t->tMap_Select = 5;
    p.t->EnemyLv = 19;
    p.t->makeLearnSkill();
    for (const SkillPtr& offer : p.t->tLearnSkills)
        EXPECT_NE(offer->Name, "传说连击");
}

TEST(RemovalTest, LimitsPerWorldAndMap) {
    struct Case {
        int world, map, max, appear;
    };
    // In world 0 the number shown is 16 + 2 * map, so map 5 shows 26 and map 10 shows 36, while
    // the limit on marks rises by one every two maps. Worlds 1 and 2 have fixed pairs here at map
    // 0.
    const std::vector<Case> cases = {{0, 5, 4, 26}, {0, 6, 4, 28},  {0, 7, 5, 30}, {0, 8, 5, 32},
                                     {0, 9, 6, 34}, {0, 10, 6, 36}, {2, 0, 3, 30}, {1, 0, 2, 20}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "world " << c.world << " map " << c.map);
        Pools p(c.world, c.map);
        p.t->show_DestroySkill();
        EXPECT_EQ(p.t->DestroySkill_Max, c.max);
        EXPECT_EQ(p.t->DestroySkill_AppearHow, c.appear);
        ASSERT_EQ(p.t->view.images_AllDestroySkillInfo.size(), static_cast<std::size_t>(c.appear));
        // The values of isWhich are positions in the learn pool; a set as large as the list proves
        // that no skill is shown twice.
        std::set<int> positions;
        for (const auto& entry : p.t->view.images_AllDestroySkillInfo)
            positions.insert(entry.isWhich);
        EXPECT_EQ(positions.size(), static_cast<std::size_t>(c.appear));
        EXPECT_EQ(p.t->view.text_AlreadySelect_Destroy->text, "已选 0/" + std::to_string(c.max));
    }
}

TEST(RemovalTest, ContentHeightIsFourEntriesARow) {
    // Maps 5, 6 and 7 show 26, 28 and 30 entries, which fill 7, 7 and 8 rows of four when rounded
    // up. The heights fit 120 a row plus 30: 7 * 120 + 30 = 870 and 8 * 120 + 30 = 990.
    for (auto [map, height] : {std::pair{5, 870.0f}, std::pair{6, 870.0f}, std::pair{7, 990.0f}}) {
        Pools p(0, map);
        p.t->show_DestroySkill();
        EXPECT_EQ(p.t->view.Content_DestroySkill->contentSize.y, height) << map;
        EXPECT_EQ(p.t->view.Content_DestroySkill->contentSize.x, 550.0f);
    }
}

TEST(RemovalTest, MarkingUnmarkingAndStriking) {
    // Map 7 allows five marks, so the sixth click below is the first one over the limit.
    Pools p(0, 7);
    p.t->show_DestroySkill();
    auto& entries = p.t->view.images_AllDestroySkillInfo;
    std::vector<std::string> names;
    // Names are noted while the window is open, because isWhich indexes the learn pool and
    // striking skills shifts the positions in it.
    for (int i = 0; i < 5; ++i) {
        names.push_back(
            p.t->allLearnSkill[static_cast<std::size_t>(entries[static_cast<std::size_t>(i)].isWhich)]->Name);
        entries[static_cast<std::size_t>(i)].node->as<platform::Button>()->click();
    }
    EXPECT_EQ(p.t->view.text_AlreadySelect_Destroy->text, "已选 5/5");
    entries[5].node->as<platform::Button>()->click();  // a sixth mark is refused
    EXPECT_FALSE(entries[5].isSelect);
    EXPECT_EQ(p.t->view.text_AlreadySelect_Destroy->text, "已选 5/5");
    entries[0].node->as<platform::Button>()->click();  // unmark the first
    EXPECT_FALSE(entries[0].isSelect);
    EXPECT_EQ(p.t->view.text_AlreadySelect_Destroy->text, "已选 4/5");
    EXPECT_FALSE(p.t->view.text_SkillInfo_DestroySkill->text.empty());

    const std::size_t before = p.t->allLearnSkill.size();
    // Closing is what strikes the marked skills. Four marks are left after the first was taken
    // back, so the pool shrinks by four and names[0] stays.
    p.t.scene().find("btn_CloseShowDestroySkill")->as<platform::Button>()->click();
    EXPECT_EQ(p.t->allLearnSkill.size(), before - 4);
    const auto left = namesOf(p.t->allLearnSkill);
    EXPECT_TRUE(left.count(names[0]));
    for (int i = 1; i < 5; ++i)
        EXPECT_FALSE(left.count(names[static_cast<std::size_t>(i)])) << names[static_cast<std::size_t>(i)];
    EXPECT_FALSE(p.t->view.Image_DestroySkill->visible);
    EXPECT_TRUE(p.t->view.image_LearnSkill->visible);
    EXPECT_TRUE(p.t->view.images_AllDestroySkillInfo.empty());
    EXPECT_EQ(p.t->view.text_SkillInfo_DestroySkill->text, "可以点击一个来查看详情");
}

TEST(RemovalTest, ClosingWithNothingMarkedKeepsThePool) {
    Pools p(2, 0);
    p.t->show_DestroySkill();
    p.t->click_CloseShowDestroySkill();
    EXPECT_EQ(p.t->allLearnSkill.size(), 101u);
    EXPECT_TRUE(p.t->view.image_LearnSkill->visible);
}

// Each queued number is an index into the values still left, not a value itself. That is why the
// second 2 yields 3: the value 2 has already been taken out. Asking for four values out of none
// returns an empty list.
TEST(RemovalTest, RandomNeedDrawsDistinctValuesInOrder) {
    TestGame t;
    t.start();
    t.random().pushInt(2);  // from 0 1 2 3 4: takes 2
    t.random().pushInt(2);  // from 0 1 3 4: takes 3
    t.random().pushInt(0);  // from 0 1 4: takes 0
    EXPECT_EQ(t->getRandomNeed(3, 5), (std::vector<int>{2, 3, 0}));
    EXPECT_TRUE(t->getRandomNeed(4, 0).empty());
}

}  // namespace
