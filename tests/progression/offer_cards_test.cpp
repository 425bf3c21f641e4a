// The offer cards: each shows its skill's name and trigger category, and a legendary offer its gold
// border.

#include <gtest/gtest.h>

#include "skills/factory.h"
#include "support/test_game.h"

// Fills the three offers by hand, two ordinary skills and a clone from the legend pool, so that
// the gold border has to appear on the third card alone.
TEST(OfferCards, NameCategoryAndLegendaryBorder) {
    TestGame t;
    t.start();
    t->FirstSet_AllLearnSkill_Legend();
    ASSERT_FALSE(t->allLearnSkill_Legend.empty());
    const SkillPtr legend = t->allLearnSkill_Legend.front()->Clone();
    t->tLearnSkills = {makeSkill("回血", 1), makeSkill("生命提升", 1), legend};
    t->show_OfferCards();
    for (std::size_t i = 0; i < 3; ++i) {
        ASSERT_TRUE(t->view.text_LearnSkill_Name[i] && t->view.text_LearnSkill_Tag[i] &&
                    t->view.image_LearnSkill_Legend[i]);
        EXPECT_EQ(t->view.text_LearnSkill_Name[i]->text, t->tLearnSkills[i]->Name);
        EXPECT_FALSE(t->view.text_LearnSkill_Tag[i]->text.empty());
    }
    EXPECT_EQ(t->view.text_LearnSkill_Tag[0]->text, "持续");
    EXPECT_EQ(t->view.text_LearnSkill_Tag[1]->text, "学习时");
    EXPECT_FALSE(t->view.image_LearnSkill_Legend[0]->visible);
    EXPECT_FALSE(t->view.image_LearnSkill_Legend[1]->visible);
    EXPECT_TRUE(t->view.image_LearnSkill_Legend[2]->visible);

    // The third card's border was visible a moment ago, so this shows that drawing cards for null
    // offers clears the old name and hides the border instead of leaving the previous state on
    // screen.
    t->tLearnSkills = {nullptr, nullptr, nullptr};
    t->show_OfferCards();
    EXPECT_EQ(t->view.text_LearnSkill_Name[0]->text, "");
    EXPECT_FALSE(t->view.image_LearnSkill_Legend[2]->visible);
}
