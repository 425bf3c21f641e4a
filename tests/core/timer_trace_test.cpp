// The production scheduler against the reference it replaced: every call and tick of 1,000 seeded duels is
// recorded, then replayed through both schedulers, which must fire exactly the recorded calls in the
// recorded order, tick by tick.

#include <gtest/gtest.h>

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "core/timer.h"
#include "platform/clock.h"
#include "support/duel_builds.h"
#include "support/reference_timer.h"

namespace {

struct AddEvent {
    std::uint64_t seq, parent;
    std::int64_t now;
    double time;
};

// One trace event: a call scheduled outside a tick, a tick, or a call fired (0 marks a tick in `fires`).
struct Recorder : TimerTrace {
    struct Step {
        bool tick;
        AddEvent add;  // for a scheduled call; add.now is the instant of a tick
    };
    void added(std::uint64_t seq, std::uint64_t parent, std::int64_t now, double time) override {
        const AddEvent event{seq, parent, now, time};
        if (parent == 0) {
            steps.push_back(Step{false, event});
        } else {
            children[parent].push_back(event);
        }
    }
    void ticked(std::int64_t now) override {
        steps.push_back(Step{true, AddEvent{0, 0, now, 0.0}});
        fires.push_back(0);
    }
    void fired(std::uint64_t seq) override { fires.push_back(seq); }
    void clear() {
        steps.clear();
        children.clear();
        fires.clear();
    }
    std::vector<Step> steps;
    std::unordered_map<std::uint64_t, std::vector<AddEvent>> children;
    std::vector<std::uint64_t> fires;
};

class ManualClock : public platform::Clock {
public:
    std::int64_t nowTicks() const override { return now; }
    std::int64_t now = 0;
};

// Replays recorded steps through one scheduler; a replayed call schedules what its original scheduled.
// It lives across duels, as the game's scheduler does, so calls left pending by one duel fire in a later one.
template <class T>
struct Replay {
    void schedule(const AddEvent& add) {
        timer.Add(add.time, [this, seq = add.seq] { fire(seq); });
    }
    void fire(std::uint64_t seq) {
        fires.push_back(seq);
        const auto it = trace->children.find(seq);
        if (it == trace->children.end()) return;
        for (const AddEvent& child : it->second)
            schedule(child);
    }
    void run(const Recorder& recorded) {
        trace = &recorded;
        fires.clear();
        for (const Recorder::Step& step : recorded.steps) {
            clock.now = step.add.now;
            if (step.tick) {
                fires.push_back(0);
                timer.Tick();
            } else {
                schedule(step.add);
            }
        }
    }
    ManualClock clock;
    T timer{clock};
    const Recorder* trace = nullptr;
    std::vector<std::uint64_t> fires;
};

TEST(TimerTrace, ThousandSeededDuelsFireTheSameThroughBothSchedulers) {
    Recorder recorded;
    // Everything the host schedules from its start on is replayed.
    DuelHost host(false, &recorded);
    Replay<Timer> production;
    Replay<ReferenceTimer> reference;
    std::size_t fired = 0;
    for (std::uint64_t seed = 1; seed <= 1000; ++seed) {
        playDuel(*host, variedBuilds(seed), seed);
        production.run(recorded);
        reference.run(recorded);
        ASSERT_EQ(reference.fires, recorded.fires) << "seed " << seed;
        ASSERT_EQ(production.fires, recorded.fires) << "seed " << seed;
        fired += recorded.fires.size();
        recorded.clear();
    }
    host->timer().setTrace(nullptr);
    EXPECT_GT(fired, 1'000'000u);
}

}  // namespace
