// Skills built at a level (items, bosses and saves build them so) keep the level-1 text until setInfo()
// rebuilds it for the level, when the skill is shown.

#include <gtest/gtest.h>

#include <vector>

#include "skills/factory.h"

namespace {

TEST(LevelConstructors, KeepTheLevelOneTextUntilItIsRebuilt) {
    struct Case {
        const char* name;
        int lv;
        const char* ctorText;
        const char* textLv;
    };
    const std::vector<Case> cases = {
        {"神圣祝福", 7, "战斗开始时，提升10%最大生命值、攻击力、暴击和闪避",
         "战斗开始时，提升70%最大生命值、攻击力、暴击和闪避"},
        {"攻击增加", 7, "战斗开始时，提升1点攻击力", "战斗开始时，提升7点攻击力"},
        {"追风", 7, "战斗开始时，提升1%攻速", "战斗开始时，提升7%攻速"},
        {"迅攻", 7, "战斗开始时，你每有5点闪避，就获得1点暴击", "战斗开始时，你每有5点闪避，就获得7点暴击"},
        {"腾云", 7, "你踏于云端，难于捉摸。你的闪避增加1点，对手的攻速降低2%",
         "你踏于云端，难于捉摸。你的闪避增加7点，对手的攻速降低14%"},
        {"魔能", 11, "你技能造成的伤害+1（不包括毒伤害）", "你技能造成的伤害+11（不包括毒伤害）"},
        {"抗毒", 12, "减少1点受到的毒伤害", "减少12点受到的毒伤害"},
        {"防暴", 3, "减少3点受到的暴击伤害", "减少9点受到的暴击伤害"},
        {"抗攻", 60, "受到普通攻击时50%概率减少1%+1点伤害", "受到普通攻击时50%概率减少50%+50点伤害"},
        {"抗暴", 20, "减少5%受到的暴击伤害", "减少75%受到的暴击伤害"},
        {"怒意", 2, "造成的攻击伤害提升5点，但是受到的攻击伤害也提升2点",
         "造成的攻击伤害提升10点，但是受到的攻击伤害也提升4点"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SkillPtr skill = makeSkill(c.name, c.lv);
        ASSERT_NE(skill, nullptr);
        EXPECT_EQ(skill->Info, c.ctorText);
        skill->setInfo();
        EXPECT_EQ(skill->Info, c.textLv);
    }
}

}  // namespace
