// Fight presentation: widget binding, bars and texts, floating texts and bursts on the cosmetic stream,
// news banner lifetimes, and the skill-list window.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/tween.h"
#include "skills/factory.h"
#include "support/duel_test.h"
#include "support/sprites.h"

namespace {

// Nodes named `name` directly under `parent` that are shown and not marked for destroy.
std::vector<platform::Node*> liveChildren(platform::Node& parent, const std::string& name) {
    std::vector<platform::Node*> found;
    for (const auto& child : parent.children()) {
        // A node marked for destroy can stay in its parent's list until a later frame, so counting
        // children without this test would include banners that are already gone. The pointers
        // returned are owned by the parent and must not be used once it drops them.
        if (child->name == name && child->visible && !child->pendingDestroy()) found.push_back(child.get());
    }
    return found;
}

// A child that is absent or is not a label gives "<missing>", so the comparison fails with a
// readable value where a null pointer would end the whole run. The node itself must not be null.
std::string childText(platform::Node* node, const char* child) {
    platform::Node* n = node->find(child);
    return n && n->as<platform::Label>() ? n->as<platform::Label>()->text : "<missing>";
}

class PresentationTest : public DuelTest {
protected:
    platform::Node& fightCanvas() { return *t->view.image_Fight; }
};

TEST_F(PresentationTest, EveryFightWidgetIsBoundPlayerFirst) {
    for (int side = 0; side < 2; ++side) {
        ASSERT_NE(t->view.slider_Hp[side], nullptr);
        ASSERT_NE(t->view.slider_Energy[side], nullptr);
        ASSERT_NE(t->view.text_Hp[side], nullptr);
        ASSERT_NE(t->view.image_ManPortrait[side], nullptr);
    }
    // Index 0 is the player and 1 the enemy in each pair. Since y grows upwards, the signs place
    // the player's bar in the lower half of the canvas and the enemy's in the upper half; swapped
    // bindings would fail here.
    EXPECT_LT(t->view.slider_Hp[0]->node()->canvasPosition().y, 0.0f);
    EXPECT_GT(t->view.slider_Hp[1]->node()->canvasPosition().y, 0.0f);
    EXPECT_EQ(t->view.image_ManPortrait[0]->node()->canvasPosition(), C_Fight::Vector2_Man[0]);
    EXPECT_EQ(t->view.image_ManPortrait[1]->node()->canvasPosition(), C_Fight::Vector2_Man[1]);
    EXPECT_EQ(t->view.slider_Energy[0]->maxValue, 1000.0f);
    for (int i = 0; i < 4; ++i) {
        EXPECT_NE(t->view.text_Buffs_U[i], nullptr);
        EXPECT_NE(t->view.text_Buffs_E[i], nullptr);
        EXPECT_NE(t->view.text_ShuXings_U[i], nullptr);
        EXPECT_NE(t->view.text_ShuXings_E[i], nullptr);
    }
    // The floating-text prefabs are indexed by DamKind, one for each of Attack, Big, Skill, Poison
    // and Heal. The five stat labels belong to the skill-list window.
    for (int i = 0; i < 5; ++i) {
        EXPECT_NE(t->view.pf_InManFlyTMP[i], nullptr);
        EXPECT_NE(t->view.text_ManShuXing[i], nullptr);
    }
    for (platform::Node* node :
         {t->view.btn_StartFight, t->view.btn_ShowManAllSkill, t->view.btn_GiveUp, t->view.btn_Help,
          t->view.btn_Setting_inFight, t->view.btn_show_DamageCensus, t->view.pf_DamBoom,
          t->view.pf_image_News, t->view.pf_Attack, t->view.pf_Image_ManSkillInfo, t->view.pf_OneDamageCensus,
          t->view.image_ManAllSkill, t->view.image_DamageCensus, t->view.btn_CensusUE[0],
          t->view.btn_CensusUE[1], t->view.btn_Census012[0], t->view.btn_Census012[1],
          t->view.btn_Census012[2]}) {
        EXPECT_NE(node, nullptr);
    }
    EXPECT_NE(t->view.text_GuanQia, nullptr);
    EXPECT_NE(t->view.text_FightTime, nullptr);
    EXPECT_NE(t->view.content_ManAllSkill, nullptr);
    EXPECT_NE(t->view.text_ManSkillInfo, nullptr);
    EXPECT_NE(t->view.content_DamageCensus, nullptr);
    // Both windows are bound while hidden, so their widgets must be found even though they are not
    // on show.
    EXPECT_FALSE(t->view.image_ManAllSkill->visible);
    EXPECT_FALSE(t->view.image_DamageCensus->visible);
}

TEST_F(PresentationTest, BarsCountersAndStatTextsFollowTheSide) {
    // The values differ from one another, so a number written to the wrong widget cannot pass by
    // chance.
    e->Hp = 850;
    e->HpMax = 900;
    e->Energy = 420;
    e->Buffs[asInt(BuffSlot::Wound)] = 7;
    t->show_Hp(e);
    t->show_Energy(e);
    t->show_Buffs(e, BuffSlot::Wound);
    t->show_ShuXings(e, 3, "120%");
    // Life and energy numbers reach their labels when the scene is read.
    t.scene().settle();
    EXPECT_EQ(t->view.text_Hp[1]->text, "850 / 900");
    EXPECT_EQ(t->view.slider_Hp[1]->value(), 850.0f);
    EXPECT_EQ(t->view.slider_Energy[1]->value(), 420.0f);
    EXPECT_EQ(t->view.text_Buffs_E[3]->text, "7");
    EXPECT_EQ(t->view.text_ShuXings_E[3]->text, "120%");
    // The same indexes on the player's side must be untouched: a lookup that ignored the fighter's
    // side would still satisfy the checks above.
    EXPECT_NE(t->view.text_Buffs_U[3]->text, "7");
    EXPECT_NE(t->view.text_ShuXings_U[3]->text, "120%");
}

TEST_F(PresentationTest, OtherSidesAndMissingWidgetsAreIgnored) {
    auto stray = makeHandle<BaseMan>();
    // Where picks the widget of a side and only 0 and 1 have one, so 2 would index past the end of
    // the pairs. The life of 1 is a marker: if it were drawn anywhere, a label would read "1 /
    // 900".
    stray->Where = 2;
    stray->Hp = 1;
    t->show_Hp(stray);
    t->show_Buffs(stray, BuffSlot::Armour);
    t->show_ShuXings(stray, 0, "x");
    // Valid fighters with bad indexes come next: 4 is one past the last of the four counters, -1
    // lies before the first stat, and 7 is beyond the five text prefabs.
    t->show_Buffs(p, static_cast<BuffSlot>(4));
    t->show_ShuXings(p, -1, "x");
    t->show_TMP_InMan(stray, "-5", false, DamKind::Attack);
    t->show_TMP_InMan(p, "-5", false, static_cast<DamKind>(7));
    t->show_DamBoom_InMan(stray, true);
    t.scene().settle();
    EXPECT_NE(t->view.text_Hp[0]->text, "1 / 900");
    EXPECT_NE(t->view.text_Hp[1]->text, "1 / 900");
    EXPECT_TRUE(shownSprites(t->hitSprites, C_Fight::kNumbers).empty());
    EXPECT_TRUE(shownSprites(t->hitSprites, C_Fight::kBursts).empty());

    // From here on the widgets themselves are taken away. Each call below has to check its pointer
    // before use, as a fight without a screen runs through the same methods.
    t->view.slider_Hp = {};
    t->view.text_Hp = {};
    t->view.slider_Energy = {};
    t->view.text_Buffs_U = {};
    t->view.text_ShuXings_U = {};
    t->view.text_GuanQia = nullptr;
    t->view.pf_InManFlyTMP = {};
    t->view.pf_DamBoom = nullptr;
    t->view.pf_image_News = nullptr;
    t->view.image_ManAllSkill = nullptr;
    t->view.content_ManAllSkill = nullptr;
    t->view.text_ManSkillInfo = nullptr;
    t->view.text_ManShuXing = {};
    t->show_Hp(p);
    t->show_Energy(p);
    t->show_Buffs(p, BuffSlot::Armour);
    t->show_ShuXings(p, 0, "9");
    t->show_GuanQia();
    t->show_TMP_InMan(p, "-5", true, DamKind::Big);
    t->show_DamBoom_InMan(p, false);
    t->show_News("无横幅");
    // Clicked twice so that both the opening and the closing of the list run without a window.
    t->click_show_ManAllSkill();
    t->click_show_ManAllSkill();
    t.frames(2);
    // The log does not depend on the banner prefab: news is recorded even when nothing can be
    // drawn.
    EXPECT_EQ(t->newsLog.back(), "无横幅");
}

TEST_F(PresentationTest, LineUpProgressPerWorld) {
    struct Case {
        int world, map, enemyLv;
        std::string expected;
    };
    // The first number of a row is the length of its line-up, the part after the slash. Every
    // length is different, so the text shows which row was read.
    t->tEnemySet_All = {{30, 0, 0, 0, 0}, {45, 0, 0, 0, 0}};
    t->tEnemySet_All_OtherWorld = {{200, 0, 0, 0, 0}, {61, 0, 0, 0, 0}};
    // World 0 picks its row in tEnemySet_All by map, while worlds 1 and 2 use rows 0 and 1 of the
    // other table: {2, 0, 0} reads the second row and gives "1/61". Map 11 has no row and must
    // give a length of 0 without reading past the end.
    const std::vector<Case> cases = {
        {0, 0, 0, "1/30"}, {0, 1, 9, "10/45"}, {1, 0, 4, "5/200"}, {2, 0, 0, "1/61"}, {0, 11, 0, "1/0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        t->whichWorld = c.world;
        t->tMap_Select = c.map;
        t->EnemyLv = c.enemyLv;
        t->show_GuanQia();
        EXPECT_EQ(t->view.text_GuanQia->text, c.expected);
    }
    // Rows not loaded yet.
    t->tEnemySet_All_OtherWorld.clear();
    t->whichWorld = 2;
    t->EnemyLv = 0;
    t->show_GuanQia();
    EXPECT_EQ(t->view.text_GuanQia->text, "1/0");
}

TEST_F(PresentationTest, FloatingTextsGrowRiseAndVanishOnTheCosmeticStream) {
    struct Case {
        DamKind kind;
        bool isCrt;
        float finalScale;
    };
    // A critical hit enlarges an ordinary attack from 1.0 to 1.4, but a big attack keeps its 1.7
    // either way, so the two factors do not multiply.
    const std::vector<Case> cases = {{DamKind::Attack, false, 1.0f}, {DamKind::Attack, true, 1.4f},
                                     {DamKind::Big, false, 1.7f},    {DamKind::Skill, false, 1.0f},
                                     {DamKind::Poison, false, 1.3f}, {DamKind::Heal, false, 1.0f},
                                     {DamKind::Big, true, 1.7f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << asInt(c.kind) << " crit " << c.isCrt);
        t.random().clear();
        // One value is queued on the gameplay stream and must still be there afterwards. If the
        // scatter of a text took it, drawing the screen would shift the later draws of the fight
        // and change its outcome.
        t.random().pushInt(55);
        const std::string name = "pf_InManFlyTMP" + std::to_string(asInt(c.kind));
        t->show_TMP_InMan(e, "-42", c.isCrt, c.kind);
        EXPECT_EQ(t.random().pending(), 1u) << "a gameplay draw was used";
        t.scene().settle();
        const std::vector<platform::Node*> texts = shownSprites(t->hitSprites, C_Fight::kNumbers);
        ASSERT_EQ(texts.size(), 1u);
        platform::Node* text = texts[0];
        EXPECT_EQ(text->name, name);
        const auto* label = text->as<platform::Label>();
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->text, "-42");
        EXPECT_EQ(label->fontSize, t->view.pf_InManFlyTMP[asInt(c.kind)]->as<platform::Label>()->fontSize);
        // The critical colour replaces that of the prefab, whatever the kind of damage.
        EXPECT_EQ(label->color, c.isCrt
                                    ? platform::Color::rgb255(242, 193, 78)
                                    : t->view.pf_InManFlyTMP[asInt(c.kind)]->as<platform::Label>()->color);
        const platform::Vec2 start = text->position;
        // The start is scattered around the enemy's portrait, by up to 80 across and 65 up or
        // down, so only a range can be checked. The rise is measured from the actual start for the
        // same reason.
        EXPECT_LE(std::abs(start.x - C_Fight::Vector2_Man[1].x), 80.0f);
        EXPECT_LE(std::abs(start.y - C_Fight::Vector2_Man[1].y), 65.0f);
        EXPECT_EQ(text->scale.x, 1.0f);
        EXPECT_EQ(text->tint.a, 1.0f);
        // At 0.8 s the text has its final size, has risen by more than 20 and is over half faded.
        // It is gone by 1.1 s, which also leaves the layer empty for the next case.
        t.seconds(0.8);
        EXPECT_NEAR(text->scale.x, c.finalScale, 1e-4);
        EXPECT_GT(text->position.y, start.y + 20.0f);
        EXPECT_LT(text->tint.a, 0.5f);
        t.seconds(0.3);
        EXPECT_TRUE(shownSprites(t->hitSprites, C_Fight::kNumbers).empty());
    }
}

// Each side shows its newest numbers, the others keep theirs; a blocked hit is grey.
TEST_F(PresentationTest, ASideShowsItsNewestNumbers) {
    // Twelve numbers on one side are more than it shows: 0 to 3 give way and the newest eight, 4
    // to 11, remain in order. The player's number comes last and pushes out none of them, because
    // the limit is counted per side.
    for (int i = 0; i < 12; ++i)
        t->show_TMP_InMan(e, std::to_string(i), false, DamKind::Attack);
    t->show_TMP_InMan(p, "0!", false, DamKind::Attack);
    t.frames(1);
    std::vector<std::string> shown;
    for (platform::Node* node : shownSprites(t->hitSprites, C_Fight::kNumbers))
        shown.push_back(node->as<platform::Label>()->text);
    EXPECT_EQ(shown, (std::vector<std::string>{"4", "5", "6", "7", "8", "9", "10", "11", "0!"}));
    EXPECT_EQ(shownSprites(t->hitSprites, C_Fight::kNumbers).back()->as<platform::Label>()->color,
              platform::Color::rgb255(154, 160, 180));
}

TEST_F(PresentationTest, BurstsGrowFromAThirdUnderTheNumbersAndPlayTheirSound) {
    for (bool ifBig : {false, true}) {
        SCOPED_TRACE(ifBig);
        t.random().clear();
        t.random().pushInt(3);
        t->show_DamBoom_InMan(p, ifBig);
        // The number is shown after the burst, and later it serves to find the group that holds
        // the numbers. That group must lie above the bursts because of its place in the layer.
        t->show_TMP_InMan(p, "-1", false, DamKind::Attack);
        EXPECT_EQ(t.random().pending(), 1u) << "a gameplay draw was used";
        t.scene().settle();
        const std::vector<platform::Node*> booms = shownSprites(t->hitSprites, C_Fight::kBursts);
        ASSERT_EQ(booms.size(), 1u);
        platform::Node* boom = booms[0];
        EXPECT_EQ(boom->name, "pf_DamBoom");
        EXPECT_FLOAT_EQ(boom->scale.x, 0.3f);
        EXPECT_LE(std::abs(boom->position.x - C_Fight::Vector2_Man[0].x), 65.0f);
        EXPECT_LE(std::abs(boom->position.y - C_Fight::Vector2_Man[0].y), 65.0f);
        // The numbers are drawn over the bursts, and the layer over the rest of the fight.
        const platform::Node* layer = t->hitSprites.node();
        ASSERT_EQ(layer->parent(), &fightCanvas());
        // Later children are drawn over earlier ones, so the layer has to be the last child of the
        // canvas to cover the portraits and bars.
        EXPECT_EQ(fightCanvas().children().back().get(), layer);
        const platform::Node* bursts = boom->parent();
        const platform::Node* numbers = shownSprites(t->hitSprites, C_Fight::kNumbers).at(0)->parent();
        // Gives the index of a group among the children of the layer, or the number of children if
        // it is not there.
        const auto place = [layer](const platform::Node* group) {
            for (std::size_t i = 0; i < layer->children().size(); ++i) {
                if (layer->children()[i].get() == group) return i;
            }
            return layer->children().size();
        };
        EXPECT_LT(place(bursts), place(numbers));
        const platform::Sound* sound = t->hitSprites.voiceOf(C_Fight::kBursts, 0);
        ASSERT_NE(sound, nullptr);
        EXPECT_TRUE(sound->playing());
        EXPECT_GE(sound->pitch(), 0.8f);
        EXPECT_LE(sound->pitch(), 1.2f);
        // The burst is measured shortly before its end: by 0.45 s a big one has grown past full
        // size and a small one past half. Another 0.1 s later it has vanished.
        t.seconds(0.45);
        EXPECT_GT(boom->scale.x, ifBig ? 1.0f : 0.5f);
        t.seconds(0.1);
        EXPECT_TRUE(shownSprites(t->hitSprites, C_Fight::kBursts).empty());
        EXPECT_FALSE(sound->playing()) << "a burst's sound ends with it";
        // The number shown with the burst outlives it, so the wait lets it expire before the
        // second pass looks for its own.
        t.seconds(1.0);
    }
}

// A banner lives 0.1 s per character (not per byte) plus 1.5 s.
TEST_F(PresentationTest, NewsBannerLifetimeCountsCharacters) {
    struct Case {
        std::string text;
        int framesAlive;
    };
    // At 60 frames a second, 30 characters last 30 * 0.1 + 1.5 = 4.5 s, or 270 frames, and 5
    // characters last 2 s, or 120 frames. Counted in UTF-8 bytes, the first text would be 90 long
    // and stay for 10.5 s.
    const std::vector<Case> cases = {
        {"一二三四五六七八九十一二三四五六七八九十一二三四五六七八九十", 270},
        {"再接再厉!", 120},
    };
    // Emptied first because the whole log is compared at the end, and news from setting up the
    // fight would be in it.
    t->newsLog.clear();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        t->show_News(c.text);
        const std::vector<platform::Node*> banners = liveChildren(t.scene().root(), "pf_image_News");
        ASSERT_EQ(banners.size(), 1u);
        EXPECT_EQ(childText(banners[0], "text_News"), c.text);
        EXPECT_FLOAT_EQ(banners[0]->scale.x, 0.3f);
        // The banner must still stand after its full count of frames and be gone one frame later,
        // which fixes its lifetime to the frame.
        t.frames(c.framesAlive);
        ASSERT_EQ(liveChildren(t.scene().root(), "pf_image_News").size(), 1u);
        EXPECT_FLOAT_EQ(banners[0]->scale.x, 1.0f);
        t.frames(1);
        EXPECT_TRUE(liveChildren(t.scene().root(), "pf_image_News").empty());
    }
    EXPECT_EQ(t->newsLog, (std::vector<std::string>{cases[0].text, cases[1].text}));
}

