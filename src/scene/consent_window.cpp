/*
 * Builds the full-screen privacy consent window and wires its controls to the game. The build step
 * lays a card with the policy text, an agreement toggle and two buttons on a dimmed panel; the
 * bind step finds those controls by name and forwards their events to C_Fight. Building has to
 * come first, since binding looks up nodes that the build creates.
 */
#include <memory>

#include "core/c_fight.h"
#include "scene/game_scene.h"
#include "scene/palette.h"
#include "scene/scene_builder.h"

using platform::Color;
namespace palette = scene::palette;

void buildConsentWindow(platform::Scene& scene) {
    platform::Node* window =
        scene::addPanel(scene.root(), "image_YinSiZhengCe", {0, 0}, {720, 1280}, palette::kDim);
    // The card hangs under this node, so this one flag hides or shows the whole window.
    window->visible = false;
    platform::Node* card =
        scene::addPanel(*window, "image_YinSiZhengCe_Card", {0, 40}, {620, 900}, palette::kPanel);
    scene::addLabel(*card, "text_YinSiZhengCe_Title", "隐私政策", {0, 380}, {560, 70}, 44, palette::kInk);
    scene::addLabel(
        *card, "text_YinSiZhengCe",
        "欢迎来到对决之路！\n\n"
        "本游戏只在你的设备上保存游戏进度（金币、训练、角色、装备和设置），不会上传到任何服务器。\n\n"
        "游戏中的激励视频广告由广告服务提供。同意后，游戏每次请求广告会向该服务发送：广告位编号、"
        "画面尺寸 1080×1920、奖励名称“金币”和数量 3、固定的用户标识“user123”（不是你的账号）、"
        "附加数据“media_extra”和模板渲染开关（关闭）；该服务还可能收集设备型号、系统版本和广告标识等"
        "信息，用于投放和统计广告。\n\n"
        "勾选下方的同意后即可进入游戏；不同意将退出游戏，广告服务不会启动。",
        {0, 60}, {560, 600}, 24, palette::kInk, platform::Align::Left);

    // The box is drawn at the toggle's left end; the toggle reaches over its caption, which takes the tap
    // as well.
    platform::Node* toggleNode = card->addChild("toggle_YSZC");
    // The toggle spans x from 12.5 - 217.5 = -205 to 230 and the caption from 40 - 190 = -150 to
    // 230: they end together, and the box has the 55 units on the left.
    toggleNode->position = {12.5f, -272};
    auto toggle = std::make_unique<platform::Toggle>();
    toggle->size = {435, 50};
    // Set the size before this, as the move leaves `toggle` null.
    toggleNode->setWidget(std::move(toggle));
    scene::addLabel(*card, "text_YSZC_Agree", "我已阅读并同意隐私政策", {40, -272}, {380, 50}, 28,
                    palette::kInk, platform::Align::Left);

    scene::addButton(*card, "btn_YinSiZhengCe_JinRu", "同意并进入", {130, -372}, {240, 90}, palette::kGold,
                     palette::kButtonSize, palette::kInk);
    scene::addButton(*card, "btn_YSZC_NoAgree", "不同意", {-150, -372}, {200, 90}, palette::kSlate,
                     palette::kButtonSize, palette::kPaper);
}

void bindConsentWindow(platform::Scene& scene, C_Fight& game) {
    if (platform::Node* node = scene.find("toggle_YSZC")) {
        if (auto* toggle = node->as<platform::Toggle>()) {
            // The new value is dropped; the game is only told that the toggle changed.
            toggle->onValueChanged = [&game](bool) { game.Toggle_YinSiZhengCe_OnClick(); };
        }
    }
    scene::onClick(scene, "btn_YinSiZhengCe_JinRu", [&game] { game.click_closeShow_YinSiZhengCe(); });
    scene::onClick(scene, "btn_YSZC_NoAgree", [&game] { game.click_YSZC_NoAgree(); });
}
