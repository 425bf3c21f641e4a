// Windows grow in and fade out: a window that comes on screen fades in and scales up from 0.95 over 0.15 s,
// eased out; one that goes leaves a copy of its look that fades out over 0.1 s. Only the look moves: the
// window is shown, takes the clicks and holds its state from the first frame, and is gone at once when it
// closes (its fading copy has no names and lets the pointer through).

#include <memory>
#include <vector>

#include "core/c_fight.h"
#include "platform/tween.h"
#include "scene/game_scene.h"

namespace {

constexpr double kGrowSeconds = 0.15;
constexpr double kFadeSeconds = 0.1;
constexpr float kFromScale = 0.95f;
constexpr float kFromAlpha = 0.2f;

struct Motion {
    platform::Node* window;
    bool wasShown;
    double shownAt;
};

// The look of a window that has just closed, fading out.
struct Ghost {
    platform::Node* node;
    double since;
};

// A copy that nothing finds by name.
void forget(platform::Node& node) {
    node.name.clear();
    for (const auto& child : node.children())
        forget(*child);
}

}  // namespace

void bindWindowMotion(platform::Scene& scene, C_Fight& game) {
    auto motions = std::make_shared<std::vector<Motion>>();
    for (const auto& node : scene.root().children()) {
        // The two screens stay put; every other panel at the top is a window.
        if (!node->widget() || node->name == "image_Fight" || node->name == "image_Main") continue;
        motions->push_back({node.get(), node->visible, 0.0});
    }
    auto ghosts = std::make_shared<std::vector<Ghost>>();
    const platform::Tweens& tweens = game.tweens();
    scene.setSettleHook(motions.get(), [motions, ghosts, &tweens, &scene] {
        const double now = tweens.time();
        for (auto it = ghosts->begin(); it != ghosts->end();) {
            const double t = (now - it->since) / kFadeSeconds;
            if (t >= 1.0) {
                scene.destroy(it->node);
                it = ghosts->erase(it);
                continue;
            }
            it->node->tint.a = static_cast<float>(1.0 - t);
            ++it;
        }
        for (Motion& m : *motions) {
            const bool shown = m.window->visible;
            if (shown && !m.wasShown) m.shownAt = now;
            if (!shown && m.wasShown) {
                platform::Node* ghost = scene.instantiate(*m.window, scene.root());
                forget(*ghost);
                ghost->keepOnTop = true;
                ghost->scale = {1.0f, 1.0f};
                ghost->tint.a = 1.0f;
                ghosts->push_back({ghost, now});
            }
            m.wasShown = shown;
            if (!shown) continue;
            const double t = (now - m.shownAt) / kGrowSeconds;
            if (t >= 1.0 && m.window->tint.a == 1.0f && m.window->scale.x == 1.0f) continue;
            const float share = t >= 1.0 ? 1.0f : platform::eased(platform::Ease::OutQuad, t);
            const float scale = kFromScale + (1.0f - kFromScale) * share;
            m.window->scale = {scale, scale};
            // Never wholly clear: a window on screen takes the pointer from its first frame.
            m.window->tint.a = kFromAlpha + (1.0f - kFromAlpha) * share;
        }
    });
}
