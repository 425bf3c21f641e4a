/*
 * Starts a game and checks that its skill registry can be indexed by id: place i holds a level 1
 * skill with id i and the name equipSkillName gives for i.
 */
#include <gtest/gtest.h>

#include "skills/factory.h"
#include "support/test_game.h"

namespace {

TEST(EquipSkillRegistryTest, PlacesHoldLevelOneSkillsWhoseIdIsTheirPlace) {
    TestGame t;
    t.start();
    ASSERT_EQ(t->All_Equip_Skills.size(), static_cast<std::size_t>(kEquipSkillIds));
    for (int i = 0; i < kEquipSkillIds; ++i) {
        const SkillPtr& skill = t->All_Equip_Skills[static_cast<std::size_t>(i)];
        ASSERT_TRUE(skill) << "place " << i;
        EXPECT_EQ(skill->Id, i);
        EXPECT_EQ(skill->Lv, 1);
        EXPECT_EQ(skill->Name, equipSkillName(i));
    }
    EXPECT_EQ(t->All_Equip_Skills[0]->Name, "生命提升");
    EXPECT_EQ(t->All_Equip_Skills[130]->Name, "生命溢击");
}

}  // namespace
