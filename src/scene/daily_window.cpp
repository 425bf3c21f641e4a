// The daily challenge on screen: the 每日挑战 button on the world picture of the main screen (with the day's
// score under its caption, shown once the first map is cleared), and the window at the end of an attempt
// (the position reached, the result code with 复制, and the field that checks a pasted code with 粘贴).
// Index: the button; the window; bindings.

#include "core/c_fight.h"
#include "scene/game_scene.h"
#include "scene/palette.h"
#include "scene/scene_builder.h"

using platform::Node;
namespace palette = scene::palette;

namespace {

// A slate field on the card holding a line of text and a gold button at its right.
void addField(Node& card, const char* name, const char* text, const char* button, const char* caption,
              float y) {
    Node* field = scene::addPanel(card, name, {0, y}, {576, 96}, palette::kSlate);
    field->as<platform::Image>()->radius = palette::kButtonRadius;
    scene::addLabel(*field, text, "", {-80, 0}, {390, 60}, palette::kBodySize, palette::kPaper,
                    platform::Align::Left);
    scene::addButton(*field, button, caption, {205, 0}, {140, 80}, palette::kGold, palette::kButtonSize,
                     palette::kInk);
}

}  // namespace

void buildDailyWindow(platform::Scene& scene) {
    if (Node* main = scene.find("image_Main")) {
        platform::Button* button =
            scene::addButton(*main, "btn_Daily_Start", "", {-215, 312}, {210, 100}, palette::kSlate);
        scene::addLabel(*button->node(), "text_Daily_Caption", "每日挑战", {0, 16}, {200, 44},
                        palette::kBodySize, palette::kPaper);
        scene::addLabel(*button->node(), "text_Daily_Score", "今日未挑战", {0, -24}, {200, 32},
                        palette::kSmallSize, palette::kGold);
        button->node()->visible = false;
    }
    Node* card = scene::addWindow(scene, "image_Daily", {0, 0}, {640, 840});
    card->as<platform::Image>()->radius = palette::kPanelRadius;
    card->as<platform::Image>()->shadow = true;
    scene::addLabel(*card, "text_Daily_Title", "每日挑战", {0, 355}, {560, 60}, palette::kHeadingSize,
                    palette::kInk);
    scene::addLabel(*card, "text_Daily_Date", "", {0, 300}, {576, 36}, palette::kSmallSize, palette::kMuted);
    scene::addLabel(*card, "text_Daily_Position", "", {0, 225}, {576, 84}, palette::kTitleSize,
                    palette::kInk);
    scene::addLabel(*card, "text_Daily_Outcome", "", {0, 160}, {576, 40}, palette::kBodySize, palette::kInk);
    scene::addLabel(*card, "text_Daily_CodeCaption", "成绩码", {0, 112}, {576, 32}, palette::kSmallSize,
                    palette::kMuted, platform::Align::Left);
    addField(*card, "image_Daily_CodeField", "text_Daily_Code", "btn_Copy_DailyCode", "复制", 50);
    scene::addLabel(*card, "text_Daily_PasteCaption", "验证好友的成绩", {0, -28}, {576, 32},
                    palette::kSmallSize, palette::kMuted, platform::Align::Left);
    addField(*card, "image_Daily_PasteField", "text_Daily_Pasted", "btn_Daily_Paste", "粘贴", -90);
    scene::addLabel(*card, "text_Daily_Verdict", "", {0, -195}, {576, 80}, palette::kBodySize, palette::kInk);
    scene::addLabel(*card, "text_Daily_Error", "", {0, -195}, {576, 40}, palette::kSmallSize,
                    palette::kEnemy);
    scene::addButton(*card, "btn_CloseShow_Daily", "关闭", {0, -330}, {240, 88}, palette::kSlate,
                     palette::kButtonSize, palette::kPaper);
}

// The button follows the game at every settle: shown once the first map is cleared, with the day's score.
void bindDailyWindow(platform::Scene& scene, C_Fight& game) {
    scene::onClick(scene, "btn_Daily_Start", [&game] { game.click_Daily_Start(); });
    scene::onClick(scene, "btn_Copy_DailyCode", [&game] { game.click_Copy_DailyCode(); });
    scene::onClick(scene, "btn_Daily_Paste", [&game] { game.click_Daily_Paste(); });
    scene::onClick(scene, "btn_CloseShow_Daily", [&game] { game.click_CloseShow_Daily(); });
    Node* main = scene.find("image_Main");
    Node* button = scene.find("btn_Daily_Start");
    auto* score = scene.findAs<platform::Label>("text_Daily_Score");
    if (!main || !button || !score) return;
    scene.setSettleHook(button, [&game, main, button, score] {
        if (!main->visible) return;
        button->visible = game.dailyOpen();
        if (button->visible) score->text = game.dailyScoreText();
    });
}
