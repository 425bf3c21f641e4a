// The fight screen: both fighters (the player at the bottom, the enemy at the top) with their bars,
// status counters and stat texts, the line-up progress, the fight clock and the between-fight buttons;
// the statistics window and the skill-list window; and the templates the fight spawns.
// Index: palette; one side of the fight; the screen; the statistics window; the skill-list window;
// templates; button bindings.

#include <array>
#include <memory>
#include <string>

#include "core/c_fight.h"
#include "scene/game_scene.h"
#include "scene/palette.h"
#include "scene/scene_builder.h"

using platform::Color;
using platform::Node;
using platform::Vec2;

namespace {

const Color kBattleBack = Color::rgb255(44, 48, 66);
const Color kCaption = Color::rgb255(170, 176, 196);
const Color kValue = Color::rgb255(250, 250, 250);
const Color kAccent = Color::rgb255(236, 138, 121);
const Color kButton = Color::rgb255(246, 239, 224);
const Color kCard = Color::rgb255(255, 252, 245);
const Color kCardText = Color::rgb255(60, 45, 30);
const Color kDim{0.0f, 0.0f, 0.0f, 0.6f};

// One fighter's block around its centre: portrait, hit-point and energy bars on the side away from the
// middle, status counters on the left and stat texts on the right. `outward` is -1 for the player, +1 for
// the enemy; the widget names end in U (player) or E (enemy).
void buildSide(Node& screen, Vec2 centre, float outward, const char* suffix, Color portraitColor,
               Color hpFill) {
    scene::addPanel(screen, "image_ManPortrait", centre, {200, 200}, portraitColor);

    const auto bar = [&](const char* name, float dy, Vec2 size, float max, float value, Color fill) {
        Node* node = screen.addChild(name);
        node->position = {centre.x, centre.y + outward * dy};
        auto slider = std::make_unique<platform::Slider>();
        slider->size = size;
        slider->interactable = false;
        slider->fill = fill;
        slider->setMaxValue(max);
        slider->setValue(value);
        node->setWidget(std::move(slider));
    };
    bar("slider_Hp", 135, {460, 30}, 900, 900, hpFill);
    scene::addLabel(screen, "text_Hp", "900 / 900", {centre.x, centre.y + outward * 135}, {460, 30}, 22,
                    kValue);
    bar("slider_Energy", 168, {460, 14}, 1000, 0, Color::rgb255(250, 200, 60));

    static constexpr std::array<const char*, 4> kBuffCaptions{"护甲", "中毒", "圣盾", "重伤"};
    static constexpr std::array<const char*, 4> kStatCaptions{"攻击", "暴击", "闪避", "攻速"};
    const std::string buffs = std::string("text_Buffs_") + suffix;
    const std::string stats = std::string("text_ShuXings_") + suffix;
    for (int i = 0; i < 4; ++i) {
        const float y = centre.y + 75.0f - 50.0f * static_cast<float>(i);
        scene::addLabel(screen, "text_BuffCaption", kBuffCaptions[i], {-300, y}, {80, 40}, 24, kCaption);
        scene::addLabel(screen, buffs, "0", {-220, y}, {80, 40}, 28, kValue, platform::Align::Left);
        scene::addLabel(screen, "text_StatCaption", kStatCaptions[i], {215, y}, {80, 40}, 24, kCaption);
        scene::addLabel(screen, stats, "0", {300, y}, {100, 40}, 28, kValue, platform::Align::Left);
    }
}

// The last fight's code on the statistics window's bottom row, on both sides of the close button: the
// caption and the code's ends on the left, the copy button on the right. Hidden while there is no code.
void buildFightCodeRow(Node& card) {
    Node* row = card.addChild("node_FightCode");
    row->position = {0, -410};
    row->visible = false;
    scene::addLabel(*row, "text_FightCode_Caption", "复盘码", {-200, 18}, {170, 32}, 22,
                    scene::palette::kMuted, platform::Align::Left);
    scene::addLabel(*row, "text_FightCode", "", {-200, -16}, {170, 32}, 22, kCardText, platform::Align::Left);
    scene::addButton(*row, "btn_CopyFightCode", "复制", {205, 0}, {150, 72}, scene::palette::kSlate, 30,
                     scene::palette::kPaper);
}

void buildCensusWindow(Node& root) {
    Node* window = scene::addPanel(root, "image_DamageCensus", {0, 0}, {720, 1280}, kDim);
    window->visible = false;
    Node* card = scene::addPanel(*window, "image_DamageCensus_Card", {0, 0}, {600, 960}, kCard);
    scene::addLabel(*card, "text_DamageCensus_Title", "战斗统计", {0, 420}, {540, 60}, 40, kCardText);
    scene::addButton(*card, "btn_CensusUE", "我方", {-130, 340}, {220, 64}, platform::kWhite, 30);
    scene::addButton(*card, "btn_CensusUE", "敌方", {130, 340}, {220, 64}, platform::kWhite, 30);
    static constexpr std::array<const char*, 3> kTabs{"伤害", "治疗", "其他"};
    for (int i = 0; i < 3; ++i) {
        scene::addButton(*card, "btn_Census012", kTabs[i], {-180.0f + 180.0f * static_cast<float>(i), 260},
                         {160, 60}, platform::kWhite, 28);
    }
    Node* content = card->addChild("content_DamageCensus");
    content->position = {0, -60};
    auto scroll = std::make_unique<platform::ScrollContent>();
    scroll->size = {460, 560};
    content->setWidget(std::move(scroll));
    buildFightCodeRow(*card);
    scene::addButton(*card, "btn_CloseDamageCensus", "关闭", {0, -410}, {220, 72}, kAccent, 32);
}

void buildSkillListWindow(Node& root) {
    Node* window = scene::addPanel(root, "image_ManAllSkill", {0, 0}, {720, 1280}, kDim);
    window->visible = false;
    Node* card = scene::addPanel(*window, "image_ManAllSkill_Card", {0, 0}, {640, 1040}, kCard);
    scene::addLabel(*card, "text_ManAllSkill_Title", "技能列表", {0, 470}, {560, 60}, 40, kCardText);
    static constexpr std::array<const char*, 5> kStats{"生命", "攻击", "攻速", "暴击", "闪避"};
    for (int i = 0; i < 5; ++i) {
        const float x = -240.0f + 120.0f * static_cast<float>(i);
        scene::addLabel(*card, "text_ManShuXing_Caption", kStats[i], {x, 400}, {110, 36}, 24,
                        Color::rgb255(130, 115, 95));
        scene::addLabel(*card, "text_ManShuXing", "0", {x, 360}, {110, 40}, 28, kCardText);
    }
    Node* content = card->addChild("content_ManAllSkill");
    content->position = {0, 20};
    auto scroll = std::make_unique<platform::ScrollContent>();
    scroll->size = {560, 620};
    content->setWidget(std::move(scroll));
    scene::addLabel(*card, "text_ManSkillInfo", "可以点击一个来查看详情", {0, -365}, {560, 120}, 26,
                    kCardText);
    scene::addButton(*card, "btn_CloseManAllSkill", "关闭", {0, -475}, {220, 72}, kAccent, 32);
}

// A detached node with one Image, the root of a template.
std::unique_ptr<Node> imageTemplate(const std::string& name, Vec2 size, Color color) {
    auto node = std::make_unique<Node>(name);
    auto image = std::make_unique<platform::Image>();
    image->size = size;
    image->color = color;
    node->setWidget(std::move(image));
    return node;
}

void addSound(Node& parent, platform::Audio& audio, const std::string& clip) {
    parent.addChild("sound")->setWidget(std::make_unique<platform::Sound>(audio, clip));
}

void addTemplates(platform::Scene& scene, platform::Audio& audio) {
    auto attack = imageTemplate("pf_Attack", {36, 36}, Color::rgb255(255, 240, 180));
    addSound(*attack, audio, "sfx_attack");
    scene.addTemplate(std::move(attack));

    // Floating texts by kind: normal attack, big attack, skill damage, poison, healing.
    struct FlyText {
        Color color;
        float fontSize;
    };
    static const std::array<FlyText, 5> kFlyTexts{{{Color::rgb255(245, 245, 245), 40},
                                                   {Color::rgb255(255, 150, 40), 48},
                                                   {Color::rgb255(190, 120, 255), 40},
                                                   {Color::rgb255(90, 200, 90), 40},
                                                   {Color::rgb255(170, 255, 170), 40}}};
    for (std::size_t i = 0; i < kFlyTexts.size(); ++i) {
        auto text = std::make_unique<Node>("pf_InManFlyTMP" + std::to_string(i));
        auto label = std::make_unique<platform::Label>();
        label->size = {260, 70};
        label->fontSize = kFlyTexts[i].fontSize;
        label->color = kFlyTexts[i].color;
        text->setWidget(std::move(label));
        scene.addTemplate(std::move(text));
    }

    auto boom = imageTemplate("pf_DamBoom", {110, 110}, Color::rgb255(255, 210, 90, 220));
    addSound(*boom, audio, "sfx_dam_boom");
    scene.addTemplate(std::move(boom));

    auto news = imageTemplate("pf_image_News", {620, 200}, Color::rgb255(30, 30, 40, 225));
    news->keepOnTop = true;
    scene::addLabel(*news, "text_News", "", {0, 0}, {600, 190}, 32, kValue);
    scene.addTemplate(std::move(news));

    auto skillRow = std::make_unique<Node>("pf_Image_ManSkillInfo");
    auto button = std::make_unique<platform::Button>();
    button->size = {126, 100};
    button->color = Color::rgb255(255, 236, 200);
    skillRow->setWidget(std::move(button));
    scene::addLabel(*skillRow, "text_Name", "", {0, 18}, {120, 40}, 24, kCardText);
    scene::addLabel(*skillRow, "text_Lv", "", {0, -24}, {120, 36}, 22, Color::rgb255(130, 115, 95));
    scene.addTemplate(std::move(skillRow));

    auto censusRow = imageTemplate("pf_OneDamageCensus", {420, 50}, Color::rgb255(240, 232, 215));
    scene::addLabel(*censusRow, "text_Name", "", {-100, 0}, {200, 50}, 26, kCardText, platform::Align::Left);
    scene::addLabel(*censusRow, "text_Number", "", {100, 0}, {200, 50}, 26, kCardText,
                    platform::Align::Right);
    scene.addTemplate(std::move(censusRow));
}

}  // namespace

