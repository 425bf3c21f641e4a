// The workshop: opening, wearing and taking off, forging and the advert item, extra skills, salvage.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/base_equip.h"
#include "platform/random.h"
#include "skills/factory.h"
#include "support/test_game.h"

namespace {

// Each test gets a fresh started game with the workshop already open to it and an empty news log,
// so the messages a test reads are those it caused itself. The helpers change the game through the
// same calls the buttons make, or put items straight into the bag.
class WorkshopTest : public testing::Test {
protected:
    void SetUp() override {
        t.start();
        // The lowest value at which the workshop opens; with 2 it still refuses.
        t->tMap_ZuiQian = 3;
        t->newsLog.clear();
    }

    // A clone of the catalogue item of that name, as the bag holds it.
    EquipPtr item(const std::string& name) {
        for (const EquipPtr& e : t->Equip_canBuy_All) {
            if (e->Name == name) return e->Clone();
        }
        ADD_FAILURE() << "no item " << name;
        // An unknown name marks the test as failed without stopping it, so a blank item is
        // returned in place of null and the caller can go on using it.
        return std::make_shared<BaseEquip>();
    }
    // Returns a shared pointer of its own, which stays valid when the bag grows or the item leaves
    // it. The window's buttons are not redrawn by this.
    EquipPtr bagItem(const std::string& name) {
        t->U_AllEquip.push_back(item(name));
        return t->U_AllEquip.back();
    }
    // Opens the item's detail window and presses wear (or take off).
    void wearOrTakeOff(const EquipPtr& e) {
        // The press takes no argument and acts on the item being shown, so the window has to be
        // opened first. One button serves both directions, depending on whether the item is worn.
        t->click_Equip_ShowEquipInfo(e);
        t->click_Equip_equipInOrOut();
    }
    std::vector<std::string> bagNames() {
        std::vector<std::string> names;
        for (const EquipPtr& e : t->U_AllEquip)
            names.push_back(e->Name);
        return names;
    }
    bool hasSkill(const std::string& name) {
        const auto& skills = t->tFighter[0]->Skills;
        return std::any_of(skills.begin(), skills.end(), [&](const SkillPtr& s) { return s->Name == name; });
    }
    // An empty log gives an empty string, as back() must not be called on it.
    std::string lastNews() { return t->newsLog.empty() ? "" : t->newsLog.back(); }
    const platform::Label* label(const char* name, std::size_t index = 0) {
        const auto nodes = t.scene().findAll(name);
        return index < nodes.size() ? nodes[index]->as<platform::Label>() : nullptr;
    }

