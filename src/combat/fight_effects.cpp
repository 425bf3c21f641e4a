// The fight's effects at its start and end: a fallen fighter's portrait fades out, projectiles still in
// flight and bursts still growing vanish with the fight (their flights go on unseen, so a big attack
// still lands as the game defines it), and a new fight starts with both portraits whole.

#include "core/c_fight.h"
#include "platform/tween.h"

void C_Fight::hideFightEffects() {
    if (!view.image_Fight) return;
    // Trails, bolts and bursts go at once (a flight still lands as the game defines it: the landing is a
    // timed call of its own).
    for (const std::size_t group : {kTrails, kBolts, kBigBolts, kBursts})
        hitSprites.clear(group);
    for (std::size_t side = 0; side < 2; ++side) {
        const ManPtr& man = tFighter[side];
        platform::Image* portrait = view.image_ManPortrait[side];
        if (!man || man->isLive || !portrait || !portrait->node()) continue;
        platform::Node* node = portrait->node();
        tweens().killNode(node);
        portraitShakes[side].on = false;
        node->position = Vector2_Man[side];
        tweens().fadeTo(node, 0.25f, 0.5, platform::Ease::OutQuad);
        tweens().scaleTo(node, 0.9f, 0.5, platform::Ease::OutQuad);
    }
}

void C_Fight::resetPortraits() {
    for (std::size_t side = 0; side < 2; ++side) {
        platform::Image* portrait = view.image_ManPortrait[side];
        if (!portrait || !portrait->node()) continue;
        platform::Node* node = portrait->node();
        tweens().killNode(node);
        portraitShakes[side].on = false;
        node->position = Vector2_Man[side];
        node->scale = {1.0f, 1.0f};
        node->tint.a = 1.0f;
    }
}
