#include "platform/sprite_layer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "platform/audio.h"
#include "support/sprites.h"

namespace {

using platform::Label;
using platform::Node;
using platform::SpriteLayer;
using platform::Vec2;

constexpr double kFrame = 1.0 / 60.0;

// A canvas with a sibling drawn before the layer, a text template and a burst template with a sound, and a
// layer of two groups: bursts living 0.5 s under numbers living 1 s.
class SpriteLayerTest : public testing::Test {
protected:
    SpriteLayerTest() : tweens(scene) {
        canvas = scene.root().addChild("canvas");
        canvas->addChild("portrait");
        text.setWidget(std::make_unique<Label>())->fontSize = 40;
        burst.setWidget(std::make_unique<platform::Image>());
        burst.tint.a = 0.8f;
        burstSound = burst.addChild("sound")->setWidget(std::make_unique<platform::Sound>(audio, "boom"));
        burstSound->setVolume(0.6f);
        layer.bind(scene, tweens, canvas, {0.5, 1.0});
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i)
            tweens.advance(kFrame);
    }
    SpriteLayer::Sprite number(const std::string& said, int tag = -1) {
        SpriteLayer::Sprite s;
        s.group = 1;
        s.look = &text;
        s.text = said;
        s.position = {10, 20};
        s.move = {0, 40};
        s.fadeTo = 0.0f;
        s.tag = tag;
        return s;
    }
    std::vector<std::string> texts() {
        std::vector<std::string> out;
        for (Node* node : shownSprites(layer, 1))
            out.push_back(node->as<Label>()->text);
        return out;
    }

    platform::NullAudio audio;
    platform::Scene scene;
    platform::Tweens tweens;
    Node* canvas = nullptr;
    Node text{"text"};
    Node burst{"burst"};
    platform::Sound* burstSound = nullptr;
    SpriteLayer layer;
};

// Nothing is made until the scene is read; a sprite that ended before that never gets a node.
TEST_F(SpriteLayerTest, NodesAreMadeOnlyForSpritesAliveWhenTheSceneSettles) {
    layer.add(number("gone"));
    frames(61);
    layer.add(number("seen"));
    const Node* groupNode = layer.node()->find("node_SpriteGroup1");
    ASSERT_NE(groupNode, nullptr);
    EXPECT_TRUE(groupNode->children().empty());
    scene.settle();
    EXPECT_EQ(texts(), (std::vector<std::string>{"seen"}));
    EXPECT_EQ(groupNode->children().size(), 1u);
}

// Values start on the next advance, as a tween made now would, and the sprite ends on the advance where its
// life is reached.
TEST_F(SpriteLayerTest, ASpriteMovesGrowsAndFadesOverItsLife) {
    SpriteLayer::Sprite s = number("-9");
    s.growth = {1.4f, 0.7};
    layer.add(s);
    scene.settle();
    Node* shown = shownSprites(layer, 1).at(0);
    EXPECT_EQ(shown->name, "text");
    EXPECT_EQ(shown->as<Label>()->fontSize, 40);
    EXPECT_EQ(shown->position, (Vec2{10, 20}));
    EXPECT_EQ(shown->scale.x, 1.0f);
    EXPECT_EQ(shown->tint.a, 1.0f);
    frames(30);
    scene.settle();
    const double e = 30 * kFrame;
    EXPECT_NEAR(shown->position.y, 20 + 40 * e * e, 1e-4);
    EXPECT_NEAR(shown->tint.a, 1 - e * e, 1e-5);
    EXPECT_NEAR(shown->scale.x, 1 + 0.4 * (e / 0.7) * (e / 0.7), 1e-5);
    frames(15);
    scene.settle();
    EXPECT_FLOAT_EQ(shown->scale.x, 1.4f) << "a growth ends before the life and holds";
    frames(14);
    scene.settle();
    EXPECT_TRUE(shown->visible);
    frames(2);
    scene.settle();
    EXPECT_FALSE(shown->visible);
    EXPECT_TRUE(shownSprites(layer, 1).empty());
}

