#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/callback.h"
#include "platform/scene.h"

namespace platform {

// InQuad starts slow (things that fly), OutQuad ends slow (things that appear).
enum class Ease { Linear, InQuad, OutQuad };

using TweenId = std::uint64_t;

// Value animations of nodes: move, scale, rotate and fade over a duration, advanced by the frame's delta
// time. A tween whose node is destroyed is killed with it. Loops: 1 plays once, -1 forever (restarting).
class Tweens {
public:
    explicit Tweens(Scene& scene);
    Tweens(const Tweens&) = delete;
    Tweens& operator=(const Tweens&) = delete;
    // Room reserved for simultaneous value animations and sequences.
    void setCapacity(int tweens, int sequences);

    TweenId moveTo(Node* node, Vec2 target, double duration, Ease ease = Ease::InQuad);
    TweenId scaleTo(Node* node, float target, double duration, Ease ease = Ease::InQuad);
    // Rotation to an angle in degrees about the screen axis.
    TweenId rotateTo(Node* node, float degrees, double duration, Ease ease = Ease::InQuad);
    // Runs `done` once, on the advance that would complete a tween of that duration started now; it moves
    // nothing, so it keeps a tween's timing where nothing is drawn.
    TweenId delayedCall(double duration, Callback done);
    // The alpha of the node's tint (which fades its whole subtree) to `alpha`.
    TweenId fadeTo(Node* node, float alpha, double duration, Ease ease = Ease::InQuad);
    void setLoops(TweenId id, int loops);
    // Runs once when the tween completes (never for an endless loop or a killed tween).
    void onComplete(TweenId id, Callback done);
    void kill(TweenId id);
    void killNode(const Node* node);
    bool alive(TweenId id) const;
    std::size_t activeCount() const;

    void advance(double dt);

private:
    enum class Kind { Move, Scale, Rotate, Fade, Delay };
    static constexpr std::uint32_t kNoCallback = 0xFFFFFFFFu;
    // Plain data, so sweeping out dead tweens only copies bytes; the completion lives in `dones_`.
    struct Tween {
        TweenId id;
        Node* node;
        Kind kind;
        Vec2 from, to;
        double duration, elapsed;
        Ease ease;
        int loops;
        bool started;
        bool dead;
        std::uint32_t done;  // slot in dones_, or kNoCallback
    };
    Tween* get(TweenId id);
    TweenId add(Node* node, Kind kind, Vec2 to, double duration, Ease ease);
    void markDead(Tween& t);
    std::uint32_t keep(Callback done);
    Callback takeDone(Tween& t);

    Scene& scene_;
    std::vector<Tween> tweens_;
    std::vector<Callback> dones_;
    std::vector<std::uint32_t> freeDones_;
    std::size_t dead_ = 0;
    TweenId next_ = 1;
    std::size_t sequenceCapacity_ = 0;
    // Held by the scene's destroy listener: once this object is gone the listener does nothing.
    std::shared_ptr<bool> token_ = std::make_shared<bool>(true);
};

}  // namespace platform
