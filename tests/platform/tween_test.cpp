#include "platform/tween.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/frame_loop.h"

namespace {

using platform::Ease;
using platform::Node;
using platform::Scene;
using platform::TweenId;
using platform::Tweens;
using platform::Vec2;

class TweenTest : public testing::Test {
protected:
    // One frame, then the scene settled as drawing it would.
    void play(double dt) {
        tweens.advance(dt);
        scene.settle();
    }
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
    play(0.25);
    EXPECT_FLOAT_EQ(node->position.x, 56.25f);
    EXPECT_TRUE(tweens.alive(id));
    play(0.25);
    EXPECT_EQ(node->position, (Vec2{100, 200}));
    EXPECT_FALSE(tweens.alive(id));
    EXPECT_EQ(tweens.activeCount(), 0u);
}

TEST_F(TweenTest, LinearScaleAndRotation) {
    tweens.scaleTo(node, 3.0f, 2.0, Ease::Linear);
    tweens.rotateTo(node, 90.0f, 1.0);
    play(0.5);
    EXPECT_EQ(node->scale, (Vec2{1.5f, 1.5f}));
    EXPECT_FLOAT_EQ(node->rotation, 22.5f);
    play(1.5);
    EXPECT_EQ(node->scale, (Vec2{3.0f, 3.0f}));
    EXPECT_EQ(node->rotation, 90.0f);
}

TEST_F(TweenTest, StartValueIsReadOnTheFirstAdvance) {
    node->position = {0, 0};
    tweens.moveTo(node, {10, 0}, 1.0, Ease::Linear);
    node->position = {-10, 0};  // moved after the tween was made, before it ran
    play(0.5);
    EXPECT_FLOAT_EQ(node->position.x, 0.0f);
}

TEST_F(TweenTest, CompletionRunsOnceAfterTheFinalValue) {
    Vec2 seen{-1, -1};
    int calls = 0;
    const TweenId id = tweens.moveTo(node, {7, 8}, 0.1);
    tweens.onComplete(id, [&] {
        seen = node->position;
        ++calls;
        EXPECT_FALSE(tweens.alive(id));
    });
    for (int i = 0; i < 10; ++i)
        play(1.0 / 60);
    EXPECT_EQ(seen, (Vec2{7, 8}));
    EXPECT_EQ(calls, 1);
}

TEST_F(TweenTest, ZeroDurationCompletesOnTheFirstAdvance) {
    int calls = 0;
    const TweenId id = tweens.moveTo(node, {5, 5}, 0.0);
    tweens.onComplete(id, [&calls] { ++calls; });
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
    play(1.5);
    EXPECT_FLOAT_EQ(node->position.x, 5.0f);
    play(1.0);
    EXPECT_FLOAT_EQ(node->position.x, 5.0f);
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
    EXPECT_FLOAT_EQ(node->position.x, 5.0f);
    EXPECT_EQ(calls, 0);

    Node* other = scene.root().addChild("other");
    const TweenId b = tweens.scaleTo(node, 2.0f, 1.0);
    const TweenId c = tweens.scaleTo(other, 2.0f, 1.0);
    tweens.killNode(node);
    EXPECT_FALSE(tweens.alive(b));
    EXPECT_TRUE(tweens.alive(c));
    EXPECT_FALSE(tweens.alive(0));
    EXPECT_EQ(tweens.moveTo(nullptr, {}, 1.0), 0u);
}

TEST_F(TweenTest, DestroyingANodeKillsItsTweens) {
    Node* child = node->addChild("child");
    int calls = 0;
    const TweenId onParent = tweens.moveTo(node, {100, 0}, 1.0);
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
        chained = tweens.moveTo(node, {2, 0}, 0.5, Ease::Linear);
        tweens.onComplete(chained, [&] { order.push_back("chained"); });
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
    EXPECT_EQ(tweens.activeCount(), 100u);
}

TEST_F(TweenTest, CapacityIsAReserveNotALimit) {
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
    scene.addDestroyListener([&order](Node* n) { order.push_back("destroy " + n->name); });

    bool first = true;
    platform::FrameLoop loop(scene, tweens, [&] {
        order.push_back("timer");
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

    platform::FrameLoop noTimer(scene, tweens, {});
    noTimer.step(1.0 / 60);
    EXPECT_EQ(noTimer.frames(), 1);
}

}  // namespace
