// The main screen: gold and fragments in the top bar, the title, the world chooser button, the map panel
// (the world's picture with the map name and progress on a ribbon, the previous and next arrows), a row
// of round buttons that open the main-screen windows, and the start button.
// Index: layout; the row of window buttons; button bindings; world pictures.

#include <array>
#include <string>
#include <vector>

#include "core/c_fight.h"
#include "scene/art/art_book.h"
#include "scene/game_scene.h"
#include "scene/palette.h"
#include "scene/scene_builder.h"

using platform::Color;
using platform::Node;
namespace palette = scene::palette;

namespace {

// One round button of the main screen's row: it is shown only when the scene holds its window.
struct WindowButton {
    const char* name;
    const char* caption;
    const char* window;
};

// In the row's order; a new window adds its line here and binds its button in its own binder.
constexpr std::array kWindowButtons{
    WindowButton{"btn_showXunLian", "训练", "image_XunLian"},
    WindowButton{"btn_ShowBuyMan", "角色", "Image_BuyMan"},
    WindowButton{"btn_Show_Window_Equip", "装备", "image_MainWindow_Equip"},
    WindowButton{"btn_Setting", "设置", "image_Setting"},
    WindowButton{"btn_Help_Main", "帮助", "image_Help"},
};

constexpr float kRowY = -285.0f;
constexpr float kRoundButton = 120.0f;

}  // namespace

void buildMainScreen(platform::Scene& scene, platform::Audio& /*audio*/) {
    Node* main = scene::addPanel(scene.root(), "image_Main", {0, 0}, {720, 1280}, palette::kNight);

    Node* bar = scene::addPanel(*main, "image_Main_TopBar", {0, 610}, {720, 60}, palette::kSlate);
    scene::addLabel(*bar, "text_Main_Gold_Caption", "金币", {-300, 0}, {80, 50}, palette::kSmallSize,
                    palette::kMuted, platform::Align::Left);
    scene::addLabel(*bar, "text_Main_Gold", "0", {-160, 0}, {200, 50}, palette::kBodySize, palette::kGold,
                    platform::Align::Left);
    scene::addLabel(*bar, "text_Main_SuiPian_Caption", "碎片", {100, 0}, {80, 50}, palette::kSmallSize,
                    palette::kMuted, platform::Align::Left);
    scene::addLabel(*bar, "text_Main_SuiPian", "0", {240, 0}, {200, 50}, palette::kBodySize, palette::kPaper,
                    platform::Align::Left);

    // The title as a logo: a drifting colour plate (the shell animates it) under large shadowed type.
    Node* title =
        scene::addPanel(*main, "image_GameTitle", {0, 525}, {460, 100}, Color::rgb255(236, 138, 121));
    title->as<platform::Image>()->radius = 50;
    title->as<platform::Image>()->shadow = true;
    scene::addLabel(*title, "text_GameTitle", "对决之路", {0, 0}, {440, 100}, 72, palette::kPaper)->shadow =
        true;

    platform::Button* chooser =
        scene::addButton(*main, "btn_SelectWorld", "", {0, 425}, {320, 88}, palette::kSlate);
    scene::addLabel(*chooser->node(), "text_SelectWorldName", "原始世界", {-20, 0}, {240, 80},
                    palette::kButtonSize, palette::kPaper);
    scene::addLabel(*chooser->node(), "text_SelectWorld_Arrow", "▼", {130, 0}, {40, 80}, palette::kSmallSize,
                    palette::kGold);

    // The world's picture fills the middle; the ribbon lies across its lower part.
    // The picture is drawn in its own colours.
    Node* world = scene::addPanel(*main, "image_World", {0, 90}, {660, 560}, platform::kWhite);
    world->as<platform::Image>()->radius = palette::kPanelRadius;
    Node* ribbon = scene::addPanel(*world, "image_MapRibbon", {0, -170}, {660, 130}, palette::kSlate);
    scene::addLabel(*ribbon, "text_Map_Name", "第 1 世界", {0, 25}, {560, 56}, palette::kHeadingSize,
                    palette::kPaper);
    scene::addLabel(*ribbon, "text_MapPass", "0/30", {0, -32}, {560, 40}, palette::kBodySize, palette::kGold);
    // Next first, then previous: the controller binds btn_AddAndMin in that order.
    scene::addButton(*main, "btn_AddAndMin", "▶", {290, 90}, {88, 140}, palette::kSlate, palette::kButtonSize,
                     palette::kPaper);
    scene::addButton(*main, "btn_AddAndMin", "◀", {-290, 90}, {88, 140}, palette::kSlate,
                     palette::kButtonSize, palette::kPaper);

    platform::Button* start = scene::addButton(*main, "btn_Start", "开始挑战", {0, -500}, {560, 120},
                                               palette::kGold, palette::kHeadingSize, palette::kInk);

    // The title plate and the start button follow the title colour; their texts take black or white,
    // whichever reads on the colour of the moment.
    platform::Label* titleText = title->find("text_GameTitle")->as<platform::Label>();
    platform::Label* startText = start->node()->find("text")->as<platform::Label>();
    const platform::Image* plate = title->as<platform::Image>();
    scene.setSettleHook(start, [plate, titleText, start, startText] {
        titleText->color = palette::textOn(plate->color);
        startText->color = palette::textOn(start->color);
    });
}

