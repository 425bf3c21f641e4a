// Fight statistics: merging by source, the built-in sources, and the statistics window.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "skills/factory.h"
#include "skills/skill_common.h"
#include "support/skill_fixture.h"

namespace {

// Builds one statistics line. The kind is stored as a plain integer, which is what lets a test
// pass kinds outside the enumeration.
BaseDamageCensus entry(const std::string& name, int number, CensusKind type,
                       const std::string& otherInfo = "") {
    BaseDamageCensus e;
    e.Name = name;
    e.tNumber = number;
    e.Type = asInt(type);
    e.otherInfo = otherInfo;
    return e;
}

// Reads a row's child label. A missing row, child or label gives "<missing>", so a broken row
// fails as a text difference and not as a crash.
std::string labelText(platform::Node* row, const char* child) {
    platform::Node* node = row ? row->find(child) : nullptr;
    auto* label = node ? node->as<platform::Label>() : nullptr;
    return label ? label->text : "<missing>";
}

// The node must carry a button, as there is no check for one.
platform::Color buttonColor(platform::Node* node) {
    return node->as<platform::Button>()->color;
}

// Starts a new game for each test. Through t, the arrow reaches the game itself and the dot
// reaches the test helper, which runs frames and gives the scene.
class CensusTest : public ::testing::Test {
protected:
    void SetUp() override { t.start(); }

    // Gives each shown row as "name|number". The number text is the line's label, a space and the
    // amount, so a line without a label reads "普通攻击| 120" with the space kept, and one with a
    // label reads "护盾术|获得护甲 12".
    std::vector<std::string> rowTexts() {
        std::vector<std::string> texts;
        for (platform::Node* row : t->view.images_DamageCensus_All) {
            texts.push_back(labelText(row, "text_Name") + "|" + labelText(row, "text_Number"));
        }
        return texts;
    }

