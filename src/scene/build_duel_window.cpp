// Build codes on screen: 复制阵容 in the skill-list window between fights, and the window of 挑战阵容 from
// the main screen (the pasted code, what it builds, a line for a refused code, paste and start).
// Index: the buttons; the window; bindings.

#include "core/c_fight.h"
#include "scene/game_scene.h"
#include "scene/palette.h"
#include "scene/scene_builder.h"

using platform::Node;
namespace palette = scene::palette;

// Coordinates are offsets between centres with y upwards, relative to the parent node. The two
// entry buttons go onto windows that other code builds, so this has to run after those exist: when
// a parent is not found its button is skipped without an error, while the duel window itself is
// built either way.
void buildBuildDuelWindow(platform::Scene& scene) {
    if (Node* main = scene.find("image_Main")) {
        scene::addButton(*main, "btn_Show_BuildDuel", "挑战阵容", {-260, 425}, {160, 88}, palette::kSlate,
                         palette::kButtonSize, palette::kPaper);
    }
    if (Node* skills = scene.find("image_ManAllSkill_Card")) {
        scene::addButton(*skills, "btn_Copy_Build", "复制阵容", {-215, -475}, {150, 72}, palette::kSlate,
                         palette::kSmallSize + 4, palette::kPaper);
    }
    // The node has to carry an Image widget, since the radius and shadow are set through it
    // without a null check.
    Node* card = scene::addWindow(scene, "image_BuildDuel", {0, 0}, {640, 700});
    card->as<platform::Image>()->radius = palette::kPanelRadius;
    card->as<platform::Image>()->shadow = true;
    scene::addLabel(*card, "text_BuildDuel_Title", "挑战阵容", {0, 280}, {560, 60}, palette::kHeadingSize,
                    palette::kInk);
    scene::addLabel(*card, "text_BuildDuel_Hint", "用你的角色和好友的阵容打一场，不花金币也不存档", {0, 215},
                    {576, 40}, palette::kSmallSize, palette::kMuted);
    Node* field = scene::addPanel(*card, "image_BuildDuel_Field", {0, 120}, {576, 96}, palette::kSlate);
    field->as<platform::Image>()->radius = palette::kButtonRadius;
    // A child of the field, so {0, 0} centres it there, and its width of 540 in 576 leaves 18 on
    // either side.
    scene::addLabel(*field, "text_BuildDuel_Code", "还没有阵容码", {0, 0}, {540, 60}, palette::kBodySize,
                    palette::kPaper);
    scene::addLabel(*card, "text_BuildDuel_Info", "复制好友的阵容码，再点粘贴", {0, 20}, {576, 80},
                    palette::kBodySize, palette::kInk);
    // Starts empty and has a line of its own: the info label covers y -20 to 60 and this one -80
    // to -40, so both can show at once.
    scene::addLabel(*card, "text_BuildDuel_Error", "", {0, -60}, {576, 40}, palette::kSmallSize,
                    palette::kEnemy);
    scene::addButton(*card, "btn_BuildDuel_Paste", "粘贴", {-150, -160}, {240, 96}, palette::kSlate,
                     palette::kButtonSize, palette::kPaper);
    scene::addButton(*card, "btn_BuildDuel_Start", "挑战", {150, -160}, {240, 96}, palette::kGold,
                     palette::kButtonSize, palette::kInk);
    scene::addButton(*card, "btn_CloseShow_BuildDuel", "关闭", {0, -280}, {240, 88}, palette::kSlate,
                     palette::kButtonSize, palette::kPaper);
}

// Run it after the build, with the same button names. The handlers hold `game` by reference, so it
// must outlive any click the scene can still deliver.
void bindBuildDuelWindow(platform::Scene& scene, C_Fight& game) {
    scene::onClick(scene, "btn_Show_BuildDuel", [&game] { game.click_Show_BuildDuel(); });
    scene::onClick(scene, "btn_Copy_Build", [&game] { game.click_Copy_Build(); });
    scene::onClick(scene, "btn_BuildDuel_Paste", [&game] { game.click_BuildDuel_Paste(); });
    scene::onClick(scene, "btn_BuildDuel_Start", [&game] { game.click_BuildDuel_Start(); });
    scene::onClick(scene, "btn_CloseShow_BuildDuel", [&game] { game.click_CloseShow_BuildDuel(); });
}