TEST_F(PresentationTest, BannersDoNotQueue) {
    t->show_News("一");
    t->show_News("二");
    // No frame has passed since the calls, so the second banner appears at once beside the first
    // and does not wait for it to end.
    EXPECT_EQ(liveChildren(t.scene().root(), "pf_image_News").size(), 2u);
}

class SkillListTest : public PresentationTest {
protected:
    // A skill filled in by hand rather than by the factory, so a test can choose any name, level
    // and cap. It has no description, so tests of the details text need a real skill.
    SkillPtr plain(const std::string& name, int lv, int maxLv) {
        auto skill = makeHandle<BaseSkill>();
        skill->Name = name;
        skill->Lv = lv;
        skill->MaxLv = maxLv;
        return skill;
    }
};

TEST_F(SkillListTest, ContentHeightCountsStartedRowsOfFour) {
    struct Case {
        int skills;
        float height;
    };
    // The height is 30 plus 120 for each started row of four: 8 skills fill two rows and give 270,
    // while a ninth starts a third and gives 390.
    for (const Case& c : std::vector<Case>{{0, 30}, {1, 150}, {4, 150}, {8, 270}, {9, 390}, {12, 390}}) {
        SCOPED_TRACE(c.skills);
        p->Skills.clear();
        for (int i = 0; i < c.skills; ++i)
            p->Skills.push_back(plain("技能" + std::to_string(i), 1, 999));
        // Takes away the rows of the previous case, so that the number of rows checked below
        // belongs to this one alone.
        t->cleanManAllSkill();
        t->show_ManAllSkill(p);
        EXPECT_EQ(t->view.content_ManAllSkill->contentSize, (platform::Vec2{550, c.height}));
        EXPECT_EQ(t->view.images_ManAllSkillInfo.size(), static_cast<std::size_t>(c.skills));
    }
}

