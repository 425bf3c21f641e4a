// The fight screen: both fighters (the player at the bottom, the enemy at the top) with their bars,
// status counters and stat texts, the line-up progress, the fight clock and the between-fight buttons;
// the statistics window and the skill-list window; and the templates the fight spawns.
// Index: palette; one side of the fight; the screen; the statistics window; the skill-list window;
// templates; button bindings.

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "core/c_fight.h"
#include "scene/art/art_book.h"
#include "scene/game_scene.h"
#include "scene/palette.h"
#include "scene/scene_builder.h"

using platform::Color;
using platform::Label;
using platform::Node;
using platform::Vec2;

namespace {

namespace palette = scene::palette;

const Color kCaption = palette::kMuted;
const Color kValue = palette::kPaper;
const Color kAccent = palette::kGold;
const Color kCard = palette::kPanel;
const Color kCardText = palette::kInk;
const Color kDim = palette::kDim;
const Color kSlate = palette::kSlate;

// A status slot's badge: its colour and the one character that names it.
struct Badge {
    const char* glyph;
    Color colour;
};

// One fighter's block around its centre: the portrait in a frame of the side's colour, life and energy
// bars on the side away from the middle (numbers inside), status badges with counts on the left and the
// four stats on the right. `outward` is -1 for the player, +1 for the enemy; the widget names end in U
// (player) or E (enemy).
void buildSide(Node& screen, Vec2 centre, float outward, const char* suffix, Color sideColour,
               Color lifeFill) {
    Node* frame = scene::addPanel(screen, "image_ManFrame", centre, {216, 216}, sideColour);
    frame->as<platform::Image>()->radius = 26;
    frame->as<platform::Image>()->shadow = true;
    // The portrait's picture is drawn in its own colours (the widget's colour multiplies it).
    scene::addPanel(screen, "image_ManPortrait", centre, {200, 200}, platform::kWhite)
        ->as<platform::Image>()
        ->radius = 20;
    if (outward > 0) {
        // The enemy's rank tag on the foot of its frame, shown for an elite or a boss.
        Node* tag =
            scene::addPanel(screen, "image_ManRank", {centre.x, centre.y - 104}, {120, 44}, palette::kGold);
        tag->as<platform::Image>()->radius = 14;
        tag->visible = false;
        scene::addLabel(*tag, "text_ManRank", "", {0, 0}, {120, 44}, palette::kBodySize, palette::kInk);
    }

    const auto bar = [&](const char* name, float dy, Vec2 size, float max, float value, Color fill) {
        Node* node = screen.addChild(name);
        node->position = {centre.x, centre.y + outward * dy};
        auto slider = std::make_unique<platform::Slider>();
        slider->size = size;
        slider->interactable = false;
        slider->back = palette::kSlate;
        slider->fill = fill;
        slider->setMaxValue(max);
        slider->setValue(value);
        node->setWidget(std::move(slider));
    };
    // Life outermost for the player, energy under life for both.
    const float lifeDy = outward < 0 ? 138.0f : 176.0f;
    const float energyDy = outward < 0 ? 174.0f : 140.0f;
    bar("slider_Hp", lifeDy, {480, 40}, 900, 900, lifeFill);
    Label* hp = scene::addLabel(screen, "text_Hp", "900 / 900", {centre.x, centre.y + outward * lifeDy},
                                {480, 40}, palette::kBodySize, kValue);
    hp->shadow = true;
    // The glow sits behind the energy bar and shows when the bar is nearly full; the value stands at its
    // right end.
    const Vec2 energyAt{centre.x - 30, centre.y + outward * energyDy};
    Node* glow = scene::addPanel(screen, "image_EnergyGlow", energyAt, {440, 38},
                                 Color{palette::kEnergy.r, palette::kEnergy.g, palette::kEnergy.b, 0.45f});
    glow->as<platform::Image>()->radius = 19;
    glow->visible = false;
    bar("slider_Energy", energyDy, {420, 22}, static_cast<float>(C_Fight::kBigAttackEnergy), 0,
        palette::kEnergy);
    screen.children().back()->position = energyAt;
    scene::addLabel(screen, "text_Energy", "0", {energyAt.x + 250, energyAt.y}, {70, 30}, palette::kSmallSize,
                    palette::kEnergy, platform::Align::Left);

    static constexpr std::array<const char*, 4> kStatCaptions{"攻击", "暴击", "闪避", "攻速"};
    const std::array<Badge, 4> badges{{{"甲", Color::rgb255(0x8C, 0x96, 0xAA)},
                                       {"毒", palette::kPoison},
                                       {"盾", palette::kShield},
                                       {"伤", palette::kWound}}};
    const std::string buffs = std::string("text_Buffs_") + suffix;
    const std::string stats = std::string("text_ShuXings_") + suffix;
    for (int i = 0; i < 4; ++i) {
        const float y = centre.y + 75.0f - 50.0f * static_cast<float>(i);
        Node* badge = scene::addPanel(screen, "image_BuffBadge", {-300, y}, {40, 40}, badges[i].colour);
        badge->as<platform::Image>()->radius = 20;
        scene::addLabel(*badge, "text_BuffBadge", badges[i].glyph, {0, 0}, {40, 40}, 22, palette::kNight);
        scene::addLabel(screen, buffs, "0", {-215, y}, {100, 40}, palette::kBodySize, kValue,
                        platform::Align::Left);
        scene::addLabel(screen, "text_StatCaption", kStatCaptions[i], {205, y}, {80, 40}, palette::kSmallSize,
                        kCaption);
        scene::addLabel(screen, stats, "0", {295, y}, {110, 40}, palette::kBodySize, kValue,
                        platform::Align::Left);
    }
}

// The statistics window's third page: life (share of the maximum) and energy of both fighters over the
// fight's time, filled from the samples by the controller; marks go under node_TimelineMarks, which sits
// at the energy plot's centre.
void buildTimelinePage(Node& card) {
    Node* page = card.addChild("image_Timeline");
    page->position = {0, -10};
    page->visible = false;
    const Color track = palette::kSlate;
    const Color player = palette::kPlayer;
    const Color enemy = palette::kEnemy;
    const auto plot = [&](const char* caption, float y, float height, int firstLine) {
        Node* box = scene::addPanel(*page, "image_TimelinePlot", {0, y}, {520, height + 20}, track);
        box->as<platform::Image>()->radius = 12;
        scene::addLabel(*page, "text_TimelineCaption", caption, {-200, y + height / 2 + 26}, {120, 32}, 22,
                        Color::rgb255(110, 100, 90), platform::Align::Left);
        for (int side = 0; side < 2; ++side) {
            Node* line = box->addChild("line_Timeline" + std::to_string(firstLine + side));
            auto poly = std::make_unique<platform::Polyline>();
            poly->size = {500, height};
            poly->width = 3;
            poly->color = side == 0 ? player : enemy;
            line->setWidget(std::move(poly));
        }
    };
    // Life above, energy below, 50 apart (the marks' rows are laid out from these numbers).
    plot("生命", 110, 280, 0);
    plot("能量", -150, 140, 2);
    Node* marks = page->addChild("node_TimelineMarks");
    marks->position = {0, -150};
    scene::addLabel(*page, "text_TimelineLegend_U", "● 我方", {-190, -310}, {140, 32}, 22, player);
    scene::addLabel(*page, "text_TimelineLegend_E", "● 敌方", {-70, -310}, {140, 32}, 22, enemy);
    scene::addLabel(*page, "text_TimelineLegend_Marks", "● 大招  ■ 眩晕  | 天雷", {130, -310}, {240, 32}, 22,
                    Color::rgb255(110, 100, 90));
    scene::addLabel(*page, "text_TimelineStart", "0", {-250, -275}, {80, 32}, 22, Color::rgb255(110, 100, 90),
                    platform::Align::Left);
    scene::addLabel(*page, "text_TimelineEnd", "", {180, -275}, {160, 32}, 22, Color::rgb255(110, 100, 90),
                    platform::Align::Right);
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
    scene::addButton(*card, "btn_CensusUE", "我方", {-180, 340}, {160, 64}, platform::kWhite, 30);
    scene::addButton(*card, "btn_CensusUE", "敌方", {0, 340}, {160, 64}, platform::kWhite, 30);
    scene::addButton(*card, "btn_CensusTimeline", "曲线", {180, 340}, {160, 64}, platform::kWhite, 30);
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
    buildTimelinePage(*card);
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
    // An attack's glowing bolt; a big attack flies it larger, in its side's colour, with a trail of fading
    // copies (pf_AttackTrail) behind it.
    auto attack = imageTemplate("pf_Attack", {40, 40}, Color::rgb255(255, 244, 200));
    attack->as<platform::Image>()->picture = art::kBolt;
    scene.addTemplate(imageTemplate("pf_AttackTrail", {40, 40}, platform::kWhite));
    scene.getTemplate("pf_AttackTrail")->as<platform::Image>()->picture = art::kBolt;
    addSound(*attack, audio, "sfx_attack");
    scene.addTemplate(std::move(attack));

    // Floating texts by kind: normal attack, big attack, skill damage, poison, healing.
    struct FlyText {
        Color color;
        float fontSize;
    };
    // Sized so that a few numbers fit side by side in the box they are scattered over (160 x 130 around
    // the fighter), each ringed in the dark outline so that it reads on a portrait and on another number.
    const std::array<FlyText, 5> kFlyTexts{{{palette::kPaper, 34},
                                            {Color::rgb255(0xFF, 0x7A, 0x45), 38},
                                            {Color::rgb255(0xCF, 0xE3, 0xFF), 34},
                                            {palette::kPoison, 34},
                                            {palette::kLife, 34}}};
    for (std::size_t i = 0; i < kFlyTexts.size(); ++i) {
        auto text = std::make_unique<Node>("pf_InManFlyTMP" + std::to_string(i));
        auto label = std::make_unique<platform::Label>();
        label->size = {260, 1.3f * kFlyTexts[i].fontSize};
        label->fontSize = kFlyTexts[i].fontSize;
        label->color = kFlyTexts[i].color;
        label->outline = palette::kOutline;
        text->setWidget(std::move(label));
        scene.addTemplate(std::move(text));
    }

    auto boom = imageTemplate("pf_DamBoom", {110, 110}, Color::rgb255(255, 220, 120, 230));
    boom->as<platform::Image>()->picture = art::kBurst;
    addSound(*boom, audio, "sfx_dam_boom");
    scene.addTemplate(std::move(boom));

    // The announcement of an elite or a boss: a gold-rimmed night banner with the rank in large type, narrow
    // enough to leave the speed column free. It stays above the windows and lets the pointer through.
    auto announce = imageTemplate("pf_Announce", {480, 170}, palette::kGold);
    announce->as<platform::Image>()->radius = 24;
    announce->as<platform::Image>()->shadow = true;
    announce->keepOnTop = true;
    Node* inner = scene::addPanel(*announce, "image_Announce_Inner", {0, 0}, {468, 158}, palette::kNight);
    inner->as<platform::Image>()->radius = 18;
    scene::addLabel(*announce, "text_Announce", "", {0, 18}, {440, 90}, 68, palette::kGold);
    scene::addLabel(*announce, "text_Announce_Sub", "", {0, -50}, {440, 40}, palette::kBodySize,
                    palette::kPaper);
    scene.addTemplate(std::move(announce));

    // A news banner: opaque slate with paper text, sized to its text when shown; the label's width is the
    // widest line, narrower than every window a banner may show over.
    auto news = imageTemplate("pf_image_News", {496, 100}, palette::kSlate);
    news->as<platform::Image>()->radius = palette::kPanelRadius;
    news->as<platform::Image>()->shadow = true;
    news->keepOnTop = true;
    scene::addLabel(*news, "text_News", "", {0, 0}, {440, 44}, palette::kBodySize, kValue);
    scene.addTemplate(std::move(news));

    auto skillRow = std::make_unique<Node>("pf_Image_ManSkillInfo");
    auto button = std::make_unique<platform::Button>();
    button->size = {126, 100};
    button->color = Color::rgb255(255, 236, 200);
    skillRow->setWidget(std::move(button));
    scene::addLabel(*skillRow, "text_Name", "", {0, 18}, {120, 40}, 24, kCardText);
    scene::addLabel(*skillRow, "text_Lv", "", {0, -24}, {120, 36}, 22, palette::kInk);
    scene::addSelectionOutline(*skillRow, {126, 100});
    scene.addTemplate(std::move(skillRow));

    auto censusRow = imageTemplate("pf_OneDamageCensus", {420, 50}, Color::rgb255(240, 232, 215));
    scene::addLabel(*censusRow, "text_Name", "", {-100, 0}, {200, 50}, 26, kCardText, platform::Align::Left);
    scene::addLabel(*censusRow, "text_Number", "", {100, 0}, {200, 50}, 26, kCardText,
                    platform::Align::Right);
    scene.addTemplate(std::move(censusRow));
}

}  // namespace

