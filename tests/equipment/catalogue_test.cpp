// The equipment catalogue: the forging lists, the rolled own-skill levels, clones and the extra-skill list.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "equipment/catalogue.h"
#include "skills/factory.h"
#include "support/test_game.h"

namespace {

using Levels = std::set<int>;

// Walks the six lists beside their expected names, gathering each id on the way. The names come to
// 6 + 6 + 6 + 7 + 9 + 7 = 41, so the 41 different ids checked after the loop leave no room for a
// repeated one. A new item therefore needs an entry here, in its place, and an id of its own.
TEST(EquipCatalogueTest, ForgingListsHoldEachGradeInOrderWithDistinctIds) {
    TestGame t;
    t.start();
    const std::vector<std::pair<const std::vector<EquipPtr>*, std::vector<std::string>>> lists{
        {&t->Equip_canBuy_ByStar[0], {"皮帽", "银戒指", "小匕首", "轻纱衣", "粗布鞋", "小绿药"}},
        {&t->Equip_canBuy_ByStar[1], {"钢铁头盔", "银色吊坠", "普通铁剑", "木铠甲", "青皮靴", "小红药"}},
        {&t->Equip_canBuy_ByStar[2], {"魔法帽", "赤霄挂坠", "长铁剑", "白银铠甲", "铁带靴", "小橙药"}},
        {&t->Equip_canBuy_ByStar[3],
         {"坚定头盔", "能量项链", "勾月矛", "纯铜重铠", "小追风", "紫色毒药", "蓄能项链"}},
        {&t->Equip_canBuy_ByStar[4],
         {"大法师之帽", "金黄的神圣", "野性狼牙棒", "纯洁银铠", "追风", "涂毒者", "汲血者", "蓝色药剂",
          "骨牙项链"}},
        {&t->Equip_canBuy_ByStar[5],
         {"红龙之心", "清幽剑", "黄金皇铠", "云之靴", "屠龙者", "远古药剂", "混乱战盔"}},
    };
    std::set<int> ids;
    for (std::size_t star = 0; star < lists.size(); ++star) {
        const auto& [list, names] = lists[star];
        // A fatal check, because the loop below indexes the list by the number of names and would
        // read past the end of a shorter one.
        ASSERT_EQ(list->size(), names.size());
        for (std::size_t i = 0; i < names.size(); ++i) {
            const BaseEquip& e = *(*list)[i];
            SCOPED_TRACE(e.Name);
            EXPECT_EQ(e.Name, names[i]);
            // Lists are indexed from 0 and stars count from 1, so the items of list 2 must have
            // three stars.
            EXPECT_EQ(e.Star, static_cast<int>(star) + 1);
            EXPECT_GE(e.whichBuWei, 0);
            EXPECT_LE(e.whichBuWei, 5);
            EXPECT_EQ(e.Attack_CD, 0.0);
            EXPECT_FALSE(e.isEquiping);
            EXPECT_FALSE(e.Info.empty());
            ids.insert(e.Id);
            // A place without a skill holds a null pointer and is passed over; a skill that is
            // there must not start above its own cap.
            for (const SkillPtr& skill : e.Skills) {
                if (skill) {
                    EXPECT_LE(skill->Lv, skill->MaxLv) << skill->Name;
                }
            }
        }
    }
    EXPECT_EQ(ids, (std::set<int>{0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13,
                                  14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27,
                                  28, 29, 30, 31, 32, 33, 34, 35, 36, 37, 38, 39, 40}));
    EXPECT_EQ(t->Equip_canBuy_All.size(), 41u);
}

// The rolls of each item at their thresholds: the draws forced, and the skills and levels they give.
TEST(EquipCatalogueTest, OwnSkillLevelsFollowTheirDraws) {
    // The draws are forced in the order the constructor takes them. The skills are those expected
    // from place 0 on, and the places after them must be empty.
    struct Case {
        const char* item;
        std::function<EquipPtr(platform::Random&)> make;
        std::vector<int> draws;
        std::vector<std::pair<const char*, int>> skills;
    };
    // Turns an item type into a factory. The type travels as a std::type_identity value, since a
    // lambda's parameter can carry a type only through its argument, and decltype gets it back as
    // T.
    const auto of = [](auto tag) {
        using T = typename decltype(tag)::type;
        return [](platform::Random& r) -> EquipPtr { return std::make_shared<T>(r); };
    };
    // Pairs such as 89 and 90 sit on both sides of a threshold: 89 still gives level 1, 90 already
    // level 2. For 黄金皇铠 the first draw is the level itself and the second picks the skill, 49
    // giving 抗攻 and 50 giving 抗暴.
    const std::vector<Case> cases{
        {"小绿药 below 90", of(std::type_identity<Equip_XiaoLvYao>{}), {89}, {{"生命回复", 1}}},
        {"小绿药 at 90", of(std::type_identity<Equip_XiaoLvYao>{}), {90}, {{"生命回复", 2}}},
        {"小红药 at 70", of(std::type_identity<Equip_XiaoHongYao>{}), {70}, {{"生命回复", 4}}},
        {"赤霄挂坠 below 70", of(std::type_identity<Equip_ChiXiaoGuaZhui>{}), {69}, {{"怒意", 1}}},
        {"紫色毒药 at 50", of(std::type_identity<Equip_ZiSeDuYao>{}), {50}, {{"紫毒", 6}}},
        {"蓝色药剂 below 80", of(std::type_identity<Equip_LanSeYaoJi>{}), {79}, {{"能量涌动", 2}}},
        {"魔法帽 3 to 4", of(std::type_identity<Equip_MoFaMao>{}), {4}, {{"魔能", 4}}},
        {"小追风 9 to 12", of(std::type_identity<Equip_XiaoZhuiFeng>{}), {12}, {{"追风", 12}}},
        {"小橙药 shares one level",
         of(std::type_identity<Equip_XiaoChengYao>{}),
         {90},
         {{"解毒", 7}, {"疗伤", 7}}},
        {"黄金皇铠 level, then 抗攻",
         of(std::type_identity<Equip_HuangJinHuangKai>{}),
         {9, 49},
         {{"抗攻", 9}}},
        {"黄金皇铠 level, then 抗暴",
         of(std::type_identity<Equip_HuangJinHuangKai>{}),
         {7, 50},
         {{"抗暴", 7}}},
        {"红龙之心 draws nothing", of(std::type_identity<Equip_HongLongZhiXin>{}), {}, {{"力量源泉", 1}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        platform::ScriptedRandom random;
        for (int d : c.draws)
            random.pushInt(d);
        const EquipPtr e = c.make(random);
        // A draw left over means that the constructor drew fewer times than the case states, even
        // if the levels happen to match.
        EXPECT_TRUE(random.empty()) << "every forced draw is used";
        for (std::size_t i = 0; i < 3; ++i) {
            if (i < c.skills.size()) {
                ASSERT_TRUE(e->Skills[i]);
                EXPECT_EQ(e->Skills[i]->Name, c.skills[i].first);
                EXPECT_EQ(e->Skills[i]->Lv, c.skills[i].second);
            } else {
                EXPECT_FALSE(e->Skills[i]);
            }
        }
    }
}

// Over many launches every rolled item keeps within its stated levels and reaches each of them.
TEST(EquipCatalogueTest, RolledLevelsStayInTheirRangesAcrossLaunches) {
    // The sets are compared whole, so a level outside the range fails and so does one that no
    // launch reaches.
    const std::vector<std::pair<std::string, Levels>> expected{
        {"小绿药", {1, 2}},         {"钢铁头盔", {2, 3}},        {"木铠甲", {1, 2}},
        {"小红药", {3, 4}},         {"魔法帽", {3, 4}},          {"赤霄挂坠", {1, 2}},
        {"长铁剑", {1, 2}},         {"白银铠甲", {5, 6}},        {"铁带靴", {1, 2}},
        {"小橙药", {6, 7}},         {"坚定头盔", {1, 2}},        {"能量项链", {8, 9}},
        {"勾月矛", {1, 2}},         {"纯铜重铠", {3, 4}},        {"小追风", {9, 10, 11, 12}},
        {"紫色毒药", {5, 6}},       {"蓄能项链", {7, 8}},        {"大法师之帽", {9, 10, 11}},
        {"纯洁银铠", {10, 11, 12}}, {"追风", {13, 14, 15, 16}},  {"蓝色药剂", {2, 3}},
        {"骨牙项链", {2, 3}},       {"黄金皇铠", {7, 8, 9, 10}}, {"云之靴", {11, 12, 13, 14, 15}},
    };
    std::map<std::string, Levels> seen;
    std::set<std::string> armourSkills;
    // Each seed stands for one launch and builds a whole catalogue. The seeds are fixed, so a
    // failure repeats on the next run.
    for (std::uint64_t seed = 1; seed <= 300; ++seed) {
        platform::SeededRandom random(seed);
        for (const EquipPtr& e : makeCatalogue(random)) {
            // Items without a skill of their own have nothing to record. For the others the level
            // in place 0 is taken.
            if (!e->Skills[0]) continue;
            seen[e->Name].insert(e->Skills[0]->Lv);
            if (e->Name == "小橙药") {
                EXPECT_EQ(e->Skills[1]->Lv, e->Skills[0]->Lv);
            }
            if (e->Name == "黄金皇铠") armourSkills.insert(e->Skills[0]->Name);
        }
    }
    // An expected item that never turned up gets an empty set from operator[], which fails the
    // comparison instead of being missed.
    for (const auto& [name, levels] : expected)
        EXPECT_EQ(seen[name], levels) << name;
    EXPECT_EQ(armourSkills, (std::set<std::string>{"抗攻", "抗暴"}));
}

// Levels are rolled when the catalogue is made, not when an item is forged: two copies forged in
// one game agree, while 40 games with different seeds show both levels between them.
TEST(EquipCatalogueTest, CopiesOfOneItemShareTheLaunchsLevelAndANewLaunchRollsAgain) {
    Levels launches;
    for (std::uint64_t seed = 1; seed <= 40; ++seed) {
        TestGame t(seed);
        t.start();
        const EquipPtr& source = t->Equip_canBuy_ByStar[2][3];
        // Makes sure that entry 3 of this list is the item meant, as the forced draws below pick
        // it by that position.
        ASSERT_EQ(source->Name, "白银铠甲");
        // Two forged copies: both from the three-star list at this entry, with no extra skills.
        t->tEquipSuiPian = 40;
        for (int i = 0; i < 2; ++i) {
            t.random().pushInt(520);
            t.random().pushInt(3);
            for (int place = 0; place < 2; ++place)
                t.random().pushInt(99);
            t->click_GetEquip_DaZao();
        }
        ASSERT_EQ(t->U_AllEquip.size(), 2u);
        EXPECT_EQ(t->U_AllEquip[0]->Skills[0]->Lv, t->U_AllEquip[1]->Skills[0]->Lv);
        // Equal levels must not come from one shared skill object: each copy needs its own, or a
        // change to one would show in the other.
        EXPECT_NE(t->U_AllEquip[0]->Skills[0], t->U_AllEquip[1]->Skills[0]);
        launches.insert(t->U_AllEquip[0]->Skills[0]->Lv);
    }
    EXPECT_EQ(launches, (Levels{5, 6}));
}

// Clone carries over the plain fields, the worn flag among them, but makes new skill objects. An
// empty place stays empty.
TEST(EquipCatalogueTest, AClonesSkillsAreItsOwn) {
    platform::SeededRandom random(3);
    const auto source = std::make_shared<Equip_XiaoChengYao>(random);
    source->isEquiping = true;
    const EquipPtr copy = source->Clone();
    EXPECT_EQ(copy->Name, "小橙药");
    EXPECT_EQ(copy->Id, 17);
    EXPECT_EQ(copy->Star, 3);
    EXPECT_TRUE(copy->isEquiping);
    EXPECT_FALSE(copy->Skills[2]);
    for (std::size_t i = 0; i < 2; ++i) {
        ASSERT_TRUE(copy->Skills[i]);
        EXPECT_NE(copy->Skills[i], source->Skills[i]);
        EXPECT_EQ(copy->Skills[i]->Name, source->Skills[i]->Name);
        EXPECT_EQ(copy->Skills[i]->Lv, source->Skills[i]->Lv);
    }
    const int before = source->Skills[0]->Lv;
    // Raising the copy by 5 levels must leave the source where it was, or every later copy of that
    // item would start from the raised level.
    copy->Skills[0]->Lv += 5;
    EXPECT_EQ(source->Skills[0]->Lv, before);
}

// The list is there as soon as the game is built, without start(). Its order matters, since the
// list is read by position: place 25 holds id 39, and equipSkillName takes the id, not the place.
TEST(EquipCatalogueTest, ExtraSkillIdentifiersAreTheFiftyFourInOrder) {
    TestGame t;
    const std::vector<std::int32_t>& ids = t->ints_AllCanApearEquipSkill;
    ASSERT_EQ(ids.size(), 54u);
    EXPECT_EQ(ids.front(), 3);
    EXPECT_EQ(ids[25], 39);
    EXPECT_EQ(ids.back(), 122);
    EXPECT_TRUE(std::is_sorted(ids.begin(), ids.end()));
    // Sorted order still allows equal neighbours; a set of the same size rules them out, so the
    // ids rise strictly.
    EXPECT_EQ(std::set<std::int32_t>(ids.begin(), ids.end()).size(), ids.size());
    EXPECT_EQ(equipSkillName(ids[25]), "刺疗");
    EXPECT_EQ(equipSkillName(ids[48]), "防暴");
}

}  // namespace