    TestGame t;
};

TEST_F(WorkshopTest, OpensOnceThreeMapsAreCleared) {
    struct Case {
        int zuiQian;
        bool opens;
    };
    for (const Case c : {Case{2, false}, Case{3, true}}) {
        SCOPED_TRACE(c.zuiQian);
        t->tMap_ZuiQian = c.zuiQian;
        t->newsLog.clear();
        t->tEquipSuiPian = 42;
        t->Click_Show_Window_Equip();
        EXPECT_EQ(t->view.image_MainWindow_Equip->visible, c.opens);
        // The whole log is compared: a refusal writes exactly one message and a successful opening
        // writes none.
        EXPECT_EQ(t->newsLog, c.opens ? std::vector<std::string>{}
                                      : std::vector<std::string>{"通关原始世界第4世界后开放！"});
        if (c.opens) {
            EXPECT_EQ(t->view.text_how_EquipSuiPian->text, "42");
            EXPECT_EQ(t->view.text_how_EquipSuiPian_WaiMianJieMian->text, "42");
            EXPECT_EQ(t->view.text_ManShuXing_Equip[0]->text, "900");
            EXPECT_EQ(t->view.text_ManShuXing_Equip[4]->text,
                      std::to_string(t->tFighter[0]->Attack_CD) + "%");
            EXPECT_EQ(t->view.Image_Equip_tMan->picture, t->portraitOf(t->which_isU));
        }
        t->click_CloseShowAllEquipBtn();
        EXPECT_FALSE(t->view.image_MainWindow_Equip->visible);
    }
}

TEST_F(WorkshopTest, BagContentHeightGrowsByStartedRows) {
    // The height is 15 plus 180 for each started row of four: 8 items fill two rows, 15 + 360 =
    // 375, and the ninth starts a third, 15 + 540 = 555. An empty bag keeps the 15.
    for (const auto& [n, height] :
         std::vector<std::pair<int, float>>{{0, 15}, {1, 195}, {8, 375}, {9, 555}}) {
        SCOPED_TRACE(n);
        t->U_AllEquip.clear();
        for (int i = 0; i < n; ++i)
            bagItem("皮帽");
        t->cleanAllEquipBtn();
        t->show_All_u_Equip();
        EXPECT_EQ(t->view.Content_Equip->contentSize.x, 580.0f);
        EXPECT_EQ(t->view.Content_Equip->contentSize.y, height);
        EXPECT_EQ(t->view.images_AllEquipBtn.size(), static_cast<std::size_t>(n));
    }
}

TEST_F(WorkshopTest, DetailWindowListsPositiveStatsSkillsAndTheWearCaption) {
    const EquipPtr helmet = bagItem("混乱战盔");
    t->Click_Show_Window_Equip();
    t->click_Equip_ShowEquipInfo(helmet);
    EXPECT_TRUE(t->view.Image_tSelectEquip_Info->visible);
    EXPECT_EQ(t->tEquip_Showing, helmet);
    // A reference, so the later checks see the labels as rewritten for the second item.
    const auto& texts = t->view.text_tSelectEquip_Info_texts;
    EXPECT_EQ(texts[0]->text, "混乱战盔");
    EXPECT_EQ(texts[1]->text, "★★★★★★");
    EXPECT_EQ(texts[2]->text, "生命+500");
    EXPECT_EQ(texts[3]->text, "攻击+3");
    EXPECT_EQ(texts[4]->text, "暴击+5");
    EXPECT_EQ(texts[5]->text, "闪避+1");
    EXPECT_EQ(texts[6]->text, "混乱攻击Lv1：" + helmet->Skills[0]->Info + "\n");
    EXPECT_EQ(texts[9]->text, "装备");
    EXPECT_EQ(texts[10]->text, "混乱战盔");

    // Stats of 0 leave their labels empty; a worn item's button takes it off.
    const EquipPtr ring = bagItem("银戒指");
    t->tEquip_In(ring);
    t->click_Equip_ShowEquipInfo(ring);
    // The stats are packed from the first stat label on: the ring's 暴击 stands in label 2, while
    // the helmet, which has life and attack as well, shows it in label 4.
    EXPECT_EQ(texts[2]->text, "暴击+4");
    EXPECT_EQ(texts[3]->text, "");
    EXPECT_EQ(texts[6]->text, "");
    EXPECT_EQ(texts[9]->text, "卸下");
    t->click_CloseShowEquipInfo();
    EXPECT_FALSE(t->view.Image_tSelectEquip_Info->visible);
    // Closing also forgets the shown item, so that nothing is left for a later press to act on.
    EXPECT_FALSE(t->tEquip_Showing);
}

TEST_F(WorkshopTest, WearingIntoAnOccupiedSlotSwapsTheItems) {
    const EquipPtr first = bagItem("小匕首");
    bagItem("皮帽");
    const EquipPtr second = bagItem("清幽剑");
    bagItem("银戒指");
    t->Click_Show_Window_Equip();
    wearOrTakeOff(first);
    // A copy by value, taken with the first item already worn. A pointer would follow the fighter
    // through the swap, and the differences below would then say nothing.
    const BaseMan before = *t->tFighter[0];
    EXPECT_EQ(bagNames(), (std::vector<std::string>{"皮帽", "清幽剑", "银戒指"}));

    wearOrTakeOff(second);
    const ManPtr after = t->tFighter[0];
    EXPECT_EQ(t->tEquipIn[2], second);
    EXPECT_TRUE(second->isEquiping);
    EXPECT_FALSE(first->isEquiping);
    // The old item goes to the end of the bag, the new one leaves it.
    EXPECT_EQ(bagNames(), (std::vector<std::string>{"皮帽", "银戒指", "小匕首"}));
    // The new item brings 8 and the old one takes its 1 away, a net gain of 7. Without the removal
    // the difference would be 8.
    EXPECT_EQ(after->Power - before.Power, 8 - 1);
    EXPECT_EQ(after->Crt - before.Crt, 7);
    EXPECT_EQ(after->Evd - before.Evd, 3);
    EXPECT_EQ(after->HpMax, before.HpMax);
    EXPECT_TRUE(hasSkill("清幽封印"));
    EXPECT_EQ(t->view.text_InEquipName[2]->text, "清幽剑");
    EXPECT_EQ(t->view.text_InEquipStar[2]->text, "★★★★★★");
    EXPECT_EQ(t->view.image_InEquip[2]->picture, t->equipPicture(*second));
    EXPECT_EQ(t->view.text_ManShuXing_Equip[1]->text, std::to_string(after->Power));
    EXPECT_FALSE(t->view.Image_tSelectEquip_Info->visible);
    // The buttons are redrawn with the swap: the bag still holds three items, though not the same
    // three.
    EXPECT_EQ(t->view.images_AllEquipBtn.size(), 3u);
}

TEST_F(WorkshopTest, TakingOffLeavesTheFighterWithoutTheItemsSkillsAndStats) {
    const EquipPtr boots = bagItem("追风");
    t->Click_Show_Window_Equip();
    const int power = t->tFighter[0]->Power;
    wearOrTakeOff(boots);
    EXPECT_TRUE(hasSkill("追风"));
    EXPECT_EQ(t->tFighter[0]->Crt, 4);

    // The same two presses as before, but the item is now worn, so this time they take it off.
    wearOrTakeOff(boots);
    EXPECT_FALSE(hasSkill("追风"));
    EXPECT_FALSE(t->tEquipIn[4]);
    EXPECT_FALSE(boots->isEquiping);
    // The bonuses must go completely, back to 0, and the slot's name, stars and picture are
    // blanked along with them.
    EXPECT_EQ(t->tFighter[0]->Crt, 0);
    EXPECT_EQ(t->tFighter[0]->Evd, 0);
    EXPECT_EQ(t->tFighter[0]->Power, power);
    EXPECT_EQ(bagNames(), std::vector<std::string>{"追风"});
    EXPECT_EQ(t->view.text_InEquipName[4]->text, "");
    EXPECT_EQ(t->view.text_InEquipStar[4]->text, "");
    EXPECT_EQ(t->view.image_InEquip[4]->picture, "");
}

TEST_F(WorkshopTest, LifeOfAnItemComesAndGoesWithItsFloor) {
    const EquipPtr armour = item("黄金皇铠");
    // Without its skills the item changes the fighter by its stats alone, so the life figures
    // below are exact. This is a clone, so the catalogue keeps its skills.
    armour->Skills.fill(nullptr);
    const ManPtr man = t->tFighter[0];
    man->HpMax = 500;
    man->Hp = 300;
    t->tEquip_In(armour);
    // The item's life of 1300 goes onto both the maximum and the current value: 500 becomes 1800
    // and 300 becomes 1600. Taking it off subtracts the same amount from both.
    EXPECT_EQ(man->HpMax, 1800);
    EXPECT_EQ(man->Hp, 1600);
    t->tEquip_Out(armour);
    EXPECT_EQ(man->HpMax, 500);
    EXPECT_EQ(man->Hp, 300);
    // Off a fighter that never had the life: both stop at 10.
    t->tEquip_Out(armour);
    // 500 - 1300 and 300 - 1300 would both be negative; the floor of 10 keeps the fighter alive.
    EXPECT_EQ(man->HpMax, 10);
    EXPECT_EQ(man->Hp, 10);
}

TEST_F(WorkshopTest, AnItemSkillAddsItsWholeLevelPastTheSkillsCap) {
    const ManPtr man = t->tFighter[0];
    t->LearnSkill(man, makeSkill("自动攻击", 9));
    const EquipPtr e = item("皮帽");
    e->Skills[1] = makeSkill("自动攻击", 3);
    e->Attack_CD = 5;
    const int attackCd = man->Attack_CD;
    t->tEquip_In(e);
    // A skill the fighter already knows is raised in place instead of being listed a second time.
    ASSERT_EQ(man->Skills.size(), 1u);
    EXPECT_EQ(man->Skills[0]->MaxLv, 9);
    // 9 + 3 = 12, above the cap of 9, which itself stays as it was. Cutting the level at the cap
    // would lose the item's share.
    EXPECT_EQ(man->Skills[0]->Lv, 12);
    // The item was given an Attack_CD of 5, yet wearing it leaves the fighter's own value alone.
    EXPECT_EQ(man->Attack_CD, attackCd);
}

TEST_F(WorkshopTest, TheBagLimitRefusesWearingTakingOffForgingAndTheAdvert) {
    const EquipPtr worn = item("皮帽");
    t->tEquip_In(worn);
    const EquipPtr bagged = bagItem("银戒指");
    while (t->U_AllEquip.size() < 150)
        bagItem("小匕首");
    // Enough for five forgings, so a refusal below can come from the full bag alone and not from a
    // lack of fragments.
    t->tEquipSuiPian = 100;
    t->Click_Show_Window_Equip();
    // Both directions are refused at 150, even wearing the bagged item into a free slot, which
    // would make the bag smaller.
    for (const EquipPtr& e : {worn, bagged}) {
        t->newsLog.clear();
        wearOrTakeOff(e);
        EXPECT_EQ(lastNews(), "你的装备已达到150件！请分解掉一些再操作");
        EXPECT_FALSE(t->view.Image_tSelectEquip_Info->visible);
    }
    EXPECT_EQ(t->tEquipIn[0], worn);
    EXPECT_FALSE(t->tEquipIn[1]);
    t->click_GetEquip_DaZao();
    EXPECT_EQ(lastNews(), "你的装备已达到150件！请分解掉一些再获取");
    EXPECT_EQ(t->tEquipSuiPian, 100);
    // Forging and the advert refuse with the same words. Without this clearing, the message left
    // by the forge would satisfy the advert's check.
    t->newsLog.clear();
    t->GetEquip_AD();
    EXPECT_EQ(lastNews(), "你的装备已达到150件！请分解掉一些再获取");
    EXPECT_EQ(t->U_AllEquip.size(), 150u);
}

TEST_F(WorkshopTest, ForgingCostsTwentyFragments) {
    t->Click_Show_Window_Equip();
    t->click_show_MakeEquip();
    EXPECT_TRUE(t->ifIsShowingAD_GetGoldJieMian);
    // One short of the price: the forge refuses, takes nothing and gives nothing.
    t->tEquipSuiPian = 19;
    t->click_GetEquip_DaZao();
    EXPECT_EQ(lastNews(), "装备碎片不足！");
    EXPECT_EQ(t->tEquipSuiPian, 19);
    EXPECT_TRUE(t->U_AllEquip.empty());

    // The lowest grade, its first entry, no extra skill in any of its three places.
    t->tEquipSuiPian = 20;
    // 249 is the last draw of the one-star grade and 0 picks that list's first entry. A one-star
    // item fills a place on a draw below 2 * 1 * 1 = 2, so each 2 just fails.
    for (int d : {249, 0, 2, 2, 2})
        t.random().pushInt(d);
    t->click_GetEquip_DaZao();
    EXPECT_TRUE(t.random().empty());
    EXPECT_EQ(t->tEquipSuiPian, 0);
    EXPECT_EQ(t->view.text_how_EquipSuiPian->text, "0");
    ASSERT_EQ(bagNames(), std::vector<std::string>{"皮帽"});
    // The bag gets a copy; handing out the catalogue's own object would let changes to this item
    // reach later ones.
    EXPECT_NE(t->U_AllEquip[0], t->Equip_canBuy_ByStar[0][0]);
    EXPECT_EQ(lastNews(), "获得了皮帽 ★ !");
    EXPECT_EQ(t->view.images_AllEquipBtn.size(), 1u);
    t->click_CloseShow_MakeEquip();
    EXPECT_FALSE(t->ifIsShowingAD_GetGoldJieMian);
    EXPECT_FALSE(t->view.image_MakeEquip->visible);
}

// An extra skill fills the first empty place, even when it was an earlier place's draw that failed.
TEST_F(WorkshopTest, ExtraSkillsFillTheFirstEmptyPlace) {
    const EquipPtr e = item("清幽剑");
    // Place 1 fails (72 is not below 72), place 2 succeeds: the skill goes to place 1.
    for (int d : {72, 71, 0, 6})
        t.random().pushInt(d);
    t->setNewEquip_ShuXing_Skill(e);
    EXPECT_TRUE(t.random().empty());
    EXPECT_EQ(e->Skills[0]->Name, "清幽封印");
    ASSERT_TRUE(e->Skills[1]);
    EXPECT_EQ(e->Skills[1]->Name, "回血");
    EXPECT_EQ(e->Skills[1]->Lv, 6);
    // The skill must be a new object and not the registry's entry, which has to stay at level 1.
    EXPECT_NE(e->Skills[1], t->All_Equip_Skills[3]);
    EXPECT_FALSE(e->Skills[2]);
}

// The grade draw's thresholds, through the forge and advert buttons: the last draw of each grade and the
// first of the next.
TEST_F(WorkshopTest, GradeDrawsPickTheirListsAtTheThresholds) {
    struct Case {
        bool advert;
        int draw;
        int star;
    };
    const std::vector<Case> cases{
        {false, 0, 1},   {false, 249, 1}, {false, 250, 2}, {false, 519, 2}, {false, 520, 3}, {false, 719, 3},
        {false, 720, 4}, {false, 869, 4}, {false, 870, 5}, {false, 969, 5}, {false, 970, 6}, {false, 999, 6},
        {true, 0, 2},    {true, 279, 2},  {true, 280, 3},  {true, 549, 3},  {true, 550, 4},  {true, 849, 4},
        {true, 850, 5},  {true, 949, 5},  {true, 950, 6},  {true, 999, 6},
    };
    // Covers all 22 cases at 20 each, 440 in total, although the advert cases turn out to cost
    // nothing.
    t->tEquipSuiPian = 20 * static_cast<int>(cases.size());
    for (const Case& c : cases) {
        SCOPED_TRACE((c.advert ? "advert " : "forge ") + std::to_string(c.draw));
        t->U_AllEquip.clear();
        // Drops whatever an earlier case left queued, so that the next draw forced is surely the
        // grade and the 0 after it the entry.
        t.random().clear();
        t.random().pushInt(c.draw);
        t.random().pushInt(0);
        c.advert ? t->GetEquip_AD() : t->click_GetEquip_DaZao();
        ASSERT_EQ(t->U_AllEquip.size(), 1u);
        EXPECT_EQ(t->U_AllEquip[0]->Star, c.star);
    }
    // The 12 forge cases paid 240 of the 440 and the 10 advert cases paid nothing, which leaves
    // 200.
    EXPECT_EQ(t->tEquipSuiPian, 20 * 10);
}

// The forge window's texts follow the forge's own price and thresholds, and read as they always have.
TEST_F(WorkshopTest, TheForgeWindowShowsThePriceAndTheOddsTheForgeDrawsBy) {
    // Each percentage is the width of a grade's span out of 1000 draws: 0 to 249 gives 25%, 250 to
    // 519 gives 27%, and 970 to 999 gives 3%.
    const std::vector<std::string> odds{"★ 25%", "★★ 27%", "★★★ 20%", "★★★★ 15%", "★★★★★ 10%", "★★★★★★ 3%"};
    std::vector<std::string> shown;
    // A lambda cannot name itself, so it is passed in as self. The return type is written out
    // because the recursive call needs it before it could be deduced. Nodes are visited depth
    // first, which gives the labels in scene order.
    const auto walk = [&shown](const auto& self, const platform::Node& node) -> void {
        if (node.name == "text_MakeEquip_Odds") shown.push_back(node.as<platform::Label>()->text);
        for (const auto& child : node.children())
            self(self, *child);
    };
    walk(walk, *t.scene().find("image_MakeEquip"));
    EXPECT_EQ(shown, odds);
    EXPECT_EQ(t.scene().find("text_MakeEquip_Cost")->as<platform::Label>()->text,
              "每次打造消耗 20 装备碎片，随机获得一件装备");
}

// Forge and advert grades, and the extra-skill chance per star, over 10,000 seeded draws each: within two
// points of their stated percentages for every seed tried.
TEST(WorkshopOddsTest, GradesAndExtraSkillsFollowTheirPercentages) {
    constexpr int kDraws = 10000;
    for (std::uint64_t seed : {1u, 7u, 2024u}) {
        SCOPED_TRACE(seed);
        TestGame t(seed);
        t.start();
        platform::Random& random = t.host().random();
        // Seven counters, so that a star from 1 to 6 is its own index; place 0 stays unused.
        std::array<int, 7> forged{}, advert{};
        for (int i = 0; i < kDraws; ++i) {
            ++forged[static_cast<std::size_t>(t->forgeGradeList(random.range(0, 1000)).at(0)->Star)];
            ++advert[static_cast<std::size_t>(t->advertGradeList(random.range(0, 1000)).at(0)->Star)];
        }
        const std::array<double, 7> forgeOdds{0, 25, 27, 20, 15, 10, 3};
        const std::array<double, 7> advertOdds{0, 0, 28, 27, 30, 10, 5};
        for (std::size_t s = 1; s <= 6; ++s) {
            EXPECT_NEAR(100.0 * forged[s] / kDraws, forgeOdds[s], 2.0) << "forged, star " << s;
            EXPECT_NEAR(100.0 * advert[s] / kDraws, advertOdds[s], 2.0) << "advert, star " << s;
        }
        // Checked exactly, as the tolerance of two points above would let a few one-star items
        // through.
        EXPECT_EQ(advert[1], 0);

        // One empty place per item: how often it is filled, and with which levels.
        for (int star = 1; star <= 6; ++star) {
            int filled = 0;
            std::set<int> levels;
            for (int i = 0; i < kDraws; ++i) {
                auto e = std::make_shared<BaseEquip>();
                e->Star = star;
                // Two filled places leave only the third to be drawn for, so each item is a single
                // trial of the chance.
                e->Skills[0] = makeSkill("回血");
                e->Skills[1] = makeSkill("回血");
                t->setNewEquip_ShuXing_Skill(e);
                if (e->Skills[2]) {
                    ++filled;
                    levels.insert(e->Skills[2]->Lv);
                }
            }
            // The chance grows with the square of the star: 2% at one star, 18% at three and 72%
            // at six.
            EXPECT_NEAR(100.0 * filled / kDraws, 2.0 * star * star, 2.0) << "star " << star;
            EXPECT_EQ(*levels.begin(), 1);
            EXPECT_EQ(*levels.rbegin(), star);
            // Lowest level 1, highest level star and star different levels together mean that each
            // level from 1 to star came up.
            EXPECT_EQ(levels.size(), static_cast<std::size_t>(star));
        }
    }
}

TEST_F(WorkshopTest, SalvageReturnsFragmentsByStar) {
    // The last two pairs lie outside the six grades and give back the least, 1 fragment.
    const std::vector<std::pair<int, int>> returns{{1, 1},  {2, 3},  {3, 7}, {4, 13},
                                                   {5, 21}, {6, 35}, {0, 1}, {7, 1}};
    for (const auto& [star, back] : returns) {
        SCOPED_TRACE(star);
        const EquipPtr e = bagItem("皮帽");
        // The star is changed on a clone, so the catalogue's item keeps its own grade for the
        // other cases.
        e->Star = star;
        t->tEquipSuiPian = 10;
        t->click_Equip_ShowEquipInfo(e);
        EXPECT_EQ(t->fenJieCanGetHowSuiPian(), back);
        t->click_show_FenJieEquip();
        EXPECT_EQ(t->view.texts_FenJieEquip[2]->text, "可得装备碎片x" + std::to_string(back));
        t->click_FenJieEquip_OK();
        EXPECT_EQ(t->tEquipSuiPian, 10 + back);
        // The workshop's count and the main screen's top bar show it.
        EXPECT_EQ(t->view.text_how_EquipSuiPian->text, std::to_string(10 + back));
        EXPECT_EQ(t->view.text_Main_SuiPian->text, std::to_string(10 + back));
        EXPECT_EQ(lastNews(), "分解成功！获得了 " + std::to_string(back) + " 装备碎片");
        EXPECT_TRUE(t->U_AllEquip.empty());
        EXPECT_FALSE(t->tEquip_Showing);
        EXPECT_FALSE(t->view.image_FenJieEquip->visible);
    }
    // Nothing shown: nothing happens.
    t->click_FenJieEquip_OK();
    // The last case, with star 7, ended at 10 + 1. Its item is no longer shown, so a second press
    // must not pay again.
    EXPECT_EQ(t->tEquipSuiPian, 10 + 1);
}

TEST_F(WorkshopTest, SalvagingAWornItemTakesItOffFirstAndStopsAtTheCap) {
    const EquipPtr boots = bagItem("追风");
    bagItem("皮帽");
    t->Click_Show_Window_Equip();
    wearOrTakeOff(boots);
    ASSERT_TRUE(hasSkill("追风"));
    t->tEquipSuiPian = 899990;
    // A worn item is no longer in the bag, so its window is opened from the slot, here slot 4 for
    // the boots.
    t->click_Equip_ShowEquipInfo_tInEquip(4);
    EXPECT_EQ(t->tEquip_Showing, boots);
    t->click_show_FenJieEquip();
    t->click_FenJieEquip_OK();
    // A five-star item returns 21, and 899990 + 21 = 900011 is cut to the cap of 900000.
    EXPECT_EQ(t->tEquipSuiPian, 900000);
    EXPECT_FALSE(t->tEquipIn[4]);
    EXPECT_FALSE(hasSkill("追风"));
    EXPECT_EQ(t->tFighter[0]->Evd, 0);
    EXPECT_EQ(bagNames(), std::vector<std::string>{"皮帽"});
    EXPECT_EQ(t->view.images_AllEquipBtn.size(), 1u);
}

// A first-world run is fought without the worn items, a second-world run with them (and with what the
// world itself gives at its start).
TEST_F(WorkshopTest, OnlyRunsOfTheOtherWorldsAreFoughtWithWornItems) {
    t->tEquip_In(item("清幽剑"));
    t->tEquip_In(item("混乱战盔"));
    // The first world comes first, so the second run also shows that the items left out of one run
    // are back for the next.
    for (const int world : {0, 1}) {
        SCOPED_TRACE(world);
        t->whichWorld = world;
        t->tMap_Select = 0;
        t->click_Map_Start();
        // The 500 comes from 混乱战盔; 清幽剑 adds no life.
        EXPECT_EQ(t->tFighter[0]->HpMax, world == 0 ? 900 : 900 + 500);
        EXPECT_EQ(hasSkill("混乱攻击"), world == 1);
        EXPECT_EQ(hasSkill("清幽封印"), world == 1);
        // Ends the run, so that the next world is started from outside a map.
        t->click_GiveUp();
    }
}

}  // namespace
