/*
 * Plays tweens on scene nodes with chosen frame times and checks the values, ids and callbacks
 * that come out. The fixture tests run one rule at a time through play(), which advances the
 * tweens and then settles the scene, so node fields are read after both steps. The frame loop test
 * checks the order of timer, tweens and destroys within a frame. The last part runs the same
 * scripted traffic through Tweens and SteppedTweens and requires equal traces, so SteppedTweens
 * acts as the model of correct behaviour.
 */
#include "platform/tween.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/frame_loop.h"
#include "stepped_tweens.h"

namespace {

using platform::Ease;
using platform::Node;
using platform::Scene;
using platform::TweenId;
using platform::Tweens;
using platform::Vec2;

// Gives each test its own scene, tween set and one node under the root. The scene hands out the
// node as a plain pointer, which goes stale once the node is destroyed and flushed.
class TweenTest : public testing::Test {
protected:
    // One frame, then the scene settled as drawing it would.
    void play(double dt) {
        tweens.advance(dt);
        scene.settle();
    }
    // Must stay declared before tweens: tweens is built on it, and members are destroyed in
    // reverse order, so the tweens go first.
    Scene scene;
    Tweens tweens{scene};
    Node* node = scene.root().addChild("mover");
};

TEST_F(TweenTest, MoveEasesInQuadratically) {
    node->position = {0, 0};
    const TweenId id = tweens.moveTo(node, {100, 200}, 1.0);
    play(0.5);
    EXPECT_FLOAT_EQ(node->position.x, 25.0f);  // 0.5^2 of the way
    EXPECT_FLOAT_EQ(node->position.y, 50.0f);
    // Elapsed time is summed before easing: 0.75 of the way gives 0.75^2 = 0.5625, so x is 56.25.
    // Easing each step by itself would give 25 + 6.25 instead.
    play(0.25);
    EXPECT_FLOAT_EQ(node->position.x, 56.25f);
    EXPECT_TRUE(tweens.alive(id));
    play(0.25);
    // Compared exactly, without float tolerance: the last advance must land on the target itself
    // and end the tween in the same pass.
    EXPECT_EQ(node->position, (Vec2{100, 200}));
    EXPECT_FALSE(tweens.alive(id));
    EXPECT_EQ(tweens.activeCount(), 0u);
}

TEST_F(TweenTest, LinearScaleAndRotation) {
    tweens.scaleTo(node, 3.0f, 2.0, Ease::Linear);
    // No ease is passed, so this one takes the quadratic default: at half time it stands at 90 x
    // 0.25 = 22.5, while the linear scale, a quarter through its two seconds, is at 1 + 2 x 0.25 =
    // 1.5.
    tweens.rotateTo(node, 90.0f, 1.0);
    play(0.5);
    EXPECT_EQ(node->scale, (Vec2{1.5f, 1.5f}));
    EXPECT_FLOAT_EQ(node->rotation, 22.5f);
    // Takes the total to 2.0 s, twice the rotation's duration; the overshoot must be cut off at
    // 90.
    play(1.5);
    EXPECT_EQ(node->scale, (Vec2{3.0f, 3.0f}));
    EXPECT_EQ(node->rotation, 90.0f);
}

TEST_F(TweenTest, StartValueIsReadOnTheFirstAdvance) {
    node->position = {0, 0};
    tweens.moveTo(node, {10, 0}, 1.0, Ease::Linear);
    node->position = {-10, 0};  // moved after the tween was made, before it ran
    play(0.5);
    // Halfway from -10 to 10 is 0. A start value taken when the tween was made would give 5.
    EXPECT_FLOAT_EQ(node->position.x, 0.0f);
}

TEST_F(TweenTest, CompletionRunsOnceAfterTheFinalValue) {
    Vec2 seen{-1, -1};
    int calls = 0;
    const TweenId id = tweens.moveTo(node, {7, 8}, 0.1);
    tweens.onComplete(id, [&] {
        seen = node->position;
        ++calls;
        // The tween already counts as finished while its own completion runs, so a callback cannot
        // see itself as alive.
        EXPECT_FALSE(tweens.alive(id));
    });
    // Ten frames cover about 0.167 s against a duration of 0.1 s; the spare frames would expose a
    // second call.
    for (int i = 0; i < 10; ++i)
        play(1.0 / 60);
    EXPECT_EQ(seen, (Vec2{7, 8}));
    EXPECT_EQ(calls, 1);
}

TEST_F(TweenTest, ZeroDurationCompletesOnTheFirstAdvance) {
    int calls = 0;
    const TweenId id = tweens.moveTo(node, {5, 5}, 0.0);
    tweens.onComplete(id, [&calls] { ++calls; });
    // Even a frame of no length finishes a tween of no length: the target is written and the
    // completion runs.
    play(0.0);
    EXPECT_EQ(node->position, (Vec2{5, 5}));
    EXPECT_EQ(calls, 1);
}

TEST_F(TweenTest, EndlessLoopRestartsFromTheStartValue) {
    node->rotation = 0;
    const TweenId id = tweens.rotateTo(node, 360.0f, 1.0, Ease::Linear);
    tweens.setLoops(id, -1);
    bool completed = false;
    tweens.onComplete(id, [&completed] { completed = true; });
    play(0.75);
    EXPECT_FLOAT_EQ(node->rotation, 270.0f);
    play(0.5);  // 1.25: a quarter into the second play
    EXPECT_FLOAT_EQ(node->rotation, 90.0f);
    // Ten more seconds, so about ten more plays: an endless tween must stay alive and its
    // completion must not fire at any restart.
    for (int i = 0; i < 600; ++i)
        play(1.0 / 60);
    EXPECT_TRUE(tweens.alive(id));
    EXPECT_FALSE(completed);
}

TEST_F(TweenTest, CountedLoopsPlayThatManyTimes) {
    node->position = {0, 0};
    const TweenId id = tweens.moveTo(node, {10, 0}, 1.0, Ease::Linear);
    tweens.setLoops(id, 3);
    int calls = 0;
    tweens.onComplete(id, [&calls] { ++calls; });
    // 1.5 s is one whole play plus half of the second, hence x = 5. The next second ends halfway
    // through the third play, and the last half second finishes it.
    play(1.5);
    EXPECT_FLOAT_EQ(node->position.x, 5.0f);
    play(1.0);
    EXPECT_FLOAT_EQ(node->position.x, 5.0f);
    // Two plays have ended by now without a call: the completion belongs to the whole series, not
    // to each loop.
    EXPECT_EQ(calls, 0);
    play(0.5);
    EXPECT_EQ(node->position.x, 10.0f);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(tweens.alive(id));
}

TEST_F(TweenTest, KillStopsWithoutCompletion) {
    int calls = 0;
    const TweenId a = tweens.moveTo(node, {10, 0}, 1.0, Ease::Linear);
    tweens.onComplete(a, [&calls] { ++calls; });
    play(0.5);
    tweens.kill(a);
    EXPECT_FALSE(tweens.alive(a));
    play(1.0);
    // Killing leaves the node where the last advance put it, neither rewinding to 0 nor jumping to
    // 10.
    EXPECT_FLOAT_EQ(node->position.x, 5.0f);
    EXPECT_EQ(calls, 0);

    Node* other = scene.root().addChild("other");
    const TweenId b = tweens.scaleTo(node, 2.0f, 1.0);
    const TweenId c = tweens.scaleTo(other, 2.0f, 1.0);
    tweens.killNode(node);
    EXPECT_FALSE(tweens.alive(b));
    EXPECT_TRUE(tweens.alive(c));
    // Zero is the id of no tween. A move on a null node returns it, so callers can pass the result
    // to alive() without a check of their own.
    EXPECT_FALSE(tweens.alive(0));
    EXPECT_EQ(tweens.moveTo(nullptr, {}, 1.0), 0u);
}

TEST_F(TweenTest, DestroyingANodeKillsItsTweens) {
    Node* child = node->addChild("child");
    int calls = 0;
    const TweenId onParent = tweens.moveTo(node, {100, 0}, 1.0);
    // Sits on the child although only the parent is destroyed below: the flush takes the whole
    // subtree, so the tweens of descendants must end as well.
    const TweenId onChild = tweens.moveTo(child, {100, 0}, 1.0);
    tweens.onComplete(onChild, [&calls] { ++calls; });
    play(0.1);
    scene.destroy(node);
    EXPECT_TRUE(tweens.alive(onParent));  // destroy waits for the flush
    scene.flushDestroys();
    EXPECT_FALSE(tweens.alive(onParent));
    EXPECT_FALSE(tweens.alive(onChild));
    play(2.0);  // must not touch the freed nodes
    EXPECT_EQ(calls, 0);
}

TEST_F(TweenTest, CallbacksMayAddTweensAndDestroyNodes) {
    Node* second = scene.root().addChild("second");
    std::vector<std::string> order;
    const TweenId first = tweens.moveTo(node, {1, 0}, 0.5, Ease::Linear);
    const TweenId victim = tweens.moveTo(second, {1, 0}, 5.0, Ease::Linear);
    TweenId chained = 0;
    tweens.onComplete(first, [&] {
        order.push_back("first");
        // Many new tweens, so the storage moves while the pass runs.
        for (int i = 0; i < 100; ++i)
            tweens.scaleTo(node, 2.0f, 10.0);
        // Made in the middle of a pass, so it must wait for the next advance. It then starts from
        // x = 1, which is why 0.25 s of its 0.5 s gives 1.5.
        chained = tweens.moveTo(node, {2, 0}, 0.5, Ease::Linear);
        tweens.onComplete(chained, [&] { order.push_back("chained"); });
        // Ends another live tween from inside the running pass; the pass must not go on to use it
        // or its node.
        tweens.kill(victim);
        scene.destroy(second);
    });
    play(0.5);
    EXPECT_EQ(order, (std::vector<std::string>{"first"}));
    EXPECT_EQ(node->position.x, 1.0f);  // the chained tween has not run yet
    EXPECT_FALSE(tweens.alive(victim));
    scene.flushDestroys();
    play(0.25);
    EXPECT_FLOAT_EQ(node->position.x, 1.5f);
    play(0.25);
    EXPECT_EQ(order, (std::vector<std::string>{"first", "chained"}));
    // The 100 scale tweens of ten seconds are all that remain: first and chained have completed
    // and the victim was killed.
    EXPECT_EQ(tweens.activeCount(), 100u);
}

TEST_F(TweenTest, CapacityIsAReserveNotALimit) {
    // Fifty tweens go far beyond both numbers; each must still get a live id.
    tweens.setCapacity(2, 1);
    std::vector<TweenId> ids;
    for (int i = 0; i < 50; ++i)
        ids.push_back(tweens.moveTo(node, {1, 1}, 1.0));
    for (TweenId id : ids)
        EXPECT_TRUE(tweens.alive(id));
    EXPECT_EQ(tweens.activeCount(), 50u);
}

TEST(Tweens, ASceneOutlivingItsTweensStaysSafe) {
    Scene scene;
    Node* node = scene.root().addChild("n");
    {
        // Goes out of scope with its tween unfinished. Destroying the node afterwards must not
        // reach back into the dead object.
        Tweens tweens(scene);
        tweens.moveTo(node, {1, 1}, 1.0);
    }
    scene.destroy(node);
    scene.flushDestroys();
    EXPECT_TRUE(scene.root().children().empty());
}

TEST(FrameLoop, TimerThenTweensThenDestroys) {
    Scene scene;
    Tweens tweens(scene);
    std::vector<std::string> order;
    Node* node = scene.root().addChild("n");
    // Reads the node's name, so the scene has to call listeners while the node still exists.
    scene.addDestroyListener([&order](Node* n) { order.push_back("destroy " + n->name); });

    bool first = true;
    platform::FrameLoop loop(scene, tweens, [&] {
        order.push_back("timer");
        // Later ticks add only "timer": the node is gone after the first frame and must not be
        // tweened again.
        if (!first) return;
        first = false;
        // Made by the tick, finished by this frame's tweens, then the node goes at the end of the frame.
        const TweenId id = tweens.moveTo(node, {1, 1}, 0.0);
        tweens.onComplete(id, [&order] { order.push_back("tween"); });
        scene.destroy(node);
    });
    EXPECT_EQ(platform::FrameLoop::kFramesPerSecond, 60);
    loop.step(1.0 / 60);
    EXPECT_EQ(order, (std::vector<std::string>{"timer", "tween", "destroy n"}));
    loop.step(1.0 / 60);
    EXPECT_EQ(order.back(), "timer");
    EXPECT_EQ(loop.frames(), 2);

    // An empty timer function is allowed, and the frame count belongs to the loop, so it starts
    // afresh despite the same scene and tweens.
    platform::FrameLoop noTimer(scene, tweens, {});
    noTimer.step(1.0 / 60);
    EXPECT_EQ(noTimer.frames(), 1);
}

// A run of random tween traffic, as a fight's presentation makes it: tweens of every kind on a few nodes
// (some with a child), durations on and off frame boundaries, loops, completions that chain, kill and
// destroy, kills and direct writes after a node's tweens are killed, and frame times that hold (looked up),
// vary (stepped) and change again. What it records: every node's properties on the frames it reads them,
// and what the completions, the calls without an id and alive() saw.
template <class T>
std::vector<std::string> randomRun(std::uint64_t seed, bool readEveryFrame) {
    // T is the implementation under test or its model. Completions also draw random numbers
    // through make(), so a single completion out of order shifts every later draw and the traces
    // part visibly.
    Scene scene;
    T tweens(scene);
    std::vector<Node*> nodes;
    for (int i = 0; i < 6; ++i)
        nodes.push_back(scene.root().addChild(std::string("n").append(std::to_string(i))));
    nodes.push_back(nodes[0]->addChild("child"));
    std::vector<bool> gone(nodes.size(), false);
    std::vector<TweenId> ids;
    std::vector<std::string> trace;
    std::uint64_t state = seed;
    const auto draw = [&state](int n) {
        // A linear congruential step, wrapping modulo 2^64. The result comes from the high bits
        // because the low bits of such a generator repeat after short periods. The bound n must be
        // above zero.
        state = state * 6364136223846793005ull + 1442695040888963407ull;
        return static_cast<int>((state >> 33) % static_cast<std::uint64_t>(n));
    };
    int frame = 0;
    const auto durationOf = [&] {
        static constexpr double kDurations[] = {0.0, 1.0 / 60, 0.05, 0.1, 0.3, 0.5, 0.7, 1.0, 1.7, 0.0375};
        return kDurations[draw(10)];
    };
    // A std::function so that completions can call it again. Depth stops the chains: a call at
    // depth 0 can lead to at most three follow-ups, one inside the other.
    std::function<void(int)> make = [&](int depth) {
        const int n = draw(static_cast<int>(nodes.size()));
        const int kind = draw(6);
        // Calls also wait longer than the wheel of near completions.
        const double duration = kind == 5 && draw(4) == 0 ? 2.5 : durationOf();
        const auto ease = static_cast<Ease>(draw(3));
        const float target = static_cast<float>(draw(200) - 100);
        // Entries in nodes dangle once flushed, so gone must be checked before the pointer is
        // used. A delayed call (kind 4) takes no node and goes ahead.
        if (gone[static_cast<std::size_t>(n)] && kind != 4) return;
        Node* node = nodes[static_cast<std::size_t>(n)];
        TweenId id = 0;
        const std::size_t index = ids.size();
        switch (kind) {
            case 0:
                id = tweens.moveTo(node, {target, target / 2}, duration, ease);
                break;
            case 1:
                id = tweens.scaleTo(node, target / 50, duration, ease);
                break;
            case 2:
                id = tweens.rotateTo(node, target, duration, ease);
                break;
            case 3:
                id = tweens.fadeTo(node, target / 100, duration, ease);
                break;
            case 4:
                id = tweens.delayedCall(duration, [&trace, &frame, index] {
                    trace.push_back("delay " + std::to_string(index) + " @" + std::to_string(frame));
                });
                break;
            default:
                tweens.callAfter(duration, [&, index, depth] {
                    trace.push_back("call " + std::to_string(index) + " @" + std::to_string(frame));
                    if (depth < 3) make(depth + 1);
                });
                break;
        }
        // callAfter returns no id, so a 0 is stored in its place. This keeps index in step with
        // ids, and means later kills may be handed a 0.
        ids.push_back(id);
        if (kind >= 4) return;
        const int loops = draw(8);
        // One in eight loops endlessly and one in eight plays three times. The zero duration can
        // meet either, so both implementations must agree on that too.
        if (loops == 0) tweens.setLoops(id, -1);
        if (loops == 1) tweens.setLoops(id, 3);
        const int then = draw(6);
        const int other = draw(static_cast<int>(ids.size()));
        const int victim = draw(static_cast<int>(nodes.size()));
        // The drawn values are captured by copy because they are locals of make() and gone when
        // the completion runs; trace, ids, gone and the scene belong to the whole run and are
        // taken by reference.
        tweens.onComplete(id, [&, index, then, other, victim, depth] {
            trace.push_back("done " + std::to_string(index) + " @" + std::to_string(frame));
            if (then == 1 && depth < 3) make(depth + 1);
            if (then == 2) tweens.kill(ids[static_cast<std::size_t>(other)]);
            if (then == 3 && !gone[static_cast<std::size_t>(victim)])
                tweens.killNode(nodes[static_cast<std::size_t>(victim)]);
            // Node 0 is spared because the last node is its child: destroying it would free the
            // child without marking it in gone.
            if (then == 4 && victim != 0 && !gone[static_cast<std::size_t>(victim)]) {
                scene.destroy(nodes[static_cast<std::size_t>(victim)]);
                gone[static_cast<std::size_t>(victim)] = true;
            }
        });
    };
    for (; frame < 600; ++frame) {
        for (int k = draw(4); k > 0; --k)
            make(0);
        if (draw(10) == 0 && !ids.empty())
            tweens.kill(ids[static_cast<std::size_t>(draw(static_cast<int>(ids.size())))]);
        if (draw(12) == 0) {
            const auto n = static_cast<std::size_t>(draw(static_cast<int>(nodes.size())));
            if (!gone[n]) {
                // Killing first matters: a tween still running on the node would overwrite the
                // values written next.
                tweens.killNode(nodes[n]);
                nodes[n]->position = {static_cast<float>(draw(50)), 1.0f};
                nodes[n]->scale = {1.0f, 1.0f};
            }
        }
        double dt = 1.0 / 60;
        // Steps of 1/60 s give or take up to 4 ms, so about 12.7 to 20.7 ms, which puts
        // completions off the regular frame grid.
        if (frame >= 250 && frame < 400) dt = 1.0 / 60 + (draw(9) - 4) * 0.001;
        if (frame >= 400) dt = 1.0 / 30;
        // Overrides the 1/30 above for two frames: time that stands still, then time that runs
        // backwards.
        if (frame == 500 || frame == 501) dt = frame == 500 ? 0.0 : -0.01;
        tweens.advance(dt);
        scene.flushDestroys();
        // In the sparse mode about six frames in seven are neither settled nor read, so values
        // must come out the same after a long gap. The extra draw makes this mode's traffic differ
        // from the other's, but equally for both implementations.
        if (!readEveryFrame && draw(7) != 0) continue;
        scene.settle();
        std::string line = "frame " + std::to_string(frame);
        for (std::size_t i = 0; i < nodes.size(); ++i) {
            // The order counts: gone is tested first, so pendingDestroy() is not called on a freed
            // node.
            if (gone[i] || nodes[i]->pendingDestroy()) continue;
            const Node& n = *nodes[i];
            // std::to_string prints six decimals, so two runs count as equal when they agree to
            // that precision.
            line += " | " + std::to_string(n.position.x) + "," + std::to_string(n.position.y) + " " +
                    std::to_string(n.scale.x) + "," + std::to_string(n.scale.y) + " " +
                    std::to_string(n.rotation) + " " + std::to_string(n.tint.a);
        }
        trace.push_back(line);
        std::string seen = "alive";
        // Looks at the newest 24 ids, for example 6 to 29 out of 30. The size is compared first
        // because the subtraction would wrap around on fewer.
        for (std::size_t i = ids.size() > 24 ? ids.size() - 24 : 0; i < ids.size(); ++i)
            seen += tweens.alive(ids[i]) ? '1' : '0';
        trace.push_back(seen + " " + std::to_string(tweens.activeCount()));
    }
    return trace;
}

TEST(Tweens, PlayExactlyAsSteppingEveryFrame) {
    for (std::uint64_t seed = 1; seed <= 40; ++seed) {
        for (const bool everyFrame : {true, false}) {
            const auto expected = randomRun<SteppedTweens>(seed, everyFrame);
            const auto actual = randomRun<Tweens>(seed, everyFrame);
            // Comes before the loop so that actual[i] stays within bounds, and stops at the first
            // seed that differs.
            ASSERT_EQ(actual.size(), expected.size()) << "seed " << seed;
            for (std::size_t i = 0; i < expected.size(); ++i)
                ASSERT_EQ(actual[i], expected[i])
                    << "seed " << seed << (everyFrame ? " read every frame" : "");
        }
    }
}

// Completions far ahead wait apart from the near ones; on their frame they still run in creation order.
template <class T>
std::vector<std::string> longAndShort() {
    Scene scene;
    T tweens(scene);
    std::vector<std::string> order;
    int frame = 0;
    const auto note = [&](const char* what) {
        return [&order, &frame, what] { order.push_back(std::string(what) + " @" + std::to_string(frame)); };
    };
    // The four calls are timed to fall due together: 20 s from frame 0, 15 s from frame 300, 0.5 s
    // from frame 1170 and one frame less from 1171 all end nominally at frame 1199. Creation order
    // then has to decide between them.
    tweens.delayedCall(20.0, note("long"));
    for (; frame < 1260; ++frame) {
        if (frame == 1170) tweens.delayedCall(0.5, note("short"));
        if (frame == 1171) tweens.delayedCall(0.5 - 1.0 / 60, note("shorter"));
        if (frame == 300) tweens.delayedCall(15.0, note("later long"));
        tweens.advance(1.0 / 60);
    }
    return order;
}

TEST(Tweens, LongCompletionsKeepCreationOrder) {
    const auto order = longAndShort<Tweens>();
    EXPECT_EQ(order, longAndShort<SteppedTweens>());
    // Two empty or equally short lists would pass the comparison above; this makes sure all four
    // calls ran.
    EXPECT_EQ(order.size(), 4u);
}

}  // namespace
