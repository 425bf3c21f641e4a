#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "platform/callback.h"
#include "platform/scene.h"

namespace platform {

// InQuad starts slow (things that fly), OutQuad ends slow (things that appear).
enum class Ease { Linear, InQuad, OutQuad };

using TweenId = std::uint64_t;

// The share of its way an animation of that ease has gone at the share `t` of its time.
inline double eased(Ease ease, double t) {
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

// The value that share of the way from `from` to `to`; exactly `to` from the end on.
inline float lerp(float from, float to, double e) {
    return e >= 1.0 ? to
                    : static_cast<float>(static_cast<double>(from) + (static_cast<double>(to) - from) * e);
}

inline Vec2 lerp(Vec2 from, Vec2 to, double e) {
    return e >= 1.0 ? to : Vec2{lerp(from.x, to.x, e), lerp(from.y, to.y, e)};
}

// Value animations of nodes: move, scale, rotate and fade over a duration, advanced by the frame's delta
// time. A tween whose node is destroyed is killed with it. Loops: 1 plays once, -1 forever (restarting).
// Values in flight are worked out when read: after settle() (Scene::settle) every node holds exactly what
// advancing it frame by frame would have given it; an advance itself costs what starts and completes.
class Tweens {
public:
    explicit Tweens(Scene& scene);
    ~Tweens();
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
    // The same call without an id (it can be neither killed nor given another callback): while the frame
    // time holds, it costs a place in the bucket of the advance it runs on and nothing else.
    template <class F>
    void callAfter(double duration, F&& done) {
        if (Call* call = newCall(duration)) {
            call->done = std::forward<F>(done);
        } else {
            delayedCall(duration, Callback(std::forward<F>(done)));
        }
    }
    // The alpha of the node's tint (which fades its whole subtree) to `alpha`.
    TweenId fadeTo(Node* node, float alpha, double duration, Ease ease = Ease::InQuad);
    // 0 counts as 1, anything below -1 as -1.
    void setLoops(TweenId id, int loops);
    // Runs once when the tween completes (never for an endless loop or a killed tween).
    void onComplete(TweenId id, Callback done);
    // A killed tween leaves its property where the last advance put it.
    void kill(TweenId id);
    void killNode(const Node* node);
    bool alive(TweenId id) const;
    std::size_t activeCount() const;

    void advance(double dt);
    // How many of the coming advances of dt (at most `limit`) would start, complete and step nothing, and
    // those advances, made at once.
    std::int64_t idleAdvances(double dt, std::int64_t limit) const;
    void advanceIdle(std::int64_t count, double dt);
    // The frame times of every advance so far, added up (the current advance's included while it runs):
    // the clock of what is worked out from when it began instead of tweened.
    double time() const { return time_; }
    // Writes every animated property as the last advance leaves it.
    void settle();

private:
    enum class Kind : std::uint8_t { Move, Scale, Rotate, Fade, Delay };
    // Pending: made, not advanced yet. Steady: its elapsed time is the n-fold sum of the frame time of the
    // current run of equal frame times, looked up, and its completion is in the heap. Looping: an endless
    // loop in such a run, its elapsed time looked up in the loop table. Stepped: advanced every frame (frame
    // times that vary, counted loops, very long tweens).
    enum class Mode : std::uint8_t { Pending, Steady, Looping, Stepped };
    using Stamp = std::pair<std::int64_t, std::uint64_t>;
    static constexpr std::uint32_t kNone = 0xFFFFFFFFu;
    struct Tween {
        std::uint64_t seq = 0;  // creation order; 0 for a free slot
        std::uint32_t generation = 0;
        Node* node = nullptr;
        Kind kind = Kind::Delay;
        Mode mode = Mode::Pending;
        Ease ease = Ease::Linear;
        int loops = 1;
        Vec2 from, to;
        double duration = 0.0;
        double elapsed = 0.0;                      // Stepped: the time played so far in this play
        std::int64_t start = 0;                    // the advance that started it
        std::int64_t end = -1;                     // Steady: the advance that completes it
        std::uint32_t prev = kNone, next = kNone;  // its node's list
        Callback done;
    };
    // A call of callAfter: its callback, creation number, first advance and duration.
    struct Call {
        Callback done;
        std::uint64_t seq = 0;
        std::int64_t start = 0;
        double duration = 0.0;
    };
    // A completion due at an advance (or, with kCall set in its slot, a call); those of one advance run in
    // creation order.
    static constexpr std::uint32_t kCall = 0x80000000u;
    struct Due {
        std::int64_t pass;
        std::uint64_t seq;
        std::uint32_t slot;
        bool operator>(const Due& o) const { return pass != o.pass ? pass > o.pass : seq > o.seq; }
    };

    Tween* get(TweenId id);
    const Tween* get(TweenId id) const;
    TweenId add(Node* node, Kind kind, Vec2 to, double duration, Ease ease, Callback done = nullptr);
    void release(std::uint32_t slot);
    void begin(std::uint32_t slot);
    void step(std::uint32_t slot, double dt);
    void complete(std::uint32_t slot);
    void toStepped(Tween& t, std::int64_t pass);
    double elapsedAt(const Tween& t, std::int64_t pass) const;
    // The eased share of its way a started tween has gone at that advance (1 or more: at its end).
    double progressAt(const Tween& t, std::int64_t pass) const;
    std::int64_t lastWritten(const Tween& t) const;
    // Every property the tween animates, where that share of its way puts it.
    void write(const Tween& t, double e, std::int64_t pass);
    Vec2 current(const Node& node, Kind kind) const;
    void schedule(const Due& due);
    std::size_t framesToReach(double duration);
    void newRun(double dt);
    // The calls waiting when the frame time changes become delay tweens of the same creation number.
    void callsToTweens();
    // The place of a call of callAfter made now, its callback still to be built; nullptr when the call must
    // be the delay tween.
    Call* newCall(double duration);
    void runCall(std::uint32_t slot);
    void addStepped(const Tween& t);
    double loopElapsed(double duration, std::size_t n) const;

    Scene& scene_;
    std::vector<Tween> tweens_;
    std::vector<std::uint32_t> free_;
    // (creation number, slot) of the tweens to start on the next advance, and this advance's turns.
    std::vector<std::pair<std::uint64_t, std::uint32_t>> pending_;
    std::vector<std::pair<std::uint64_t, std::uint32_t>> begun_;
    std::vector<Due> due_;
    std::vector<Due> merged_;
    std::vector<std::pair<std::uint64_t, std::uint32_t>> stepped_;  // (creation number, slot), in order
    // Completions within kWheel advances (two seconds of frames, what effects last) wait in the bucket of
    // their advance, later ones in a min-heap.
    static constexpr std::size_t kWheel = 128;
    std::vector<std::vector<Due>> wheel_ = std::vector<std::vector<Due>>(kWheel);
    std::vector<Due> heap_;
    // Calls by slot, and the buckets they wait in (kept apart: a call enters its bucket when it is made, a
    // tween's completion when the tween starts, and each bucket must stay in creation order).
    std::vector<Call> calls_;
    std::vector<std::uint32_t> freeCalls_;
    std::vector<std::vector<Due>> callWheel_ = std::vector<std::vector<Due>>(kWheel);
    std::size_t waitingCalls_ = 0;
    std::size_t live_ = 0;
    std::uint64_t nextSeq_ = 1;
    // Advances so far, and while one runs the creation number of the tween whose turn it is.
    std::int64_t pass_ = 0;
    double time_ = 0.0;
    bool inPass_ = false;
    std::uint64_t cursor_ = 0;
    // The current run of equal frame times: its frame time and the n-fold sums of it.
    double runDt_ = -1.0;
    std::vector<double> sums_;
    std::vector<std::pair<double, std::size_t>> reached_;
    mutable std::map<double, std::vector<double>> loopTables_;
    // The table looked up last (the projectiles' spin asks for one duration over and over).
    mutable double lastLoopDuration_ = -1.0;
    mutable std::vector<double>* lastLoopTable_ = nullptr;
    std::size_t sequenceCapacity_ = 0;
    // Held by the scene's destroy listener: once this object is gone the listener does nothing.
    std::shared_ptr<bool> token_ = std::make_shared<bool>(true);
};

}  // namespace platform