void buildFightScreen(platform::Scene& scene, platform::Audio& audio) {
    Node* screen = scene::addPanel(scene.root(), "image_Fight", {0, 0}, {720, 1280}, kBattleBack);

    // The player first, so every pair of same-named widgets binds player, then enemy.
    buildSide(*screen, C_Fight::Vector2_Man[0], -1.0f, "U", Color::rgb255(120, 170, 230),
              Color::rgb255(90, 200, 110));
    buildSide(*screen, C_Fight::Vector2_Man[1], 1.0f, "E", Color::rgb255(220, 120, 110),
              Color::rgb255(220, 80, 70));

    scene::addLabel(*screen, "text_GuanQia_Caption", "关卡", {-55, 590}, {90, 50}, 30, kCaption,
                    platform::Align::Right);
    scene::addLabel(*screen, "text_GuanQia", "1/1", {75, 590}, {150, 50}, 34, kValue, platform::Align::Left);
    scene::addLabel(*screen, "text_FightTime_Caption", "战斗时间", {0, 95}, {240, 40}, 24, kCaption);
    scene::addLabel(*screen, "text_FightTime", "0.00", {0, 45}, {240, 60}, 44, kValue);
    // Picking an offer starts the fight, so the button itself is not shown.
    scene::addButton(*screen, "btn_StartFight", "开始战斗", {0, -90}, {280, 96}, kAccent, 38)
        ->node()
        ->visible = false;

    struct BarButton {
        const char* name;
        const char* caption;
    };
    static constexpr std::array<BarButton, 5> kBar{{{"btn_ShowManAllSkill", "技能"},
                                                    {"btn_GiveUp", "放弃"},
                                                    {"btn_show_DamageCensus", "统计"},
                                                    {"btn_Help", "帮助"},
                                                    {"btn_Setting_inFight", "设置"}}};
    for (std::size_t i = 0; i < kBar.size(); ++i) {
        scene::addButton(*screen, kBar[i].name, kBar[i].caption,
                         {-280.0f + 140.0f * static_cast<float>(i), -590}, {124, 68}, kButton, 28);
    }

    // The windows sit above both screens: statistics also open over the main screen when a run ends.
    buildCensusWindow(scene.root());
    buildSkillListWindow(scene.root());
    addTemplates(scene, audio);
}

