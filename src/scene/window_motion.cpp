// Windows grow in: a window that comes on screen fades in and scales up from 0.95 over 0.15 s, eased out.
// Only the look moves: the window is shown, takes the clicks and holds its state from the first frame.

#include <memory>
#include <vector>

#include "core/c_fight.h"
#include "platform/tween.h"
#include "scene/game_scene.h"

namespace {

constexpr double kGrowSeconds = 0.15;
constexpr float kFromScale = 0.95f;
constexpr float kFromAlpha = 0.2f;

struct Motion {
    platform::Node* window;
    bool wasShown;
    double shownAt;
};

}  // namespace

void bindWindowMotion(platform::Scene& scene, C_Fight& game) {
    auto motions = std::make_shared<std::vector<Motion>>();
    for (const auto& node : scene.root().children()) {
        // The two screens stay put; every other panel at the top is a window.
        if (!node->widget() || node->name == "image_Fight" || node->name == "image_Main") continue;
        motions->push_back({node.get(), node->visible, 0.0});
    }
    const platform::Tweens& tweens = game.svc.tweens;
    scene.setSettleHook(motions.get(), [motions, &tweens] {
        const double now = tweens.time();
        for (Motion& m : *motions) {
            const bool shown = m.window->visible;
            if (shown && !m.wasShown) m.shownAt = now;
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
