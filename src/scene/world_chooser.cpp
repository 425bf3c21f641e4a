// The world chooser: one button per world with its "当前选择" mark, and the confirm button.

#include <array>
#include <memory>

#include "core/c_fight.h"
#include "scene/game_scene.h"
#include "scene/palette.h"
#include "scene/scene_builder.h"

namespace palette = scene::palette;

void buildWorldChooser(platform::Scene& scene) {
    platform::Node* card = scene::addWindow(scene, "image_SelectWorld", {0, 40}, {600, 700});
    scene::addLabel(*card, "text_SelectWorld_Title", "选择世界", {0, 280}, {520, 60}, palette::kHeadingSize,
                    palette::kInk);
    static constexpr std::array<const char*, 3> kWorlds{"原始世界", "破碎世界", "遥远的征程"};
    for (std::size_t i = 0; i < kWorlds.size(); ++i) {
        // Buttons 100 high at steps of 130 leave gaps of 30: y is 160, 30 and -100, clear of the
        // confirm button at -270.
        const float y = 160.0f - 130.0f * static_cast<float>(i);
        scene::addButton(*card, "btn_SelectWorld_Select", kWorlds[i], {-60, y}, {360, 100}, palette::kSlate,
                         palette::kButtonSize, palette::kPaper);
        // The mark starts empty and is created in the same pass as its button, so the nth mark
        // belongs to the nth world.
        scene::addLabel(*card, "text_selectWorld_Selected", "", {190, y}, {140, 40}, palette::kSmallSize,
                        palette::kInk);
    }
    scene::addButton(*card, "btn_SelectWorld_OK", "确定", {0, -270}, {300, 96}, palette::kGold,
                     palette::kButtonSize, palette::kInk);
}

// Run after buildWorldChooser. The world buttons share one name, so each is identified by its
// place in findAll's result, which has to follow the order of kWorlds.
void bindWorldChooser(platform::Scene& scene, C_Fight& game) {
    const auto worlds = scene.findAll("btn_SelectWorld_Select");
    for (std::size_t i = 0; i < worlds.size(); ++i) {
        if (auto* button = worlds[i]->as<platform::Button>()) {
            button->onClick = [&game, i] { game.click_SelectWorld_Select(static_cast<int>(i)); };
        }
    }
    // Confirming passes no index, so the game itself has to remember the last world clicked.
    scene::onClick(scene, "btn_SelectWorld_OK", [&game] { game.click_SelectWorld_OK(); });
}