TEST_F(SkillListTest, RowsShowNameAndLevelWithARealCap) {
    // A MaxLv of 999 stands for no cap and is left out of the text, while 998, just below it, is
    // shown like any other cap.
    p->Skills = {plain("甲", 3, 5), plain("乙", 3, 999), plain("丙", 3, 998)};
    t->show_ManAllSkill(p);
    ASSERT_EQ(t->view.images_ManAllSkillInfo.size(), 3u);
    const std::vector<std::string> levels = {"Lv 3/5", "Lv 3", "Lv 3/998"};
    for (std::size_t i = 0; i < levels.size(); ++i) {
        platform::Node* row = t->view.images_ManAllSkillInfo[i];
        EXPECT_EQ(row->parent(), t->view.content_ManAllSkill->node());
        EXPECT_EQ(childText(row, "text_Name"), p->Skills[i]->Name);
        EXPECT_EQ(childText(row, "text_Lv"), levels[i]);
    }
}

TEST_F(SkillListTest, StatsAndDetailsOfTheFighter) {
    p->HpMax = 1234;
    p->Power = 21;
    p->Attack_CD = 130;
    p->Crt = 12;
    p->Evd = 8;
    SkillPtr skill = makeSkill("攻击提升");
    ASSERT_NE(skill, nullptr);
    skill->Lv = 2;
    p->Skills = {skill};
    t->show_ManAllSkill(p);
    std::vector<std::string> stats;
    for (platform::Label* label : t->view.text_ManShuXing)
        stats.push_back(label->text);
    // The labels follow the order HpMax, Power, Attack_CD, Crt, Evd, and only the attack interval
    // carries a percent sign.
    EXPECT_EQ(stats, (std::vector<std::string>{"1234", "21", "130%", "12", "8"}));
    t->view.images_ManAllSkillInfo[0]->as<platform::Button>()->click();
    EXPECT_EQ(t->view.text_ManSkillInfo->text, "提升6点攻击力");
}