// The second growth shows while it plays, the first after it if the first lasts longer; a move of its own
// duration stops there; a spin turns over and over from the template's rotation.
TEST_F(SpriteLayerTest, GrowthsMovesAndSpinsKeepTheirOwnTimes) {
    struct Case {
        SpriteLayer::Growth first, second;
        int frames;
        float scale;
    };
    const std::vector<Case> cases = {
        {{1.4f, 0.7}, {1.3f, 0.3}, 12, 1.0f + 0.3f * 0.4444445f},  // the second, halfway through its time
        {{1.4f, 0.7}, {1.3f, 0.3}, 42, 1.4f},                      // the first, at its end
        {{1.4f, 0.7}, {1.7f, 0.7}, 45, 1.7f},                      // ending last, the second holds
        {{}, {1.3f, 0.3}, 30, 1.3f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.frames);
        SpriteLayer::Sprite s = number("x");
        s.growth = c.first;
        s.laterGrowth = c.second;
        layer.add(s);
        frames(c.frames);
        scene.settle();
        EXPECT_NEAR(shownSprites(layer, 1).back()->scale.x, c.scale, 1e-4);
        frames(61);
    }
    SpriteLayer::Sprite bolt = number("bolt");
    bolt.move = {100, 0};
    bolt.moveSeconds = 0.25;
    bolt.spin = 180.0f;
    bolt.spinSeconds = 0.1;
    text.rotation = 10.0f;
    layer.add(bolt);
    frames(9);
    scene.settle();
    Node* shown = shownSprites(layer, 1).back();
    const double turn = std::fmod(9 * kFrame, 0.1) / 0.1;
    EXPECT_NEAR(shown->rotation, 10.0 + 180.0 * turn * turn, 1e-3);
    EXPECT_NEAR(shown->position.x, 10 + 100 * (9 * kFrame / 0.25) * (9 * kFrame / 0.25), 1e-3);
    frames(20);
    scene.settle();
    EXPECT_EQ(shown->position.x, 110.0f);
}

// A sprite with a shorter life of its own moves over that life and is hidden at its end, while the sprites
// before and after it keep their order; one asking for more than its group's lifetime lives the group's.
TEST_F(SpriteLayerTest, ASpriteMayShowForAShorterLifeOfItsOwn) {
    const auto made = [this](const char* said, double lifetime) {
        SpriteLayer::Sprite s = number(said);
        s.fadeTo.reset();
        s.lifetime = lifetime;
        layer.add(s);
    };
    made("long", 0.0);
    made("short", 0.5);
    made("longer than the group", 2.0);
    frames(15);
    scene.settle();
    EXPECT_EQ(texts(), (std::vector<std::string>{"long", "short", "longer than the group"}));
    const double e = 15 * kFrame / 0.5;
    EXPECT_NEAR(shownSprites(layer, 1).at(1)->position.y, 20 + 40 * e * e, 1e-4) << "moved over its own life";
    frames(16);
    scene.settle();
    EXPECT_EQ(texts(), (std::vector<std::string>{"long", "longer than the group"}))
        << "hidden once its life is over";
    made("later", 0.0);
    scene.settle();
    EXPECT_EQ(texts(), (std::vector<std::string>{"long", "longer than the group", "later"}));
    frames(30);
    scene.settle();
    EXPECT_EQ(texts(), (std::vector<std::string>{"later"}));
}

// Copies of a sprite are drawn one after the other, each a step smaller, fainter and longer lived, and are
// hidden one by one; the next sprite comes after all of them.
TEST_F(SpriteLayerTest, CopiesOfASpriteStepAwayFromItAndEndOneByOne) {
    SpriteLayer::Sprite s = number("copied");
    s.fadeTo.reset();
    s.lifetime = 0.5;
    s.scale = 2.0f;
    s.copies = 3;
    s.copyScale = -0.5f;
    s.copyAlpha = -0.25f;
    s.copyLifetime = 0.11;
    layer.add(s);
    layer.add(number("after"));
    scene.settle();
    EXPECT_EQ(texts(), (std::vector<std::string>{"copied", "copied", "copied", "after"}));
    for (std::size_t k = 0; k < 3; ++k) {
        EXPECT_FLOAT_EQ(shownSprites(layer, 1)[k]->scale.x, 1.5f - 0.5f * static_cast<float>(k));
        EXPECT_FLOAT_EQ(shownSprites(layer, 1)[k]->tint.a, 0.75f - 0.25f * static_cast<float>(k));
    }
    for (const auto& [frames, left] :
         {std::pair{35, 3u}, std::pair{2, 2u}, std::pair{7, 1u}, std::pair{6, 0u}}) {
        this->frames(frames);
        scene.settle();
        EXPECT_EQ(texts().size(), left + 1) << "the copies of the first sprite left and the second";
    }
}

// A sprite a frame for four seconds, each living 0.51 s: the last 30 are shown, oldest first, and the voice
// of each is the one it was given.
TEST_F(SpriteLayerTest, AStreamOfSpritesShowsTheLastLifetimeOfThemInOrder) {
    SpriteLayer stream;
    stream.bind(scene, tweens, canvas, {0.51});
    std::vector<const platform::Sound*> voices;
    for (int i = 0; i < 240; ++i) {
        SpriteLayer::Sprite s;
        s.look = &burst;
        s.pitch = 1.0f;
        s.scale = static_cast<float>(i);
        stream.add(s);
        voices.push_back(stream.voiceOf(0, static_cast<std::size_t>(std::min(i, 30))));
        frames(1);
    }
    scene.settle();
    const std::vector<Node*> shown = shownSprites(stream, 0);
    ASSERT_EQ(shown.size(), 30u);
    for (std::size_t place = 0; place < shown.size(); ++place) {
        EXPECT_FLOAT_EQ(shown[place]->scale.x, static_cast<float>(210 + place));
        EXPECT_EQ(stream.voiceOf(0, place), voices[210 + place]);
        EXPECT_TRUE(voices[210 + place]->playing());
    }
    EXPECT_EQ(stream.voiceOf(0, 30), nullptr);
    EXPECT_FALSE(voices[209]->playing());
}