void buildFightScreen(platform::Scene& scene, platform::Audio& audio) {
    Node* screen = scene::addPanel(scene.root(), "image_Fight", {0, 0}, {720, 1280}, palette::kNight);
    screen->as<platform::Image>()->radius = 0;

    // The player first, so every pair of same-named widgets binds player, then enemy.
    buildSide(*screen, C_Fight::Vector2_Man[0], -1.0f, "U", palette::kPlayer, palette::kLife);
    buildSide(*screen, C_Fight::Vector2_Man[1], 1.0f, "E", palette::kEnemy, palette::kEnemy);

    Node* ribbon = scene::addPanel(*screen, "image_GuanQia", {0, 592}, {260, 64}, palette::kSlate);
    ribbon->as<platform::Image>()->radius = 32;
    scene::addLabel(*ribbon, "text_GuanQia_Caption", "关卡", {-55, 0}, {90, 50}, palette::kBodySize, kCaption,
                    platform::Align::Right);
    scene::addLabel(*ribbon, "text_GuanQia", "1/1", {55, 0}, {130, 50}, 34, kValue, platform::Align::Left);
    scene::addLabel(*screen, "text_FightTime_Caption", "战斗时间", {0, 95}, {240, 40}, palette::kSmallSize,
                    kCaption);
    scene::addLabel(*screen, "text_FightTime", "0.00", {0, 45}, {240, 60}, 44, kValue);
    // Picking an offer starts the fight, so the button itself is not shown.
    platform::Button* start =
        scene::addButton(*screen, "btn_StartFight", "开始战斗", {0, -90}, {300, 104}, kAccent, 38);
    start->radius = 24;
    start->node()->visible = false;
    if (Node* caption = start->node()->find("text")) caption->as<Label>()->color = palette::kInk;

    // The bottom bar of round buttons.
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
        platform::Button* button = scene::addButton(*screen, kBar[i].name, kBar[i].caption,
                                                    {-280.0f + 140.0f * static_cast<float>(i), -584},
                                                    {96, 96}, palette::kSlate, palette::kBodySize);
        button->radius = 48;
        if (Node* caption = button->node()->find("text")) caption->as<Label>()->color = palette::kPaper;
    }

    // The speed control: x1, x2, x4 and pause, a column at the right between the fighters.
    static constexpr std::array<const char*, 4> kSpeeds{"×1", "×2", "×4", "暂停"};
    for (std::size_t i = 0; i < kSpeeds.size(); ++i) {
        const std::string name = i < 3 ? "btn_FightSpeed" + std::to_string(i) : "btn_PauseFight";
        platform::Button* speed =
            scene::addButton(*screen, name, kSpeeds[i], {300, 150.0f - 100.0f * static_cast<float>(i)},
                             {96, 88}, kSlate, palette::kBodySize);
        speed->radius = palette::kButtonRadius;
        if (Node* caption = speed->node()->find("text")) caption->as<Label>()->color = palette::kPaper;
    }
    // Under the clock, which stays readable while the fight waits.
    Node* paused = scene::addPanel(*screen, "text_FightPaused", {0, -85}, {320, 100}, Color{0, 0, 0, 0.55f});
    paused->as<platform::Image>()->radius = palette::kPanelRadius;
    paused->visible = false;
    scene::addLabel(*paused, "text_FightPaused_Caption", "已暂停", {0, 0}, {320, 100}, 44, kValue);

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
    scene::onClick(scene, "btn_CensusTimeline", [&game] { game.click_show_Timeline(); });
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
    for (int i = 0; i < 3; ++i) {
        scene::onClick(scene, "btn_FightSpeed" + std::to_string(i), [&game, i] { game.click_FightSpeed(i); });
    }
    scene::onClick(scene, "btn_PauseFight", [&game] { game.click_PauseFight(); });

    // Before a run's first enemy is set up its side shows the map's icon and a caption in place of its
    // life; the enemy's energy, status counts and stats stay hidden until it has some.
    std::vector<Node*> enemyFigures;
    for (const char* name : {"text_Buffs_E", "text_ShuXings_E"}) {
        for (Node* node : scene.findAll(name))
            enemyFigures.push_back(node);
    }
    const std::vector<Node*> energy = scene.findAll("text_Energy");
    if (energy.size() == 2) enemyFigures.push_back(energy[1]);
    const std::vector<Node*> lives = scene.findAll("text_Hp");
    if (lives.size() != 2) return;
    const Label* enemyLife = lives[1]->as<Label>();
    // A fight shown before either side was set up (a fight code played at launch) shows the chosen fighter
    // and the map's icon rather than blank portraits.
    scene.setSettleHook(enemyLife, [enemyLife, enemyFigures, &game] {
        const bool placeholder = enemyLife->text.find('/') == std::string::npos;
        for (Node* node : enemyFigures)
            node->visible = !placeholder;
        if (platform::Image* player = game.view.image_ManPortrait[0]; player && player->picture.empty())
            player->picture = game.portraitOf(game.which_isU);
        if (platform::Image* enemy = game.view.image_ManPortrait[1]; enemy && enemy->picture.empty())
            enemy->picture = art::kMapIcon;
    });
}
