/*
 * Keeps tweens in a flat list and, on each advance, steps the live ones from oldest to newest,
 * writing the result straight into their nodes. The creating calls only append an entry and hand
 * back an id; nothing touches a node until the next advance, which first captures the starting
 * value. Ending, killing and node destruction all just set a dead flag, which the other operations
 * treat as gone, and the entries are removed at the end of an advance.
 */
#pragma once

// The reference for Tweens: the same operations, every tween advanced and written on every frame in
// creation order. Tweens must leave every node exactly as this does and run the same callbacks in the same
// order; the tests replay scripted and random runs through both.

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <vector>

#include "platform/scene.h"
#include "platform/tween.h"

class SteppedTweens {
public:
    // The scene may call the listener after this object is gone, so the lambda holds a weak
    // reference to token_ and touches `this` only while that has not expired.
    explicit SteppedTweens(platform::Scene& scene) {
        scene.addDestroyListener([this, alive = std::weak_ptr<bool>(token_)](platform::Node* node) {
            if (!alive.expired()) killNode(node);
        });
    }
    platform::TweenId moveTo(platform::Node* n, platform::Vec2 to, double d, platform::Ease e) {
        return add(n, Kind::Move, to, d, e);
    }
    platform::TweenId scaleTo(platform::Node* n, float to, double d, platform::Ease e) {
        // Uniform scale: both axes get the same target. Rotation and fade use x alone.
        return add(n, Kind::Scale, {to, to}, d, e);
    }
    platform::TweenId rotateTo(platform::Node* n, float to, double d, platform::Ease e) {
        return add(n, Kind::Rotate, {to, 0}, d, e);
    }
    platform::TweenId fadeTo(platform::Node* n, float to, double d, platform::Ease e) {
        return add(n, Kind::Fade, {to, 0}, d, e);
    }
    // Has no node, so destroying a node never cancels it. It shares the id counter and can be
    // looped or killed like the others.
    platform::TweenId delayedCall(double d, platform::Callback done) {
        tweens_.push_back(std::make_unique<Tween>());
        Tween& t = *tweens_.back();
        t.id = next_++;
        t.kind = Kind::Delay;
        t.duration = d;
        t.done = std::move(done);
        return t.id;
    }
    void callAfter(double d, platform::Callback done) { delayedCall(d, std::move(done)); }
    void setLoops(platform::TweenId id, int loops) {
        Tween* t = get(id);
        // Zero becomes one pass and anything below -1 becomes -1, which means endless.
        if (t) t->loops = loops == 0 ? 1 : std::max(loops, -1);
    }
    void onComplete(platform::TweenId id, platform::Callback done) {
        if (Tween* t = get(id)) t->done = std::move(done);
    }
    void kill(platform::TweenId id) {
        // Marked rather than erased, because a callback may kill tweens while advance is indexing
        // the list.
        if (Tween* t = get(id)) t->dead = true;
    }
    void killNode(const platform::Node* node) {
        for (auto& t : tweens_) {
            if (t->node == node) t->dead = true;
        }
    }
    bool alive(platform::TweenId id) const {
        return std::any_of(tweens_.begin(), tweens_.end(),
                           [id](const auto& t) { return t->id == id && !t->dead; });
    }
    std::size_t activeCount() const {
        return static_cast<std::size_t>(
            std::count_if(tweens_.begin(), tweens_.end(), [](const auto& t) { return !t->dead; }));
    }

