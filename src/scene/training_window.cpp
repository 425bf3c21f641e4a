// The training window: four lines with their level, the price of the next level and a buy button, the
// gold, and the close button (the world button, which closes every main-screen window).

#include <array>

#include "core/c_fight.h"
#include "scene/game_scene.h"
#include "scene/palette.h"
#include "scene/scene_builder.h"

namespace palette = scene::palette;

void buildTrainingWindow(platform::Scene& scene) {
    // addWindow returns the card, so the positions below are relative to the card's centre, while
    // the node to show is "image_XunLian".
    platform::Node* card = scene::addWindow(scene, "image_XunLian", {0, 0}, {640, 900});
    scene::addLabel(*card, "text_XunLian_Title", "训练", {0, 380}, {400, 60}, palette::kHeadingSize,
                    palette::kInk);
    scene::addButton(*card, "btn_XunLian_Close", "关闭", {240, 380}, {120, 88}, palette::kSlate,
                     palette::kSmallSize, palette::kPaper);
    scene::addLabel(*card, "text_XunLian_Gold_Caption", "金币", {-220, 300}, {100, 40}, palette::kSmallSize,
                    palette::kMuted, platform::Align::Left);
    scene::addLabel(*card, "text_XunLian_Gold", "0", {-40, 300}, {260, 40}, palette::kBodySize, palette::kInk,
                    platform::Align::Left);
    scene::addLabel(*card, "text_XunLian_Hint", "每级永久 +1，下一局生效", {0, 250}, {560, 36},
                    palette::kSmallSize, palette::kMuted);
    // The order matters: a line's position here is the index its buy button passes to
    // click_XunLian, so inserting a line renumbers those after it.
    static constexpr std::array<const char*, 4> kLines{"生命上限", "攻击", "暴击", "闪避"};
    for (std::size_t i = 0; i < kLines.size(); ++i) {
        // Rows are centred at 140, -10, -160 and -310. At 130 high they leave gaps of 20, and the
        // last ends at -375, inside the card's lower edge at -450.
        const float y = 140.0f - 150.0f * static_cast<float>(i);
        // The rows share their node names, so only their order tells them apart.
        platform::Node* row =
            scene::addPanel(*card, "image_XunLian_Line", {0, y}, {576, 130}, palette::kPaper);
        scene::addLabel(*row, "text_XunLian_Name", kLines[i], {-170, 24}, {200, 44}, palette::kBodySize,
                        palette::kInk, platform::Align::Left);
        scene::addLabel(*row, "text_XunLian_Lv", "0/0", {-170, -26}, {200, 40}, palette::kSmallSize,
                        palette::kMuted, platform::Align::Left);
        // The price and its unit a space apart, clear of the button.
        scene::addLabel(*row, "text_XunLian_Price", "0", {30, 0}, {160, 44}, palette::kBodySize,
                        palette::kInk, platform::Align::Right);
        // The price ends at x = 110, this unit covers 125 to 175, and the button starts at 180.
        scene::addLabel(*row, "text_XunLian_Price_Caption", "金币", {150, 0}, {50, 40}, palette::kSmallSize,
                        palette::kMuted, platform::Align::Left);
        scene::addButton(*row, "btn_XunLian", "升级", {230, 0}, {100, 88}, palette::kGold,
                         palette::kSmallSize, palette::kInk);
    }
}

// Relies on findAll listing the buttons in the order the rows were added. Before the window is
// built it finds none and binds nothing.
void bindTrainingWindow(platform::Scene& scene, C_Fight& game) {
    const auto buttons = scene.findAll("btn_XunLian");
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        if (auto* button = buttons[i]->as<platform::Button>()) {
            // `i` is captured by value because the loop variable changes and ends before a click
            // comes; `game` is held by reference and must outlive the button's handler.
            button->onClick = [&game, i] { game.click_XunLian(static_cast<int>(i)); };
        }
    }
    scene::onClick(scene, "btn_XunLian_Close", [&game] { game.click_World(); });
}
