// A run's return to the main screen, celebrated: the gold it earned counts up in the top bar, a cleared map
// is hailed by a "胜利" banner, and a world picture that changes opens from dark. Only the look moves: the
// game's gold, texts and windows are what they are from the first frame.

#include <algorithm>
#include <memory>
#include <string>

#include "core/c_fight.h"
#include "platform/tween.h"
#include "scene/game_scene.h"
#include "scene/palette.h"
#include "scene/scene_builder.h"

namespace palette = scene::palette;

namespace {

constexpr double kCountSeconds = 1.0;
constexpr double kBannerSeconds = 1.8;
constexpr double kOpenSeconds = 0.5;

struct Celebration {
    bool mainWasShown = false;
    // A fight was seen running since the main screen was last on show: the return is a run's end.
    bool fought = false;
    std::int32_t goldSeen = 0;
    double countSince = -1.0;
    std::int32_t countFrom = 0;
    std::int32_t countTo = 0;
    std::string pictureSeen;
    double openSince = -1.0;
    platform::Color gameTint = platform::kWhite;
    platform::Color tintWritten = platform::kWhite;
    platform::Node* banner = nullptr;
    std::weak_ptr<const void> bannerLife;
    double bannerSince = 0.0;
};

double share(double now, double since, double seconds) {
    return std::clamp((now - since) / seconds, 0.0, 1.0);
}

}  // namespace

void bindMapCleared(platform::Scene& scene, C_Fight& game) {
    platform::Node* main = scene.find("image_Main");
    platform::Node* gold = scene.find("text_Main_Gold");
    platform::Node* world = scene.find("image_World");
    const platform::Node* announce = scene.getTemplate("pf_Announce");
    if (!main || !gold || !gold->parent() || !world || !world->as<platform::Image>()) return;
    // The counting figure lies over the gold, which is hidden (by its tint) while it counts.
    const auto* goldLabel = gold->as<platform::Label>();
    platform::Label* counting =
        scene::addLabel(*gold->parent(), "text_Main_Gold_Counting", "", gold->position, goldLabel->size,
                        goldLabel->fontSize, goldLabel->color, goldLabel->align);
    counting->node()->visible = false;
    auto state = std::make_shared<Celebration>();
    state->goldSeen = game.tGold;
    state->mainWasShown = main->visible;
    state->pictureSeen = world->as<platform::Image>()->picture;
    state->gameTint = state->tintWritten = world->tint;
    const platform::Tweens& tweens = game.tweens();
    scene.setSettleHook(state.get(), [state, main, gold, counting, world, announce, &game, &scene, &tweens] {
        Celebration& c = *state;
        const double now = tweens.time();
        const bool shown = main->visible;
        // Until a fight is seen the gold is what the run starts from.
        if (!c.fought) c.goldSeen = game.tGold;
        if (!game.FightIsEnd) c.fought = true;
        if (shown && !c.mainWasShown && c.fought) {
            if (game.tGold > c.goldSeen) {
                c.countSince = now;
                c.countFrom = c.goldSeen;
                c.countTo = game.tGold;
            }
            const bool won =
                game.tFighter[0] && game.tFighter[1] && game.tFighter[0]->Hp > 0 && game.tFighter[1]->Hp <= 0;
            // An announcement of the fight's enemy still growing in goes with the fight.
            for (platform::Node* old : scene.findAll("pf_Announce"))
                scene.destroy(old);
            if (won && announce && c.bannerLife.expired()) {
                c.banner = scene.instantiate(*announce, scene.root());
                c.bannerLife = c.banner->lifetime();
                c.bannerSince = now;
                c.banner->position = {0.0f, 180.0f};
                if (platform::Node* text = c.banner->find("text_Announce"))
                    text->as<platform::Label>()->text = "胜利";
                if (platform::Node* text = c.banner->find("text_Announce_Sub"))
                    text->as<platform::Label>()->text = "地图通关";
            }
        }
        c.mainWasShown = shown;
        if (shown) {
            c.goldSeen = game.tGold;
            c.fought = false;
        }

        // The gold counts from what it was to what it is, eased out.
        const bool countingNow = c.countSince >= 0.0 && now - c.countSince < kCountSeconds && shown;
        counting->node()->visible = countingNow;
        gold->tint.a = countingNow ? 0.0f : 1.0f;
        if (countingNow) {
            const double t =
                platform::eased(platform::Ease::OutQuad, share(now, c.countSince, kCountSeconds));
            counting->text =
                std::to_string(c.countFrom + static_cast<std::int32_t>((c.countTo - c.countFrom) * t));
        } else {
            c.countSince = -1.0;
        }

        // The banner grows in and goes by itself.
        if (!c.bannerLife.expired()) {
            const double age = now - c.bannerSince;
            if (age >= kBannerSeconds) {
                scene.destroy(c.banner);
                c.bannerLife.reset();
            } else {
                const float grow = 0.6f + 0.4f * static_cast<float>(share(now, c.bannerSince, 0.15));
                c.banner->scale = {grow, grow};
            }
        }

        // A new picture of the world opens from dark.
        auto* picture = world->as<platform::Image>();
        if (picture->picture != c.pictureSeen) {
            c.pictureSeen = picture->picture;
            if (shown) c.openSince = now;
        }
        // The game tints the picture too (black for a locked map): the opening darkens what it set.
        if (world->tint != c.tintWritten) c.gameTint = world->tint;
        const float light =
            c.openSince >= 0.0 ? static_cast<float>(0.3 + 0.7 * share(now, c.openSince, kOpenSeconds)) : 1.0f;
        world->tint = {c.gameTint.r * light, c.gameTint.g * light, c.gameTint.b * light, c.gameTint.a};
        c.tintWritten = world->tint;
        if (light >= 1.0f) c.openSince = -1.0;
    });
}
