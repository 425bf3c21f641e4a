// The enemy's rank on the fight screen: each portrait sits in a frame of its side's colour, gold for an
// elite or a boss with "精英" or "首领" on it, and an elite or a boss is announced by a banner as its
// fight is set up.

#include "core/c_fight.h"
#include "core/colours.h"
#include "core/timer.h"
#include "platform/tween.h"

namespace {

const platform::Color kPlayerFrame = colours::kPlayer;
const platform::Color kEnemyFrame = colours::kEnemy;
const platform::Color kGold = colours::kGold;
constexpr double kAnnounceSeconds = 1.8;
constexpr platform::Vec2 kAnnounceAt{0.0f, -112.0f};

}  // namespace

void C_Fight::bindRankWidgets() {
    platform::Scene& scene = this->scene();
    const auto frames = scene.findAll("image_ManFrame");
    for (std::size_t i = 0; i < view.image_ManFrame.size(); ++i)
        view.image_ManFrame[i] = i < frames.size() ? frames[i]->as<platform::Image>() : nullptr;
    view.image_ManRank = scene.find("image_ManRank");
    scene.bind("text_ManRank", view.text_ManRank);
    view.pf_Announce = scene.getTemplate("pf_Announce");
    show_EnemyRank(EnemyRank::Minion);
}

void C_Fight::show_EnemyRank(EnemyRank rank) {
    enemyRank = rank;
    const bool ranked = rank != EnemyRank::Minion;
    const char* title = rank == EnemyRank::Boss ? "首领" : "精英";
    if (view.image_ManFrame[0]) view.image_ManFrame[0]->color = kPlayerFrame;
    if (view.image_ManFrame[1]) view.image_ManFrame[1]->color = ranked ? kGold : kEnemyFrame;
    if (view.image_ManRank) view.image_ManRank->visible = ranked;
    if (view.text_ManRank) view.text_ManRank->text = ranked ? title : "";
    if (!ranked || !view.pf_Announce) return;

    // The banner grows in between the clock and the player's portrait, clear of the speed column and the
    // bottom bar, above the fight's projectiles and bursts; it goes by itself and takes no clicks.
    platform::Node* banner = scene().instantiate(*view.pf_Announce, scene().root());
    banner->position = kAnnounceAt;
    banner->scale = {0.6f, 0.6f};
    if (platform::Node* text = banner->find("text_Announce")) {
        if (auto* label = text->as<platform::Label>()) label->text = title;
    }
    if (platform::Node* text = banner->find("text_Announce_Sub")) {
        if (auto* label = text->as<platform::Label>()) {
            label->text = rank == EnemyRank::Boss ? "最后一战" : "强敌来袭";
        }
    }
    tweens().scaleTo(banner, 1.0f, 0.15);
    // The banner may be gone by then (a run's end clears it): destroyLater acts only on one that exists.
    timer().Wait(kAnnounceSeconds, scene().destroyLater(banner));
}