    TestGame t;
};

// The list index is the side times three plus the kind, with damage 0, healing 1 and other 2: the
// enemy's healing goes to 1 * 3 + 1 = 4. A side other than 0 or 1 has no list, and its entry is
// dropped.
TEST_F(CensusTest, EntriesGoToTheListOfTheirSideAndKind) {
    struct Case {
        int who;
        CensusKind type;
        int list;  // index into censusLists(), -1 for dropped
    };
    // Stored kinds outside the set count as other.
    const CensusKind seven = static_cast<CensusKind>(7), minusOne = static_cast<CensusKind>(-1);
    const std::vector<Case> cases = {
        {0, CensusKind::Damage, 0},
        {0, CensusKind::Heal, 1},
        {0, CensusKind::Other, 2},
        {0, seven, 2},
        {0, minusOne, 2},
        {1, CensusKind::Damage, 3},
        {1, CensusKind::Heal, 4},
        {1, CensusKind::Other, 5},
        {2, CensusKind::Damage, -1},
        {-1, CensusKind::Heal, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "who " << c.who << " type " << asInt(c.type));
        // Emptied for each case, because entries of the same name would otherwise merge with those
        // of the case before.
        for (auto* list : censusLists(t.game()))
            list->clear();
        t->Fight_Add_OneDamageCensus(entry("重击", 12, c.type), c.who);
        const auto all = censusLists(t.game());
        for (int i = 0; i < static_cast<int>(all.size()); ++i) {
            // Checking the lists that should stay empty as well catches an entry that was added
            // twice.
            EXPECT_EQ(all[i]->size(), i == c.list ? 1u : 0u) << "list " << i;
        }
    }
}

// Lines merge by name within one list. The two 护盾术 entries give 10 + 5 = 15 and keep the first
// label, and the 毒刃 line between them does not stop the merge.
TEST_F(CensusTest, SameNameMergesIntoTheFirstLineKeepingItsLabel) {
    t->Fight_Add_OneDamageCensus(entry("护盾术", 10, CensusKind::Other, "获得护甲"), 0);
    t->Fight_Add_OneDamageCensus(entry("毒刃", 4, CensusKind::Other, "施加中毒"), 0);
    t->Fight_Add_OneDamageCensus(entry("护盾术", 5, CensusKind::Other, "其他标签"), 0);
    t->Fight_Add_OneDamageCensus(entry("护盾术", 30, CensusKind::Damage), 0);
    ASSERT_EQ(t->DamageCensus[2].size(), 2u);
    EXPECT_EQ(t->DamageCensus[2][0].Name, "护盾术");
    EXPECT_EQ(t->DamageCensus[2][0].tNumber, 15);
    EXPECT_EQ(t->DamageCensus[2][0].otherInfo, "获得护甲");
    EXPECT_EQ(t->DamageCensus[2][1].Name, "毒刃");
    // The same source's damage is a separate line in the damage list.
    ASSERT_EQ(t->DamageCensus[0].size(), 1u);
    EXPECT_EQ(t->DamageCensus[0][0].tNumber, 30);
}

// A skill's line is found by the skill's id, by name and by entry alike, and still found by name when the
// list was changed behind it (lines taken out, others put first).
TEST_F(CensusTest, ASkillLineIsFoundByIdByNameAndAfterTheListChanged) {
    const SkillPtr skill = makeSkill("反伤", 1);
    // The same source is added to in two ways: through the skill object here and through a bare
    // entry with its name on the next line. Both must reach one line.
    addSkillCensus(t.game(), *skill, 4, CensusKind::Damage, "", 0);
    t->Fight_Add_OneDamageCensus(entry("反伤", 6, CensusKind::Damage), 0);
    t->addDamageConsus_Attack(9, 0);
    addSkillCensus(t.game(), *skill, 1, CensusKind::Damage, "", 0);
    ASSERT_EQ(t->DamageCensus[0].size(), 2u);
    // 4 + 6 + 1 = 11, with the normal attack's 9 kept on a line of its own.
    EXPECT_EQ(t->DamageCensus[0][0].tNumber, 11);
    // Takes out the 反伤 line and puts 吸血 in its place, so the list is 吸血 2, 普通攻击 9. A position
    // remembered for 反伤 now points at another source's line.
    t->DamageCensus[0].erase(t->DamageCensus[0].begin());
    t->DamageCensus[0].insert(t->DamageCensus[0].begin(), entry("吸血", 2, CensusKind::Damage));
    // With its line gone, 反伤 must start a new one at the end with 5, and not continue from 11. The
    // normal attack has to find its line again by name and reach 9 + 1 = 10.
    addSkillCensus(t.game(), *skill, 5, CensusKind::Damage, "", 0);
    t->addDamageConsus_Attack(1, 0);
    ASSERT_EQ(t->DamageCensus[0].size(), 3u);
    EXPECT_EQ(t->DamageCensus[0][0].tNumber, 2) << "吸血 is not 反伤, though 反伤 was first";
    EXPECT_EQ(t->DamageCensus[0][1].tNumber, 10) << "普通攻击";
    EXPECT_EQ(t->DamageCensus[0][2].Name, "反伤");
    EXPECT_EQ(t->DamageCensus[0][2].tNumber, 5);
}

// A line put in the list by other means belongs to no source until a source of its name adds to it: then
// the source finds it where it is, and keeps to it.
TEST_F(CensusTest, ALinePutInFromOutsideIsTakenOverByTheSourceOfItsName) {
    // The skill has added nothing yet, so its first amount has to search the list by name and find
    // the second line.
    const SkillPtr skill = makeSkill("反伤", 1);
    t->DamageCensus[0].push_back(entry("吸血", 2, CensusKind::Damage));
    t->DamageCensus[0].push_back(entry("反伤", 3, CensusKind::Damage, "旧标签"));
    addSkillCensus(t.game(), *skill, 4, CensusKind::Damage, "", 0);
    addSkillCensus(t.game(), *skill, 5, CensusKind::Damage, "", 0);
    ASSERT_EQ(t->DamageCensus[0].size(), 2u);
    EXPECT_EQ(t->DamageCensus[0][0].tNumber, 2);
    // 3 + 4 + 5 = 12: the amount already in the line counts, and its label stays although the
    // skill passes an empty one.
    EXPECT_EQ(t->DamageCensus[0][1].tNumber, 12);
    EXPECT_EQ(t->DamageCensus[0][1].otherInfo, "旧标签");

    // The list emptied and refilled from outside: the line now where the source's was is not the source's.
    t->DamageCensus[0].clear();
    t->DamageCensus[0].push_back(entry("吸血", 1, CensusKind::Damage));
    t->DamageCensus[0].push_back(entry("毒刃", 1, CensusKind::Damage));
    // The skill's line was at index 1, where 毒刃 now stands. The index is still inside the list, so
    // a check of the range alone would add the 6 to the wrong line.
    addSkillCensus(t.game(), *skill, 6, CensusKind::Damage, "", 0);
    ASSERT_EQ(t->DamageCensus[0].size(), 3u);
    EXPECT_EQ(t->DamageCensus[0][1].tNumber, 1);
    EXPECT_EQ(t->DamageCensus[0][2].Name, "反伤");
    EXPECT_EQ(t->DamageCensus[0][2].tNumber, 6);
}

// An amount of 0 still opens a line, which is why 普通攻击 comes before 毒 although its first real
// damage arrives later. The last call names side 2, which has no lists, so its 3 is dropped and
// the poison line stays at 7.
TEST_F(CensusTest, BuiltInSourcesAreDamageLinesWithoutLabel) {
    t->addDamageConsus_Attack(0, 0);
    t->addDamageConsus_Du(7, 0);
    t->addDamageConsus_Attack(25, 0);
    t->addDamageConsus_BigSkill(300, 1);
    t->addDamageConsus_Du(3, 2);
    ASSERT_EQ(t->DamageCensus[0].size(), 2u);
    EXPECT_EQ(t->DamageCensus[0][0].Name, "普通攻击");
    EXPECT_EQ(t->DamageCensus[0][0].tNumber, 25);
    EXPECT_EQ(t->DamageCensus[0][1].Name, "毒");
    EXPECT_EQ(t->DamageCensus[0][1].tNumber, 7);
    ASSERT_EQ(t->DamageCensus[3].size(), 1u);
    EXPECT_EQ(t->DamageCensus[3][0].Name, "大招");
    EXPECT_EQ(t->DamageCensus[3][0].Type, asInt(CensusKind::Damage));
    EXPECT_EQ(t->DamageCensus[3][0].otherInfo, "");
}

// Fills both sides with different lines, so that the rows shown tell which list they came from.
// The player has no healing, which gives the tests an empty tab.
class CensusWindowTest : public CensusTest {
protected:
    void SetUp() override {
        // The base set-up starts the game and must come first, since the lines below are added to
        // that game.
        CensusTest::SetUp();
        t->addDamageConsus_Attack(120, 0);
        t->Fight_Add_OneDamageCensus(entry("重击", 40, CensusKind::Damage), 0);
        t->Fight_Add_OneDamageCensus(entry("护盾术", 12, CensusKind::Other, "获得护甲"), 0);
        t->addDamageConsus_Attack(90, 1);
        t->Fight_Add_OneDamageCensus(entry("吸血", 33, CensusKind::Heal), 1);
        t->Fight_Add_OneDamageCensus(entry("毒刃", 6, CensusKind::Other, "施加中毒"), 1);
    }

