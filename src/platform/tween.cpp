#include "platform/tween.h"

// Tweens are kept in creation order, so ids are sorted and get() is a binary search. A tween reads its start
// value on the first advance after its creation; "loops" counts the plays still to come (-1: forever).

#include <algorithm>
#include <cmath>
#include <limits>

namespace platform {

namespace {

double eased(Ease ease, double t) {
    switch (ease) {
        case Ease::InQuad:
            return t * t;
        case Ease::OutQuad:
            return t * (2.0 - t);
        case Ease::Linear:
            break;
    }
    return t;
}

float lerp(float from, float to, double e) {
    return static_cast<float>(static_cast<double>(from) + (static_cast<double>(to) - from) * e);
}

}  // namespace

Tweens::Tweens(Scene& scene) : scene_(scene) {
    scene_.addDestroyListener([this, alive = std::weak_ptr<bool>(token_)](Node* node) {
        if (!alive.expired()) killNode(node);
    });
}

// A reserve, not a limit: a tween is never refused.
void Tweens::setCapacity(int tweens, int sequences) {
    tweens_.reserve(static_cast<std::size_t>(std::max(tweens, 0)));
    sequenceCapacity_ = static_cast<std::size_t>(std::max(sequences, 0));
}

TweenId Tweens::moveTo(Node* node, Vec2 target, double duration, Ease ease) {
    return add(node, Kind::Move, target, duration, ease);
}

TweenId Tweens::scaleTo(Node* node, float target, double duration, Ease ease) {
    return add(node, Kind::Scale, Vec2{target, target}, duration, ease);
}

TweenId Tweens::rotateTo(Node* node, float degrees, double duration, Ease ease) {
    return add(node, Kind::Rotate, Vec2{degrees, 0.0f}, duration, ease);
}

TweenId Tweens::delayedCall(double duration, Callback done) {
    const TweenId id = next_++;
    const std::uint32_t slot = keep(std::move(done));
    tweens_.push_back(
        Tween{id, nullptr, Kind::Delay, Vec2{}, Vec2{}, duration, 0.0, Ease::Linear, 1, false, false, slot});
    return id;
}

TweenId Tweens::fadeTo(Node* node, float alpha, double duration, Ease ease) {
    return add(node, Kind::Fade, Vec2{alpha, 0.0f}, duration, ease);
}

// A null node gets id 0, which is never alive.
TweenId Tweens::add(Node* node, Kind kind, Vec2 to, double duration, Ease ease) {
    if (!node) return 0;
    const TweenId id = next_++;
    tweens_.push_back(Tween{id, node, kind, Vec2{}, to, duration, 0.0, ease, 1, false, false, kNoCallback});
    ++node->liveTweens_;
    return id;
}

// Dead tweens stay in the list, skipped, until the advance sweeps them out; their completion goes at once.
void Tweens::markDead(Tween& t) {
    if (t.dead) return;
    t.dead = true;
    ++dead_;
    if (t.node) --t.node->liveTweens_;
    if (t.done != kNoCallback) takeDone(t);
}

std::uint32_t Tweens::keep(Callback done) {
    if (!done) return kNoCallback;
    if (freeDones_.empty()) {
        dones_.push_back(std::move(done));
        return static_cast<std::uint32_t>(dones_.size() - 1);
    }
    const std::uint32_t slot = freeDones_.back();
    freeDones_.pop_back();
    dones_[slot] = std::move(done);
    return slot;
}

Callback Tweens::takeDone(Tween& t) {
    if (t.done == kNoCallback) return nullptr;
    Callback done = std::move(dones_[t.done]);
    freeDones_.push_back(t.done);
    t.done = kNoCallback;
    return done;
}

Tweens::Tween* Tweens::get(TweenId id) {
    const auto it = std::lower_bound(tweens_.begin(), tweens_.end(), id,
                                     [](const Tween& t, TweenId wanted) { return t.id < wanted; });
    return it != tweens_.end() && it->id == id ? &*it : nullptr;
}

// 0 counts as 1, anything below -1 as -1.
void Tweens::setLoops(TweenId id, int loops) {
    if (Tween* t = get(id); t && !t->dead) t->loops = loops == 0 ? 1 : std::max(loops, -1);
}

void Tweens::onComplete(TweenId id, Callback done) {
    if (Tween* t = get(id); t && !t->dead) {
        takeDone(*t);
        t->done = keep(std::move(done));
    }
}

void Tweens::kill(TweenId id) {
    if (Tween* t = get(id)) markDead(*t);
}

// Most nodes have no tween at all (every destroyed node passes through here): they cost one test.
void Tweens::killNode(const Node* node) {
    if (!node || node->liveTweens_ == 0) return;
    for (Tween& t : tweens_) {
        if (t.node == node) markDead(t);
    }
}

bool Tweens::alive(TweenId id) const {
    const auto it = std::lower_bound(tweens_.begin(), tweens_.end(), id,
                                     [](const Tween& t, TweenId wanted) { return t.id < wanted; });
    return it != tweens_.end() && it->id == id && !it->dead;
}

std::size_t Tweens::activeCount() const {
    return tweens_.size() - dead_;
}

// Only the tweens that exist when the pass begins advance; a completion callback may add tweens (which
// may move the vector, so nothing holds a reference across it), kill tweens or destroy nodes.
void Tweens::advance(double dt) {
    const auto apply = [](Tween& t, double e) {
        const Vec2 v = e >= 1.0 ? t.to : Vec2{lerp(t.from.x, t.to.x, e), lerp(t.from.y, t.to.y, e)};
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
    };
    const std::size_t count = tweens_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Tween& t = tweens_[i];
        if (t.dead) continue;
        if (!t.started) {
            switch (t.kind) {
                case Kind::Move:
                    t.from = t.node->position;
                    break;
                case Kind::Scale:
                    t.from = t.node->scale;
                    break;
                case Kind::Rotate:
                    t.from = Vec2{t.node->rotation, 0.0f};
                    break;
                case Kind::Fade:
                    t.from = Vec2{t.node->tint.a, 0.0f};
                    break;
                case Kind::Delay:
                    break;
            }
            t.started = true;
        }
        t.elapsed += std::max(dt, 0.0);
        const double passes =
            t.duration > 0.0 ? t.elapsed / t.duration : std::numeric_limits<double>::infinity();
        if (passes < 1.0) {
            apply(t, eased(t.ease, passes));
            continue;
        }
        if (t.loops < 0 || passes < t.loops) {
            // Restart from the start value, carrying the time past the end into the next play.
            if (t.duration <= 0.0) {
                apply(t, 1.0);
                continue;
            }
            const double whole = std::floor(passes);
            if (t.loops > 0) t.loops -= static_cast<int>(whole);
            t.elapsed = std::fmod(t.elapsed, t.duration);
            apply(t, eased(t.ease, t.elapsed / t.duration));
            continue;
        }
        apply(t, 1.0);
        Callback done = takeDone(t);
        markDead(t);
        if (done) done();
    }
    if (dead_ == 0) return;
    std::erase_if(tweens_, [](const Tween& t) { return t.dead; });
    dead_ = 0;
}

}  // namespace platform