TEST_F(SkillListTest, ButtonTogglesTheWindow) {
    // The button takes no fighter as an argument and lists tFighter[0], so the skills are given to
    // that one.
    t->tFighter[0]->Skills = {plain("甲", 1, 999), plain("乙", 2, 999)};
    platform::Button* button = t->view.btn_ShowManAllSkill->as<platform::Button>();
    button->click();
    EXPECT_TRUE(t->ifShowingManAllSkill);
    EXPECT_TRUE(t->view.image_ManAllSkill->visible);
    EXPECT_EQ(t->view.images_ManAllSkillInfo.size(), 2u);
    // Stands in for details left by an earlier click, so that the check after closing proves the
    // hint was put back and not merely never changed.
    t->view.text_ManSkillInfo->text = "详情";
    button->click();
    EXPECT_FALSE(t->ifShowingManAllSkill);
    EXPECT_FALSE(t->view.image_ManAllSkill->visible);
    EXPECT_TRUE(t->view.images_ManAllSkillInfo.empty());
    EXPECT_EQ(t->view.text_ManSkillInfo->text, "可以点击一个来查看详情");
    // Closing empties images_ManAllSkillInfo at once, but the row nodes leave the tree only with
    // the next frame, so one has to pass before the children are counted.
    t.frames(1);
    EXPECT_TRUE(t->view.content_ManAllSkill->node()->children().empty());
}

}  // namespace