    void advance(double dt) {
        // Fixed before the loop, so tweens added by callbacks wait for the next advance.
        const std::size_t count = tweens_.size();
        for (std::size_t i = 0; i < count; ++i) {
            Tween& t = *tweens_[i];
            if (t.dead) continue;
            if (!t.started) {
                // Read here rather than at creation, so it includes what older tweens wrote
                // earlier in this same pass.
                t.from = read(t);
                t.started = true;
            }
            t.elapsed += std::max(dt, 0.0);
            // A duration of zero or less counts as infinitely many passes: finite loops end at
            // once, and the division is avoided.
            const double passes =
                t.duration > 0.0 ? t.elapsed / t.duration : std::numeric_limits<double>::infinity();
            if (passes < 1.0) {
                apply(t, eased(t.ease, passes));
                continue;
            }
            if (t.loops < 0 || passes < t.loops) {
                // Endless with no duration: holds the end value and stays alive, since fmod by
                // zero would give NaN.
                if (t.duration <= 0.0) {
                    apply(t, 1.0);
                    continue;
                }
                // One long step may cover several passes. With duration 1, loops 3 and elapsed
                // 2.5, two passes are used up, leaving loops 1 and elapsed 0.5.
                if (t.loops > 0) t.loops -= static_cast<int>(std::floor(passes));
                t.elapsed = std::fmod(t.elapsed, t.duration);
                apply(t, eased(t.ease, t.elapsed / t.duration));
                continue;
            }
            apply(t, 1.0);
            // Runs once, after the last pass. The callback is moved out and the tween marked dead
            // first, so inside it the id is already not alive.
            platform::Callback done = std::move(t.done);
            t.dead = true;
            if (done) done();
        }
        std::erase_if(tweens_, [](const auto& t) { return t->dead; });
    }

private:
    enum class Kind { Move, Scale, Rotate, Fade, Delay };
    struct Tween {
        platform::TweenId id = 0;
        platform::Node* node = nullptr;
        Kind kind = Kind::Delay;
        platform::Vec2 from, to;
        double duration = 0, elapsed = 0;
        platform::Ease ease = platform::Ease::Linear;
        int loops = 1;
        bool started = false, dead = false;
        platform::Callback done;
    };
    platform::TweenId add(platform::Node* n, Kind kind, platform::Vec2 to, double d, platform::Ease e) {
        // Ids start at 1, so 0 matches no tween and later calls with it do nothing.
        if (!n) return 0;
        tweens_.push_back(std::make_unique<Tween>());
        Tween& t = *tweens_.back();
        t.id = next_++;
        t.node = n;
        t.kind = kind;
        t.to = to;
        t.duration = d;
        t.ease = e;
        return t.id;
    }
    Tween* get(platform::TweenId id) {
        for (auto& t : tweens_) {
            if (t->id == id && !t->dead) return t.get();
        }
        return nullptr;
    }
    // Halfway through, InQuad gives 0.25 and OutQuad 0.75; other eases stay linear.
    static double eased(platform::Ease ease, double t) {
        if (ease == platform::Ease::InQuad) return t * t;
        if (ease == platform::Ease::OutQuad) return t * (2.0 - t);
        return t;
    }
    static float lerp(float from, float to, double e) {
        return static_cast<float>(static_cast<double>(from) + (static_cast<double>(to) - from) * e);
    }
    static platform::Vec2 read(const Tween& t) {
        switch (t.kind) {
            case Kind::Move:
                return t.node->position;
            case Kind::Scale:
                return t.node->scale;
            case Kind::Rotate:
                return {t.node->rotation, 0};
            case Kind::Fade:
                return {t.node->tint.a, 0};
            case Kind::Delay:
                break;
        }
        return {};
    }
    static void apply(Tween& t, double e) {
        // The end writes the target itself, free of interpolation rounding.
        const platform::Vec2 v =
            e >= 1.0 ? t.to : platform::Vec2{lerp(t.from.x, t.to.x, e), lerp(t.from.y, t.to.y, e)};
        switch (t.kind) {
            case Kind::Move:
                t.node->position = v;
                break;
            case Kind::Scale:
                t.node->scale = v;
                break;
            case Kind::Rotate:
                t.node->rotation = v.x;
                break;
            case Kind::Fade:
                t.node->tint.a = v.x;
                break;
            case Kind::Delay:
                break;
        }
    }
    // Stored by pointer: a callback may add tweens while the pass runs.
    std::vector<std::unique_ptr<Tween>> tweens_;
    platform::TweenId next_ = 1;
    std::shared_ptr<bool> token_ = std::make_shared<bool>(true);
};