    platform::Node* content() { return t->view.content_DamageCensus->node(); }
    const platform::Color highlight = platform::Color{198.0f / 255, 1.0f, 155.0f / 255, 1.0f};
};

TEST_F(CensusWindowTest, OpensOnThePlayerDamageTab) {
    // The enemy's side is set beforehand to show that opening the window goes back to the player.
    t->DamageCensus_isShowingWho = 1;
    t->click_show_DamageCensus();
    EXPECT_TRUE(t->view.image_DamageCensus->visible);
    EXPECT_EQ(t->DamageCensus_isShowingWho, 0);
    EXPECT_EQ(rowTexts(), (std::vector<std::string>{"普通攻击| 120", "重击| 40"}));
    // The height is 56 for each row and 100 more: two rows make 2 * 56 + 100 = 212.
    EXPECT_EQ(t->view.content_DamageCensus->contentSize, (platform::Vec2{420, 2 * 56 + 100}));
    for (platform::Node* row : t->view.images_DamageCensus_All)
        EXPECT_EQ(row->parent(), content());
    EXPECT_EQ(buttonColor(t->view.btn_CensusUE[0]), highlight);
    EXPECT_EQ(buttonColor(t->view.btn_CensusUE[1]), platform::kWhite);
    EXPECT_EQ(buttonColor(t->view.btn_Census012[0]), highlight);
    EXPECT_EQ(buttonColor(t->view.btn_Census012[1]), platform::kWhite);
}

// The window's state is a side and a tab, and the rows must follow both. The steps build on one
// another, so their order matters: each starts from the side and tab the one before left.
TEST_F(CensusWindowTest, TabsAndSidesPickTheirList) {
    t->click_show_DamageCensus();
    t->click_show_DamageCensus_012(2);
    EXPECT_EQ(rowTexts(), (std::vector<std::string>{"护盾术|获得护甲 12"}));
    EXPECT_EQ(buttonColor(t->view.btn_Census012[2]), highlight);
    EXPECT_EQ(buttonColor(t->view.btn_Census012[0]), platform::kWhite);

    // Switching side goes back to the damage tab.
    t->click_changeCensus_UE(1);
    EXPECT_EQ(t->DamageCensus_isShowingWho, 1);
    EXPECT_EQ(rowTexts(), (std::vector<std::string>{"普通攻击| 90"}));
    EXPECT_EQ(buttonColor(t->view.btn_CensusUE[1]), highlight);
    EXPECT_EQ(buttonColor(t->view.btn_CensusUE[0]), platform::kWhite);

    t->click_show_DamageCensus_012(1);
    EXPECT_EQ(rowTexts(), (std::vector<std::string>{"吸血| 33"}));
    // Choosing the side already shown keeps the tab.
    t->click_changeCensus_UE(1);
    EXPECT_EQ(rowTexts(), (std::vector<std::string>{"吸血| 33"}));
    // Any other tab value shows the other effects.
    t->click_show_DamageCensus_012(9);
    EXPECT_EQ(rowTexts(), (std::vector<std::string>{"毒刃|施加中毒 6"}));
    EXPECT_EQ(buttonColor(t->view.btn_Census012[2]), highlight);
}

TEST_F(CensusWindowTest, RefreshAndCloseRemoveTheRows) {
    t->click_show_DamageCensus();
    // The children are counted after a frame has run, so the old rows only have to be gone by
    // then.
    t.frames(1);
    EXPECT_EQ(content()->children().size(), 2u);
    t->click_show_DamageCensus_012(1);
    t.frames(1);
    // The player's healing list is empty, so the two damage rows must go and the height falls to 0
    // * 56 + 100.
    EXPECT_TRUE(content()->children().empty());
    EXPECT_EQ(t->view.content_DamageCensus->contentSize.y, 100.0f);
    // Goes back to the tab with two rows, so that closing has rows to remove.
    t->click_show_DamageCensus_012(0);
    t->click_CloseShow_DamageCensus();
    t.frames(1);
    EXPECT_FALSE(t->view.image_DamageCensus->visible);
    EXPECT_TRUE(t->view.images_DamageCensus_All.empty());
    EXPECT_TRUE(content()->children().empty());
}

// Goes through the scene's own buttons and not the methods, which checks that each button is
// connected and passes its own index.
TEST_F(CensusWindowTest, ButtonsDriveTheWindow) {
    // Several nodes may share a name, and the index picks one in the order the scene finds them. A
    // failed ASSERT leaves only this lambda, not the test.
    const auto click = [&](const char* name, std::size_t index) {
        const std::vector<platform::Node*> nodes = t.scene().findAll(name);
        ASSERT_GT(nodes.size(), index) << name;
        nodes[index]->as<platform::Button>()->click();
    };
    click("btn_show_DamageCensus", 0);
    EXPECT_TRUE(t->view.image_DamageCensus->visible);
    click("btn_CensusUE", 1);
    EXPECT_EQ(t->DamageCensus_isShowingWho, 1);
    click("btn_Census012", 2);
    // The enemy's side and the third tab were chosen by two separate clicks, and both choices must
    // hold.
    EXPECT_EQ(rowTexts(), (std::vector<std::string>{"毒刃|施加中毒 6"}));
    click("btn_CloseDamageCensus", 0);
    EXPECT_FALSE(t->view.image_DamageCensus->visible);
}

}  // namespace
