#include "core/c_fight.h"
#include "scene/game_scene.h"
#include "scene/scene_builder.h"

using platform::Color;

void buildMainScreen(platform::Scene& scene, platform::Audio& /*audio*/) {
    platform::Node* main =
        scene::addPanel(scene.root(), "image_Main", {0, 0}, {720, 1280}, Color::rgb255(246, 239, 224));
    platform::Node* title =
        scene::addPanel(*main, "image_GameTitle", {0, 420}, {560, 160}, Color::rgb255(236, 138, 121));
    scene::addLabel(*title, "text_GameTitle", "对决之路", {0, 0}, {560, 160}, 84,
                    Color::rgb255(255, 255, 255));
    scene::addLabel(*main, "text_GameSubTitle", "自动对战 · 构筑你的技能", {0, 300}, {600, 50}, 30,
                    Color::rgb255(110, 90, 70));
}

void bindMainScreen(platform::Scene& /*scene*/, C_Fight& /*game*/) {}
