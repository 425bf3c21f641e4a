#include "platform/tween.h"

// Every tween plays as if it were advanced frame by frame in creation order: it reads its start value on the
// first advance after its creation, adds the frame time to its elapsed time on each advance, and completes
// on the advance where the elapsed time reaches its duration, its callbacks in creation order. What costs is
// kept off the frames where nothing happens:
// - While frames keep one frame time (always headless), a tween's elapsed time after n advances is the same
//   n-fold sum for every tween, so it is looked up, and its completing advance is known when it starts: the
//   completions wait in a min-heap by (advance, creation order). Endless loops look their elapsed time up
//   in a table per duration the same way.
// - Values are written when read (settle), when a tween completes or is killed, and read when a tween
//   starts. A property's writer is the last one in frame order: each property of a node keeps the stamp
//   (advance, creation number) of its last write, and a write only lands over an older stamp.
// - When the frame time changes (the window's frames vary), every running tween steps frame by frame from
//   then on, as all tweens did before; new ones look up again while the frame time holds.

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/free_slots.h"

namespace platform {

namespace {

// Tables are this long at most (18 minutes of frames); a tween that lasts longer steps frame by frame.
constexpr std::size_t kTableLength = 1u << 16;

std::size_t kindIndex(int kind) {
    return static_cast<std::size_t>(kind);
}

}  // namespace

Tweens::Tweens(Scene& scene) : scene_(scene) {
    scene_.addDestroyListener([this, alive = std::weak_ptr<bool>(token_)](Node* node) {
        if (!alive.expired()) killNode(node);
    });
    scene_.setSettleHook(this, [this] { settle(); });
}

// The nodes forget this object's bookkeeping, so a later one starts clean.
Tweens::~Tweens() {
    scene_.setSettleHook(this, nullptr);
    for (Tween& t : tweens_) {
        if (t.seq == 0 || !t.node) continue;
        t.node->liveTweens_ = 0;
        t.node->firstTween_ = kNone;
        t.node->lastTween_ = kNone;
        t.node->tweenStamps_ = {};
    }
}

// A reserve, not a limit: a tween is never refused.
void Tweens::setCapacity(int tweens, int sequences) {
    tweens_.reserve(static_cast<std::size_t>(std::max(tweens, 0)));
    heap_.reserve(static_cast<std::size_t>(std::max(tweens, 0)));
    sequenceCapacity_ = static_cast<std::size_t>(std::max(sequences, 0));
}

TweenId Tweens::moveTo(Node* node, Vec2 target, double duration, Ease ease) {
    return node ? add(node, Kind::Move, target, duration, ease) : 0;
}

TweenId Tweens::scaleTo(Node* node, float target, double duration, Ease ease) {
    return node ? add(node, Kind::Scale, Vec2{target, target}, duration, ease) : 0;
}

TweenId Tweens::rotateTo(Node* node, float degrees, double duration, Ease ease) {
    return node ? add(node, Kind::Rotate, Vec2{degrees, 0.0f}, duration, ease) : 0;
}

TweenId Tweens::delayedCall(double duration, Callback done) {
    return add(nullptr, Kind::Delay, Vec2{}, duration, Ease::Linear, std::move(done));
}

// A call starts on the next advance, as the delay tween made now would, and runs on the advance that tween
// completes on, known now while the frame time holds (should it change on the way, newRun makes the call
// that tween). Before any frame time is known, or for a call beyond the wheel, the call is that tween.
Tweens::Call* Tweens::newCall(double duration) {
    const std::size_t frames = runDt_ > 0.0 && duration > 0.0 ? framesToReach(duration) : kWheel;
    if (frames >= kWheel || frames >= sums_.size()) return nullptr;
    const std::uint32_t slot = takeSlot(calls_, freeCalls_);
    Call& c = calls_[slot];
    c.seq = nextSeq_++;
    c.start = pass_ + 1;
    c.duration = duration;
    const std::int64_t due = pass_ + static_cast<std::int64_t>(frames);
    callWheel_[static_cast<std::size_t>(due) % kWheel].push_back(Due{due, c.seq, slot | kCall});
    ++waitingCalls_;
    ++live_;
    return &c;
}

void Tweens::runCall(std::uint32_t slot) {
    Call& c = calls_[slot];
    Callback done = std::move(c.done);
    c.seq = 0;
    freeCalls_.push_back(slot);
    --waitingCalls_;
    --live_;
    if (done) done();
}

// Each waiting call becomes the delay tween it stands for: started (stepped from here on, with the time it
// has played) or still to start on this advance.
void Tweens::callsToTweens() {
    if (waitingCalls_ == 0) return;
    bool pending = false;
    for (Call& c : calls_) {
        if (c.seq == 0) continue;
        const std::uint32_t slot = takeSlot(tweens_, free_);
        Tween& t = tweens_[slot];
        if (t.generation == 0) t.generation = 1;
        t.seq = c.seq;
        t.node = nullptr;
        t.kind = Kind::Delay;
        t.ease = Ease::Linear;
        t.loops = 1;
        t.from = t.to = Vec2{};
        t.duration = c.duration;
        t.start = c.start;
        t.end = -1;
        t.prev = t.next = kNone;
        t.done = std::move(c.done);
        if (c.start <= pass_) {
            t.mode = Mode::Stepped;
            t.elapsed = sums_[static_cast<std::size_t>(pass_ - c.start + 1)];
            stepped_.emplace_back(t.seq, slot);
        } else {
            t.mode = Mode::Pending;
            t.elapsed = 0.0;
            pending_.emplace_back(t.seq, slot);
            pending = true;
        }
        c.seq = 0;
    }
    if (pending) std::sort(pending_.begin(), pending_.end());
    freeCalls_.clear();
    for (std::uint32_t slot = static_cast<std::uint32_t>(calls_.size()); slot > 0; --slot)
        freeCalls_.push_back(slot - 1);
    for (std::vector<Due>& bucket : callWheel_)
        bucket.clear();
    waitingCalls_ = 0;
}

TweenId Tweens::fadeTo(Node* node, float alpha, double duration, Ease ease) {
    return node ? add(node, Kind::Fade, Vec2{alpha, 0.0f}, duration, ease) : 0;
}

// An id is the slot and its generation, never 0; the node's list keeps creation order.
TweenId Tweens::add(Node* node, Kind kind, Vec2 to, double duration, Ease ease, Callback done) {
    const std::uint32_t slot = takeSlot(tweens_, free_);
    Tween& t = tweens_[slot];
    if (t.generation == 0) t.generation = 1;
    t.seq = nextSeq_++;
    t.node = node;
    t.kind = kind;
    t.mode = Mode::Pending;
    t.ease = ease;
    t.loops = 1;
    t.from = Vec2{};
    t.to = to;
    t.duration = duration;
    t.elapsed = 0.0;
    t.start = 0;
    t.end = -1;
    t.prev = kNone;
    t.next = kNone;
    t.done = std::move(done);
    if (node) {
        if (node->firstTween_ == kNone) {
            node->firstTween_ = slot;
        } else {
            tweens_[node->lastTween_].next = slot;
            t.prev = node->lastTween_;
        }
        node->lastTween_ = slot;
        ++node->liveTweens_;
    }
    pending_.emplace_back(t.seq, slot);
    ++live_;
    return (static_cast<TweenId>(t.generation) << 32) | slot;
}

// Frees the slot (its callback dropped, not run); a node without tweens forgets its stamps.
void Tweens::release(std::uint32_t slot) {
    Tween& t = tweens_[slot];
    if (Node* node = t.node) {
        if (t.prev != kNone) {
            tweens_[t.prev].next = t.next;
        } else {
            node->firstTween_ = t.next;
        }
        if (t.next != kNone) {
            tweens_[t.next].prev = t.prev;
        } else {
            node->lastTween_ = t.prev;
        }
        if (--node->liveTweens_ == 0) node->tweenStamps_ = {};
    }
    t.seq = 0;
    t.node = nullptr;
    t.done = nullptr;
    if (++t.generation == 0) t.generation = 1;
    free_.push_back(slot);
    --live_;
}

Tweens::Tween* Tweens::get(TweenId id) {
    return const_cast<Tween*>(std::as_const(*this).get(id));
}

const Tweens::Tween* Tweens::get(TweenId id) const {
    const auto slot = static_cast<std::uint32_t>(id & 0xFFFFFFFFu);
    const auto generation = static_cast<std::uint32_t>(id >> 32);
    if (slot >= tweens_.size()) return nullptr;
    const Tween& t = tweens_[slot];
    return t.seq != 0 && t.generation == generation ? &t : nullptr;
}

// A running tween that stops playing once steps from here on.
void Tweens::setLoops(TweenId id, int loops) {
    Tween* t = get(id);
    if (!t) return;
    const int wanted = loops == 0 ? 1 : std::max(loops, -1);
    if ((t->mode == Mode::Steady && wanted != 1) || (t->mode == Mode::Looping && wanted != -1))
        toStepped(*t, lastWritten(*t));
    t->loops = wanted;
}

void Tweens::onComplete(TweenId id, Callback done) {
    if (Tween* t = get(id)) t->done = std::move(done);
}

void Tweens::kill(TweenId id) {
    Tween* t = get(id);
    if (!t) return;
    if (const std::int64_t pass = lastWritten(*t); pass >= 0 && t->node)
        write(*t, progressAt(*t, pass), pass);
    release(static_cast<std::uint32_t>(t - tweens_.data()));
}

// Most nodes have no tween at all (every destroyed node passes through here): they cost one test.
void Tweens::killNode(const Node* node) {
    if (!node || node->liveTweens_ == 0) return;
    std::uint32_t slot = node->firstTween_;
    while (slot != kNone) {
        const std::uint32_t next = tweens_[slot].next;
        const Tween& t = tweens_[slot];
        if (const std::int64_t pass = lastWritten(t); pass >= 0) write(t, progressAt(t, pass), pass);
        release(slot);
        slot = next;
    }
}

bool Tweens::alive(TweenId id) const {
    return get(id) != nullptr;
}

std::size_t Tweens::activeCount() const {
    return live_;
}

// The advance a started tween last wrote its property on (-1: none yet): within an advance, the tweens
// whose turn has not come still hold the previous one's value.
std::int64_t Tweens::lastWritten(const Tween& t) const {
    if (t.mode == Mode::Pending) return -1;
    const std::int64_t pass = inPass_ && t.seq > cursor_ ? pass_ - 1 : pass_;
    return pass >= t.start ? pass : -1;
}

double Tweens::elapsedAt(const Tween& t, std::int64_t pass) const {
    const auto n = static_cast<std::size_t>(pass - t.start + 1);
    switch (t.mode) {
        case Mode::Steady:
            return sums_[n];
        case Mode::Looping:
            return loopElapsed(t.duration, n);
        case Mode::Pending:
        case Mode::Stepped:
            break;
    }
    return t.elapsed;
}

double Tweens::progressAt(const Tween& t, std::int64_t pass) const {
    return t.duration <= 0.0 ? 1.0 : eased(t.ease, elapsedAt(t, pass) / t.duration);
}

// Each property lands only over an older write of it.
void Tweens::write(const Tween& t, double e, std::int64_t pass) {
    Node* node = t.node;
    if (!node || t.kind == Kind::Delay) return;
    const Stamp mine{pass, t.seq};
    auto& stamp = node->tweenStamps_[kindIndex(static_cast<int>(t.kind))];
    if (mine <= stamp) return;
    stamp = mine;
    const Vec2 v = lerp(t.from, t.to, e);
    switch (t.kind) {
        case Kind::Move:
            node->position = v;
            break;
        case Kind::Scale:
            node->scale = v;
            break;
        case Kind::Rotate:
            node->rotation = v.x;
            break;
        case Kind::Fade:
            node->tint.a = v.x;
            break;
        case Kind::Delay:
            break;
    }
}

// The property as frame order has it at the current turn: its last writer is the started tween with the
// latest write (older ones have had this advance's turn, newer ones the last advance's), unless a later write
// (a completion, a kill) holds it.
Vec2 Tweens::current(const Node& node, Kind kind) const {
    const Tween* last = nullptr;
    Stamp lastStamp{-1, 0};
    // Alone on its node (the usual case), the starting tween finds only the property itself.
    const std::uint32_t first = node.liveTweens_ > 1 ? node.firstTween_ : kNone;
    for (std::uint32_t slot = first; slot != kNone; slot = tweens_[slot].next) {
        const Tween& t = tweens_[slot];
        if (t.kind != kind) continue;
        if (const Stamp stamp{lastWritten(t), t.seq}; stamp.first >= 0 && stamp > lastStamp) {
            last = &t;
            lastStamp = stamp;
        }
    }
    if (last && lastStamp > node.tweenStamps_[kindIndex(static_cast<int>(kind))]) {
        const double e = progressAt(*last, lastStamp.first);
        return lerp(last->from, last->to, e);
    }
    switch (kind) {
        case Kind::Move:
            return node.position;
        case Kind::Scale:
            return node.scale;
        case Kind::Rotate:
            return Vec2{node.rotation, 0.0f};
        case Kind::Fade:
            return Vec2{node.tint.a, 0.0f};
        case Kind::Delay:
            break;
    }
    return Vec2{};
}

void Tweens::toStepped(Tween& t, std::int64_t pass) {
    t.elapsed = pass >= t.start ? elapsedAt(t, pass) : 0.0;
    t.mode = Mode::Stepped;
    addStepped(t);
}

// Kept in creation order; an entry whose slot has changed hands is skipped and swept.
void Tweens::addStepped(const Tween& t) {
    const auto entry = std::make_pair(t.seq, static_cast<std::uint32_t>(&t - tweens_.data()));
    stepped_.insert(std::upper_bound(stepped_.begin(), stepped_.end(), entry), entry);
}

// The elapsed time of an endless loop of that duration after n advances of the run's frame time.
// Past the table's length it steps on from its end (settle() moves such an old loop to stepping).
double Tweens::loopElapsed(double duration, std::size_t n) const {
    const auto next = [this, duration](double e) {
        e += runDt_;
        return e / duration < 1.0 ? e : std::fmod(e, duration);
    };
    if (!(duration == lastLoopDuration_)) {
        lastLoopDuration_ = duration;
        lastLoopTable_ = &loopTables_[duration];
    }
    std::vector<double>& table = *lastLoopTable_;
    if (table.empty()) table.push_back(0.0);
    while (table.size() <= n && table.size() < kTableLength)
        table.push_back(next(table.back()));
    if (n < table.size()) return table[n];
    double e = table.back();
    for (std::size_t i = table.size() - 1; i < n; ++i)
        e = next(e);
    return e;
}

// A bucket keeps creation order: tweens start in that order, so each completion goes last.
void Tweens::schedule(const Due& due) {
    if (static_cast<std::size_t>(due.pass - pass_) < kWheel) {
        wheel_[static_cast<std::size_t>(due.pass) % kWheel].push_back(due);
    } else {
        heap_.push_back(due);
        std::push_heap(heap_.begin(), heap_.end(), std::greater<>{});
    }
}

// The frame time changed: what runs steps frame by frame from here, and a new run of lookups begins.
void Tweens::newRun(double dt) {
    for (Tween& t : tweens_) {
        if (t.seq != 0 && (t.mode == Mode::Steady || t.mode == Mode::Looping)) {
            t.elapsed = elapsedAt(t, pass_);
            t.mode = Mode::Stepped;
            stepped_.emplace_back(t.seq, static_cast<std::uint32_t>(&t - tweens_.data()));
        }
    }
    callsToTweens();
    std::sort(stepped_.begin(), stepped_.end());
    heap_.clear();
    for (std::vector<Due>& bucket : wheel_)
        bucket.clear();
    runDt_ = dt;
    sums_.assign(1, 0.0);
    reached_.clear();
    loopTables_.clear();
    lastLoopDuration_ = -1.0;
    lastLoopTable_ = nullptr;
}

// The first n at which n frames of the run reach the duration, or the table's length if it does not reach
// that far (the table then has its full length and stays so). Fights use a handful of durations, so the last
// few answers are kept.
std::size_t Tweens::framesToReach(double duration) {
    for (const auto& [known, frames] : reached_) {
        if (known == duration) return frames;
    }
    while (sums_.size() < kTableLength && sums_.back() / duration < 1.0)
        sums_.push_back(sums_.back() + runDt_);
    const auto it = std::partition_point(sums_.begin() + 1, sums_.end(),
                                         [duration](double s) { return s / duration < 1.0; });
    const auto frames = static_cast<std::size_t>(it - sums_.begin());
    if (reached_.size() >= 16) reached_.clear();
    reached_.emplace_back(duration, frames);
    return frames;
}

// The first advance of a tween: it reads where its property is, then plays its first frame.
void Tweens::begin(std::uint32_t slot) {
    {
        Tween& t = tweens_[slot];
        t.start = pass_;
        if (t.node) t.from = current(*t.node, t.kind);
    }
    const double d = runDt_;
    Tween& t = tweens_[slot];
    if (t.loops == 1 && t.duration > 0.0) {
        if (const std::size_t frames = framesToReach(t.duration); frames < sums_.size()) {
            t.mode = Mode::Steady;
            t.end = pass_ + static_cast<std::int64_t>(frames) - 1;
            if (t.end == pass_) {
                complete(slot);
            } else {
                schedule(Due{t.end, t.seq, slot});
            }
            return;
        }
    } else if (t.loops == 1) {
        // No duration: done on its first advance.
        t.mode = Mode::Steady;
        t.end = pass_;
        complete(slot);
        return;
    } else if (t.loops < 0 && t.duration > 0.0) {
        t.mode = Mode::Looping;
        return;
    }
    t.mode = Mode::Stepped;
    addStepped(t);
    step(slot, d);
}

// One frame of a stepped tween: counted loops restart carrying the time past the end into the next play.
void Tweens::step(std::uint32_t slot, double dt) {
    Tween& t = tweens_[slot];
    t.elapsed += dt;
    const double passes = t.duration > 0.0 ? t.elapsed / t.duration : std::numeric_limits<double>::infinity();
    if (passes < 1.0) return;
    if (t.loops < 0 || passes < t.loops) {
        if (t.duration <= 0.0) return;
        const double whole = std::floor(passes);
        if (t.loops > 0) t.loops -= static_cast<int>(whole);
        t.elapsed = std::fmod(t.elapsed, t.duration);
        return;
    }
    complete(slot);
}

// The final value, then the callback, which may add tweens (the storage may move), kill or destroy.
void Tweens::complete(std::uint32_t slot) {
    Tween& t = tweens_[slot];
    write(t, 1.0, pass_);
    Callback done = std::move(t.done);
    release(slot);
    if (done) done();
}

std::int64_t Tweens::idleAdvances(double dt, std::int64_t limit) const {
    if (!(std::max(dt, 0.0) == runDt_) || !pending_.empty() || !stepped_.empty() || inPass_) return 0;
    const std::int64_t reach = std::min<std::int64_t>(limit, static_cast<std::int64_t>(kWheel) - 1);
    // With nothing alive but calls, what the wheel and the heap hold is gone.
    if (live_ == waitingCalls_) {
        for (std::int64_t k = 1; k <= reach; ++k) {
            if (!callWheel_[static_cast<std::size_t>(pass_ + k) % kWheel].empty()) return k - 1;
        }
        return reach;
    }
    for (std::int64_t k = 1; k <= reach; ++k) {
        const auto bucket = static_cast<std::size_t>(pass_ + k) % kWheel;
        if (!wheel_[bucket].empty() || !callWheel_[bucket].empty()) return k - 1;
        if (!heap_.empty() && heap_.front().pass <= pass_ + k) return k - 1;
    }
    return reach;
}

void Tweens::advanceIdle(std::int64_t count, double dt) {
    const double d = std::max(dt, 0.0);
    for (std::int64_t i = 0; i < count; ++i) {
        ++pass_;
        time_ += d;
    }
}

void Tweens::advance(double dt) {
    const double d = std::max(dt, 0.0);
    if (!(d == runDt_)) newRun(d);
    ++pass_;
    time_ += d;
    // Most frames start, complete and step nothing: they cost these few tests.
    const auto turn = static_cast<std::size_t>(pass_) % kWheel;
    // Nothing alive but calls (a fight without presentation): those due run in creation order, and what the
    // wheel and the heap still hold of tweens gone is let go.
    if (live_ == waitingCalls_ && pending_.empty() && stepped_.empty()) {
        wheel_[turn].clear();
        while (!heap_.empty() && heap_.front().pass <= pass_) {
            std::pop_heap(heap_.begin(), heap_.end(), std::greater<>{});
            heap_.pop_back();
        }
        std::vector<Due>& calls = callWheel_[turn];
        if (calls.empty()) return;
        inPass_ = true;
        due_.assign(calls.begin(), calls.end());
        calls.clear();
        for (const Due& entry : due_) {
            cursor_ = entry.seq;
            runCall(entry.slot & ~kCall);
        }
        inPass_ = false;
        cursor_ = 0;
        return;
    }
    if (pending_.empty() && stepped_.empty() && wheel_[turn].empty() && callWheel_[turn].empty() &&
        (heap_.empty() || heap_.front().pass > pass_))
        return;
    inPass_ = true;

    // This advance's turns, each list in creation order: tweens starting, completions due, stepped tweens.
    std::vector<std::pair<std::uint64_t, std::uint32_t>>& begun = begun_;
    begun.clear();
    begun.swap(pending_);
    std::vector<Due>& due = due_;
    // A bucket is in creation order; the heap's long ones join in it. The
    // bucket is copied out, not swapped, so each keeps its room and a completion never allocates.
    std::vector<Due>& bucket = wheel_[static_cast<std::size_t>(pass_) % kWheel];
    due.assign(bucket.begin(), bucket.end());
    bucket.clear();
    const std::size_t inBucket = due.size();
    while (!heap_.empty() && heap_.front().pass <= pass_) {
        std::pop_heap(heap_.begin(), heap_.end(), std::greater<>{});
        due.push_back(heap_.back());
        heap_.pop_back();
    }
    const auto bySeq = [](const Due& x, const Due& y) { return x.seq < y.seq; };
    if (inBucket > 0 && due.size() > inBucket)
        std::inplace_merge(due.begin(), due.begin() + static_cast<std::ptrdiff_t>(inBucket), due.end(),
                           bySeq);
    // The calls due join in creation order too (a fight without presentation has nothing else).
    std::vector<Due>& calls = callWheel_[turn];
    if (!calls.empty()) {
        if (due.empty()) {
            due.assign(calls.begin(), calls.end());
        } else {
            merged_.resize(due.size() + calls.size());
            std::merge(due.begin(), due.end(), calls.begin(), calls.end(), merged_.begin(), bySeq);
            due.swap(merged_);
        }
        calls.clear();
    }

    // Stepped tweens are looked up past the current turn each time: a tween that starts stepping during
    // the advance still gets its turn.
    constexpr std::uint64_t kEnd = std::numeric_limits<std::uint64_t>::max();
    const auto nextStepped = [this] {
        return stepped_.empty()
                   ? stepped_.end()
                   : std::upper_bound(stepped_.begin(), stepped_.end(), std::make_pair(cursor_, kNone));
    };
    std::size_t a = 0;
    std::size_t b = 0;
    for (;;) {
        const auto c = nextStepped();
        const std::uint64_t sa = a < begun.size() ? begun[a].first : kEnd;
        const std::uint64_t sb = b < due.size() ? due[b].seq : kEnd;
        const std::uint64_t sc = c != stepped_.end() ? c->first : kEnd;
        const std::uint64_t seq = std::min({sa, sb, sc});
        if (seq == kEnd) break;
        cursor_ = seq;
        if (seq == sa) {
            const std::uint32_t slot = begun[a++].second;
            if (tweens_[slot].seq == seq && tweens_[slot].mode == Mode::Pending) begin(slot);
        } else if (seq == sb) {
            const Due entry = due[b++];
            if (entry.slot & kCall) {
                runCall(entry.slot & ~kCall);
                continue;
            }
            const Tween& t = tweens_[entry.slot];
            if (t.seq != seq) continue;
            if (t.mode == Mode::Steady && t.end == entry.pass) complete(entry.slot);
        } else {
            const std::uint32_t slot = c->second;
            if (tweens_[slot].seq == seq && tweens_[slot].mode == Mode::Stepped) step(slot, d);
        }
    }
    inPass_ = false;
    cursor_ = 0;
    if (stepped_.empty()) return;
    std::erase_if(stepped_, [this](const auto& entry) {
        return tweens_[entry.second].seq != entry.first || tweens_[entry.second].mode != Mode::Stepped;
    });
}

void Tweens::settle() {
    for (Tween& t : tweens_) {
        if (t.seq == 0 || !t.node) continue;
        const std::int64_t pass = lastWritten(t);
        if (pass < 0) continue;
        write(t, progressAt(t, pass), pass);
        if (t.mode == Mode::Looping && static_cast<std::size_t>(pass - t.start) + 1 >= kTableLength)
            toStepped(t, pass);
    }
}

}  // namespace platform