// Groups are drawn in order above the rest of the parent, later sprites on top; a tag keeps its newest.
TEST_F(SpriteLayerTest, GroupsStackOverTheParentAndATagKeepsItsNewest) {
    layer.limit(0, 3);
    for (int i = 0; i < 5; ++i)
        layer.add(number(std::string("a").append(std::to_string(i)), 0));
    layer.add(number("b", 1));
    SpriteLayer::Sprite boom;
    boom.look = &burst;
    layer.add(boom);
    canvas->addChild("later");
    scene.settle();
    EXPECT_EQ(texts(), (std::vector<std::string>{"a2", "a3", "a4", "b"}));
    EXPECT_EQ(canvas->children().back().get(), layer.node()) << "the layer stays on top";
    const Node* bursts = shownSprites(layer, 0).at(0)->parent();
    const Node* numbers = shownSprites(layer, 1).at(0)->parent();
    EXPECT_EQ(layer.node()->children()[0].get(), bursts);
    EXPECT_EQ(layer.node()->children()[1].get(), numbers);
    EXPECT_FLOAT_EQ(shownSprites(layer, 0).at(0)->tint.a, 0.8f) << "the template's tint when nothing fades";

    layer.clear(1);
    EXPECT_TRUE(shownSprites(layer, 1).empty());
    EXPECT_EQ(shownSprites(layer, 0).size(), 1u) << "clearing a group leaves the others";
    layer.add(number("c", 0));
    scene.settle();
    EXPECT_EQ(texts(), (std::vector<std::string>{"c"}));
}

// A sprite plays its template's sound in a voice of its own, stopped when it ends and used again later.
TEST_F(SpriteLayerTest, SoundsPlayForTheLifeOfTheirSprite) {
    EXPECT_TRUE(layer.plays(burst));
    EXPECT_FALSE(layer.plays(text));
    EXPECT_FLOAT_EQ(layer.volumeOf(burst), 0.6f);
    SpriteLayer::Sprite boom;
    boom.look = &burst;
    boom.pitch = 1.1f;
    layer.add(boom);
    boom.volume = 0.2f;
    boom.pitch = 0.9f;
    layer.add(boom);
    const platform::Sound* first = layer.voiceOf(0, 0);
    const platform::Sound* second = layer.voiceOf(0, 1);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(first, second);
    EXPECT_NE(first, burstSound);
    EXPECT_TRUE(first->playing());
    EXPECT_FLOAT_EQ(first->pitch(), 1.1f);
    EXPECT_FLOAT_EQ(first->volume(), 0.6f);
    EXPECT_FLOAT_EQ(second->volume(), 0.2f);
    EXPECT_EQ(first->clip(), "boom");
    EXPECT_FALSE(burstSound->playing());

    frames(31);
    scene.settle();
    EXPECT_FALSE(first->playing());
    EXPECT_FALSE(second->playing());
    boom.volume.reset();
    boom.pitch = 1.0f;
    layer.add(boom);
    EXPECT_TRUE(layer.voiceOf(0, 0) == first || layer.voiceOf(0, 0) == second) << "a spare voice is used";
    EXPECT_FLOAT_EQ(layer.voiceOf(0, 0)->volume(), 0.6f);
    layer.clear(0);
    EXPECT_FALSE(layer.voiceOf(0, 0));
}

// A layer without a parent, or whose parent is gone, takes sprites and shows nothing.
TEST(SpriteLayer, WithoutItsParentItDoesNothing) {
    platform::Scene scene;
    platform::Tweens tweens(scene);
    Node text("text");
    text.setWidget(std::make_unique<Label>());
    SpriteLayer::Sprite s;
    s.look = &text;
    SpriteLayer unbound;
    unbound.bind(scene, tweens, nullptr, {1.0});
    unbound.add(s);
    scene.settle();
    EXPECT_FALSE(unbound.bound());

    Node* canvas = scene.root().addChild("canvas");
    SpriteLayer layer;
    layer.bind(scene, tweens, canvas, {1.0});
    scene.destroy(canvas);
    scene.flushDestroys();
    layer.add(s);
    scene.settle();
    EXPECT_FALSE(layer.voiceOf(0, 0));
}

}  // namespace