// The help and in-fight settings buttons belong to the shell and are bound there.
void bindFightScreen(platform::Scene& scene, C_Fight& game) {
    scene::onClick(scene, "btn_StartFight", [&game] { game.click_StartFight(); });
    scene::onClick(scene, "btn_ShowManAllSkill", [&game] { game.click_show_ManAllSkill(); });
    scene::onClick(scene, "btn_GiveUp", [&game] { game.click_GiveUp(); });
    scene::onClick(scene, "btn_show_DamageCensus", [&game] { game.click_show_DamageCensus(); });
    scene::onClick(scene, "btn_CopyFightCode", [&game] { game.click_Copy_FightCode(); });
    scene::onClick(scene, "btn_CloseDamageCensus", [&game] { game.click_CloseShow_DamageCensus(); });
    scene::onClick(scene, "btn_CloseManAllSkill", [&game] { game.click_CloseShowManAllSkill(); });
    const auto bindEach = [&scene](const char* name, auto handler) {
        const std::vector<Node*> nodes = scene.findAll(name);
        for (std::size_t i = 0; i < nodes.size(); ++i) {
            if (auto* button = nodes[i]->as<platform::Button>()) {
                button->onClick = [handler, i] { handler(static_cast<int>(i)); };
            }
        }
    };
    bindEach("btn_CensusUE", [&game](int i) { game.click_changeCensus_UE(i); });
    bindEach("btn_Census012", [&game](int i) { game.click_show_DamageCensus_012(i); });
}