// Lays the row out evenly, leaving out buttons whose window the scene does not hold.
void buildMainScreenButtons(platform::Scene& scene) {
    Node* main = scene.find("image_Main");
    if (!main) return;
    std::vector<const WindowButton*> shown;
    for (const WindowButton& button : kWindowButtons) {
        if (scene.find(button.window)) shown.push_back(&button);
    }
    const float gap = 140.0f;
    const float first = -gap * static_cast<float>(shown.size() - 1) / 2;
    for (std::size_t i = 0; i < shown.size(); ++i) {
        const float x = first + gap * static_cast<float>(i);
        platform::Button* button = scene::addButton(*main, shown[i]->name, "", {x, kRowY},
                                                    {kRoundButton, kRoundButton}, palette::kSlate);
        button->picture = std::string("icon_") + shown[i]->name;
        scene::addLabel(*main, "text_MainButton_Caption", shown[i]->caption, {x, kRowY - 85}, {130, 36},
                        palette::kSmallSize, palette::kPaper);
    }
}

void bindMainScreen(platform::Scene& scene, C_Fight& game) {
    scene::onClick(scene, "btn_SelectWorld", [&game] { game.click_SelectWorld(); });
    scene::onClick(scene, "btn_Start", [&game] { game.click_Map_Start(); });
    scene::onClick(scene, "btn_showXunLian", [&game] { game.click_showXunLian(); });
    scene::onClick(scene, "btn_ShowBuyMan", [&game] { game.click_ShowBuyMan(); });
    scene::onClick(scene, "btn_Help_Main", [&game] { game.click_Help(); });
    const std::vector<Node*> arrows = scene.findAll("btn_AddAndMin");
    if (arrows.size() >= 2) {
        if (auto* next = arrows[0]->as<platform::Button>()) next->onClick = [&game] { game.click_Map_Add(); };
        if (auto* previous = arrows[1]->as<platform::Button>()) {
            previous->onClick = [&game] { game.click_Map_Min(); };
        }
    }
    // The art's pictures: one per first-world map, one per other world, and the map icon shown on the
    // enemy side before a run's first enemy.
    game.sprite_World.clear();
    for (int i = 0; i < C_Fight::kFirstWorldMaps; ++i)
        game.sprite_World.push_back(art::worldName(0, i));
    game.sprite_World_OtherWorld = {art::worldName(1, 0), art::worldName(2, 0)};
    game.sprite_MapIcon = art::kMapIcon;
}
