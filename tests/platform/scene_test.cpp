/*
 * Checks the scene tree, its widgets, the scene's deferred work and the log sink. Parents own
 * their children through unique_ptr, while the tests hold raw pointers that stay valid until the
 * node is removed and freed. Two kinds of work are put off: raised children are reordered later,
 * and destroyed nodes stay in the tree, marked, until flushDestroys tells the listeners and frees
 * them. Window order likewise follows from visible flags once raiseShownWindows looks at them.
 * Tests therefore change state, trigger the deferred step and then compare names in order, bottom
 * to top.
 */
#include "platform/scene.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/audio.h"
#include "platform/log.h"

namespace {

using platform::Button;
using platform::Callback;
using platform::Label;
using platform::Node;
using platform::Scene;
using platform::Vec2;

// Names in child order, the first being the lowest. Reading children() also brings any gathered
// raises into effect, so a call to this helper is itself a step in the raise tests.
std::vector<std::string> childNames(const Node& node) {
    std::vector<std::string> out;
    for (const auto& c : node.children())
        out.push_back(c->name);
    return out;
}

TEST(Color, FromBytes) {
    // 51 / 255 is 0.2, and alpha is full when left out. Below, 300 and -5 are clamped to 1 and 0
    // instead of leaving the range.
    EXPECT_EQ(platform::Color::rgb255(255, 0, 51), (platform::Color{1.0f, 0.0f, 0.2f, 1.0f}));
    EXPECT_EQ(platform::Color::rgb255(0, 0, 0, 0).a, 0.0f);
    EXPECT_EQ(platform::Color::rgb255(300, -5, 0).r, 1.0f);
    EXPECT_EQ(platform::Color::rgb255(300, -5, 0).g, 0.0f);
}

TEST(Node, ChildrenKnowTheirParentAndOrder) {
    Node root("root");
    Node* a = root.addChild("a");
    Node* b = root.addChild("b");
    Node* c = root.addChild("c");
    EXPECT_EQ(a->parent(), &root);
    EXPECT_EQ(childNames(root), (std::vector<std::string>{"a", "b", "c"}));
    a->setAsLastSibling();
    EXPECT_EQ(childNames(root), (std::vector<std::string>{"b", "c", "a"}));
    // removeChild hands ownership back, so c stays alive in removed and can still be compared and
    // adopted again.
    std::unique_ptr<Node> removed = root.removeChild(c);
    ASSERT_EQ(removed.get(), c);
    EXPECT_EQ(removed->parent(), nullptr);
    EXPECT_EQ(childNames(root), (std::vector<std::string>{"b", "a"}));
    // The node is no longer a child of root, so a second removal finds nothing and returns null.
    EXPECT_EQ(root.removeChild(c), nullptr);
    Node* again = b->addChild(std::move(removed));
    EXPECT_EQ(again->parent(), b);
    // Adding an empty pointer adds no child and returns null.
    EXPECT_EQ(root.addChild(std::unique_ptr<Node>()), nullptr);
}

// Raises are applied when the children are next read or changed, or once many have gathered: whatever
// comes between, the order is the one moving each raised node to the top at once gives. Seeded runs of
// raises mixed with adds, removals, finds, clones and reads, checked against a plain list, and one of raises
// alone read only at the end (so the gathered raises are applied by their number alone, many times over).
TEST(Node, DeferredRaisesKeepTheOrderOfImmediateOnes) {
    // 1 and 7 set how often a read may happen between the other operations; 0 stands for the run
    // of raises alone, read once at the end.
    for (const int readEvery : {1, 7, 0}) {
        Node root("root");
        // The model lists names bottom to top, while nodes keeps the pointers in creation order to
        // pick from. Only the model follows the raises.
        std::vector<std::string> model;
        std::vector<Node*> nodes;
        int made = 0;
        const auto add = [&] {
            // The running number keeps names unique, so a search by name in the model finds
            // exactly one entry.
            const std::string name = "n" + std::to_string(made++);
            nodes.push_back(root.addChild(name));
            model.push_back(name);
        };
        for (int i = 0; i < 12; ++i)
            add();
        // A different start for each run gives each its own sequence of operations, the same on
        // every execution.
        std::uint32_t state = 12345u + static_cast<std::uint32_t>(readEvery);
        if (readEvery == 0) {
            for (int i = 0; i < 40; ++i)
                add();
        }
        // A small linear congruential generator. The low bits of such a state repeat after short
        // periods, so the lowest eight are dropped before the remainder is taken. n must not be 0.
        const auto next = [&state](std::uint32_t n) {
            state = state * 1664525u + 1013904223u;
            return (state >> 8) % n;
        };
        for (int step = 0; step < 3000; ++step) {
            // With a bound of 80, op stays below 80 and only raises happen. With 100, about 80
            // percent are raises and the rest is split between adds, removals, finds, clones and
            // reads. Below three nodes only raises run, so a removal never empties the list and
            // next is never asked for a remainder by 0.
            const std::uint32_t op = next(readEvery == 0 ? 80 : 100);
            if (op < 80 || nodes.size() < 3) {
                // Raises alone go mostly to a few nodes, as effects raise a handful again and again.
                const bool hot = readEvery == 0 && next(20) != 0;
                // A hot pick takes one of the first eight nodes made; 19 of 20 picks in the run of
                // raises are hot.
                Node* n = nodes[next(hot ? 8u : static_cast<std::uint32_t>(nodes.size()))];
                n->setAsLastSibling();
                // The immediate form of a raise: take the name out and put it on top.
                model.erase(std::find(model.begin(), model.end(), n->name));
                model.push_back(n->name);
            } else if (op < 85) {
                add();
            } else if (op < 90) {
                const std::size_t at = next(static_cast<std::uint32_t>(nodes.size()));
                // gone keeps the removed node alive to the end of this branch, so its name can
                // still be read to clean up the model.
                const std::unique_ptr<Node> gone = root.removeChild(nodes[at]);
                ASSERT_EQ(gone.get(), nodes[at]);
                model.erase(std::find(model.begin(), model.end(), nodes[at]->name));
                nodes.erase(nodes.begin() + static_cast<std::ptrdiff_t>(at));
            } else if (op < 93) {
                // A name shared by two children: find gives the lower one.
                Node* a = nodes[next(static_cast<std::uint32_t>(nodes.size()))];
                Node* b = nodes[next(static_cast<std::uint32_t>(nodes.size()))];
                if (a == b) continue;
                // b borrows the name of a for one lookup. The model keeps the old name of b, so
                // saved still tells where b stands: if it comes after a, find must return a,
                // otherwise b.
                const std::string saved = b->name;
                b->name = a->name;
                const auto first = std::find(model.begin(), model.end(), a->name);
                const bool aFirst = std::find(model.begin(), model.end(), saved) > first;
                EXPECT_EQ(root.find(a->name), aFirst ? a : b);
                b->name = saved;
            } else if (op < 95) {
                // The clone is taken while raises may still be waiting, and must show the order
                // with them applied.
                EXPECT_EQ(childNames(*root.clone()), model);
            } else if (readEvery > 0 && step % readEvery == 0) {
                // In the run with 7 a read needs both a matching op and a step divisible by 7, so
                // many raises can gather between reads.
                EXPECT_EQ(childNames(root), model);
            }
        }
        EXPECT_EQ(childNames(root), model);
        // Reordering moves the owning pointers about; each child must still know its parent.
        for (const auto& child : root.children())
            EXPECT_EQ(child->parent(), &root);
    }
}

TEST(Node, CloneIsDeepAndIndependent) {
    Node original("panel");
    original.position = {10, 20};
    original.scale = {2, 3};
    original.rotation = 45;
    original.visible = false;
    original.tint = platform::Color{0.5f, 0.5f, 0.5f, 1.0f};
    original.setWidget(std::make_unique<Label>())->text = "生命";
    Node* button = original.addChild("btn");
    int clicks = 0;
    // The handler holds a reference to clicks, so a copy of the handler counts into the same
    // variable.
    button->setWidget(std::make_unique<Button>())->onClick = [&clicks] { ++clicks; };
    button->addChild("caption")->setWidget(std::make_unique<Label>())->text = "开始";

    // A clone starts without a parent, whatever tree the original is in, and the caller owns it.
    std::unique_ptr<Node> copy = original.clone();
    EXPECT_EQ(copy->parent(), nullptr);
    EXPECT_EQ(copy->name, "panel");
    EXPECT_EQ(copy->position, (Vec2{10, 20}));
    EXPECT_EQ(copy->scale, (Vec2{2, 3}));
    EXPECT_EQ(copy->rotation, 45.0f);
    EXPECT_FALSE(copy->visible);
    EXPECT_EQ(copy->tint, original.tint);

    // Widgets are copies that point back at the copied nodes.
    ASSERT_NE(copy->as<Label>(), nullptr);
    EXPECT_NE(copy->as<Label>(), original.as<Label>());
    // A widget copy still pointing at the old node would act on the original tree, so each level
    // is checked.
    EXPECT_EQ(copy->widget()->node(), copy.get());
    Node* copiedButton = copy->find("btn");
    ASSERT_NE(copiedButton, nullptr);
    EXPECT_NE(copiedButton, button);
    EXPECT_EQ(copiedButton->parent(), copy.get());
    EXPECT_EQ(copiedButton->widget()->node(), copiedButton);
    EXPECT_EQ(copy->find("caption")->widget()->node(), copy->find("caption"));
    EXPECT_EQ(copy->find("caption")->as<Label>()->text, "开始");

    // The handler is copied: it runs on its own, and replacing it leaves the original alone.
    copiedButton->as<Button>()->click();
    EXPECT_EQ(clicks, 1);
    int copyClicks = 0;
    copiedButton->as<Button>()->onClick = [&copyClicks] { ++copyClicks; };
    button->as<Button>()->click();
    copiedButton->as<Button>()->click();
    // One click came through the copy before its handler was replaced, one through the original;
    // the copy's last click went to copyClicks.
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(copyClicks, 1);

    // Changes at the top and deep in the copy must leave the original as it was.
    copy->as<Label>()->text = "changed";
    copy->position = {0, 0};
    copy->find("caption")->name = "renamed";
    EXPECT_EQ(original.as<Label>()->text, "生命");
    EXPECT_EQ(original.position, (Vec2{10, 20}));
    EXPECT_NE(original.find("caption"), nullptr);
}

TEST(Node, FindIsDepthFirstAndIncludesItself) {
    // The tree: the root x holds a, b and an x. Under a is an x, under that deep, and under deep
    // another x; b holds one x too. That makes five nodes of the same name at different depths.
    Node root("x");
    Node* a = root.addChild("a");
    a->addChild("x")->addChild("deep");
    a->find("deep")->addChild("x");
    root.addChild("b")->addChild("x");
    root.addChild("x");

    EXPECT_EQ(root.find("x"), &root);
    // a does not match itself, so the first match below it is returned.
    EXPECT_EQ(a->find("x"), a->children()[0].get());
    EXPECT_EQ(root.find("nothing"), nullptr);
    // A node comes before its children, and a whole branch before the next sibling: both matches
    // under a precede the one under b, although the last child of the root lies higher in the
    // tree.
    const std::vector<Node*> all = root.findAll("x");
    ASSERT_EQ(all.size(), 5u);
    EXPECT_EQ(all[0], &root);
    EXPECT_EQ(all[1], a->children()[0].get());
    EXPECT_EQ(all[2]->parent()->name, "deep");
    EXPECT_EQ(all[3]->parent()->name, "b");
    EXPECT_EQ(all[4]->parent(), &root);
    EXPECT_TRUE(root.findAll("nothing").empty());
}

TEST(Node, ShownInHierarchyNeedsEveryAncestor) {
    Node root("root");
    Node* mid = root.addChild("mid");
    Node* leaf = mid->addChild("leaf");
    EXPECT_TRUE(leaf->shownInHierarchy());
    // Hiding mid leaves the leaf's own flag set; only the answer for the leaf changes. That is why
    // showing mid again is enough to bring the leaf back.
    mid->visible = false;
    EXPECT_FALSE(leaf->shownInHierarchy());
    EXPECT_FALSE(mid->shownInHierarchy());
    EXPECT_TRUE(root.shownInHierarchy());
    mid->visible = true;
    leaf->visible = false;
    EXPECT_FALSE(leaf->shownInHierarchy());
    EXPECT_TRUE(mid->shownInHierarchy());
}

TEST(Node, CanvasTransformAccumulatesParents) {
    Node root("root");
    Node* parent = root.addChild("parent");
    parent->position = {100, 0};
    parent->scale = {2, 2};
    parent->rotation = 90;
    Node* child = parent->addChild("child");
    child->position = {10, 0};
    child->scale = {0.5f, 3};
    // The parent's scale turns (10, 0) into (20, 0), its rotation of 90 degrees into (0, 20), and
    // its position moves that to (100, 20). The child's own scale has no part in its position. The
    // comparison is approximate because of the rotation.
    const Vec2 p = child->canvasPosition();
    EXPECT_NEAR(p.x, 100.0f, 1e-4);
    EXPECT_NEAR(p.y, 20.0f, 1e-4);
    // Scales multiply per axis: 0.5 * 2 = 1 and 3 * 2 = 6.
    EXPECT_EQ(child->canvasScale(), (Vec2{1.0f, 6.0f}));

    // Moving the root after the first reading must show in the next one: 20 - 50 = -30.
    root.position = {0, -50};
    EXPECT_NEAR(child->canvasPosition().y, -30.0f, 1e-4);
    EXPECT_EQ(root.canvasPosition(), (Vec2{0, -50}));
}

TEST(Widgets, SliderFiresOnlyOnChangeAndClamps) {
    platform::Slider slider;
    slider.maxValue = 100;
    std::vector<float> fired;
    slider.onValueChanged = [&fired](float v) { fired.push_back(v); };
    // The value is clamped before it is compared with the old one: 150 becomes 100 and fires, then
    // 120 becomes 100 again and stays silent, and -5 becomes 0.
    slider.setValue(30);
    slider.setValue(30);
    slider.setValue(150);
    slider.setValue(120);
    slider.setValue(-5);
    EXPECT_EQ(fired, (std::vector<float>{30, 100, 0}));
    EXPECT_EQ(slider.value(), 0.0f);

    slider.setValue(80);
    fired.clear();
    slider.setMaxValue(200);  // value stays inside: no event
    // Lowering the maximum below the value pulls 80 down to 50 and counts as a change, so it fires
    // once.
    slider.setMaxValue(50);
    EXPECT_EQ(slider.value(), 50.0f);
    EXPECT_EQ(slider.maxValue, 50.0f);
    EXPECT_EQ(fired, (std::vector<float>{50}));
}

TEST(Widgets, ToggleFiresOnlyOnChange) {
    platform::Toggle toggle;
    std::vector<bool> fired;
    toggle.onValueChanged = [&fired](bool on) { fired.push_back(on); };
    // A toggle starts off, so setting it off is no change and fires nothing.
    toggle.setIsOn(false);
    toggle.setIsOn(true);
    toggle.setIsOn(true);
    toggle.setIsOn(false);
    EXPECT_EQ(fired, (std::vector<bool>{true, false}));
    EXPECT_FALSE(toggle.isOn());
}

TEST(Widgets, ScrollStaysInsideTheContent) {
    platform::ScrollContent scroll;
    scroll.size = {600, 800};
    scroll.contentSize = {900, 2000};
    // Horizontal scrolling is off unless asked for, so the 50 is dropped.
    scroll.scrollBy({50, 500});
    EXPECT_EQ(scroll.offset, (Vec2{0, 500}));  // not horizontal
    // The furthest offset is the content size less the view size: 2000 - 800 = 1200 down and, once
    // horizontal is set, 900 - 600 = 300 across.
    scroll.scrollBy({0, 5000});
    EXPECT_EQ(scroll.offset.y, 1200.0f);
    scroll.scrollBy({0, -5000});
    EXPECT_EQ(scroll.offset.y, 0.0f);
    scroll.horizontal = true;
    scroll.scrollBy({500, 0});
    EXPECT_EQ(scroll.offset.x, 300.0f);
    scroll.contentSize = {100, 100};  // smaller than the view: nothing to scroll
    // The limit is now 0 on both axes, not negative, so this scroll brings the earlier 300 back to
    // 0.
    scroll.scrollBy({10, 10});
    EXPECT_EQ(scroll.offset, (Vec2{0, 0}));
}

TEST(Widgets, SoundCopiesAreNewSilentVoices) {
    // Declared before the nodes, so it is destroyed after the sounds built on it.
    platform::NullAudio audio;
    Node node("hit");
    auto* sound = node.setWidget(std::make_unique<platform::Sound>(audio, "hit"));
    sound->setVolume(0.4f);
    sound->setPitch(-1.2f);
    sound->play();
    EXPECT_TRUE(sound->playing());

    // The copy takes over clip, volume and pitch, but not the playing state, even though the
    // original is playing at this moment.
    std::unique_ptr<Node> copy = node.clone();
    auto* copied = copy->as<platform::Sound>();
    ASSERT_NE(copied, nullptr);
    EXPECT_EQ(copied->clip(), "hit");
    EXPECT_EQ(copied->volume(), 0.4f);
    EXPECT_EQ(copied->pitch(), -1.2f);
    EXPECT_FALSE(copied->playing());
    // From here on the two voices are set apart from each other.
    copied->setVolume(1.0f);
    EXPECT_EQ(sound->volume(), 0.4f);
    sound->stop();
    EXPECT_FALSE(sound->playing());
}

TEST(Scene, TemplatesAreInstantiatedVisibleAndLast) {
    Scene scene;
    EXPECT_EQ(scene.root().name, "Canvas");
    auto tmpl = std::make_unique<Node>("Bullet");
    // A template may be kept hidden; instantiate shows the copy and leaves the template hidden,
    // ready for the next use.
    tmpl->visible = false;
    tmpl->addChild("Trail");
    scene.addTemplate(std::move(tmpl));
    ASSERT_NE(scene.getTemplate("Bullet"), nullptr);
    EXPECT_EQ(scene.getTemplate("Missing"), nullptr);
    EXPECT_EQ(scene.find("Bullet"), nullptr);  // templates are not in the tree

    Node* layer = scene.root().addChild("Layer");
    // A child already in the layer lets the test tell the last place from the first.
    layer->addChild("Existing");
    // The clone brings its children along and is owned by the layer; shot only points at it.
    Node* shot = scene.instantiate(*scene.getTemplate("Bullet"), *layer);
    EXPECT_TRUE(shot->visible);
    EXPECT_EQ(shot->parent(), layer);
    EXPECT_EQ(layer->children().back().get(), shot);
    EXPECT_NE(shot->find("Trail"), nullptr);
    EXPECT_FALSE(scene.getTemplate("Bullet")->visible);
    // The same name found nothing before; now the lookup reaches the instance in the tree.
    EXPECT_EQ(scene.find("Bullet"), shot);
}

TEST(Scene, DestroyWaitsForTheEndOfTheFrame) {
    Scene scene;
    Node* panel = scene.root().addChild("Panel");
    panel->addChild("A")->addChild("A1");
    panel->addChild("B");
    Node* keep = scene.root().addChild("Keep");
    std::vector<std::string> removed;
    // Listeners run before the node is freed, so its name can still be read.
    scene.addDestroyListener([&removed](Node* n) { removed.push_back(n->name); });

    scene.destroy(panel);
    scene.destroy(panel);  // harmless
    // A1 already goes with its ancestor panel; asking again must not report it twice.
    scene.destroy(panel->find("A1"));
    EXPECT_TRUE(panel->pendingDestroy());
    // B was never destroyed by name: it counts as pending because its parent is.
    EXPECT_TRUE(panel->find("B")->pendingDestroy());
    EXPECT_FALSE(keep->pendingDestroy());
    EXPECT_EQ(scene.find("Panel"), panel);  // still there until the flush
    EXPECT_TRUE(removed.empty());

    scene.flushDestroys();
    // A parent is reported before its children, branch by branch, and each node once despite the
    // three requests.
    EXPECT_EQ(removed, (std::vector<std::string>{"Panel", "A", "A1", "B"}));
    EXPECT_EQ(scene.find("Panel"), nullptr);
    EXPECT_EQ(scene.find("Keep"), keep);
    // The first flush emptied the queue, so this one has nothing to report.
    scene.flushDestroys();
    EXPECT_EQ(removed.size(), 4u);
}

// A late destroy acts only on a node that still exists: one freed meanwhile (its parent went first) is left
// alone, so a new node at the same address survives, and one already going is removed once.
TEST(Scene, ALateDestroyActsOnlyOnANodeThatStillExists) {
    Scene scene;
    std::vector<std::string> removed;
    scene.addDestroyListener([&removed](Node* n) { removed.push_back(n->name); });

    Node* banner = scene.root().addChild("Banner");
    // destroyLater only makes the callback; the node is marked when that is called.
    Callback late = scene.destroyLater(banner);
    late();
    EXPECT_TRUE(banner->pendingDestroy());
    scene.flushDestroys();
    EXPECT_EQ(removed, std::vector<std::string>{"Banner"});

    Node* panel = scene.root().addChild("Panel");
    // Burst is freed with its parent, so the callback outlives the node it was made for.
    Callback lateChild = scene.destroyLater(panel->addChild("Burst"));
    scene.destroy(panel);
    scene.flushDestroys();
    removed.clear();
    // The new node may be given the memory Burst had, so comparing addresses alone could hit the
    // wrong one.
    Node* next = scene.root().addChild("Next");
    lateChild();
    EXPECT_FALSE(next->pendingDestroy());
    scene.flushDestroys();
    EXPECT_TRUE(removed.empty());
    EXPECT_EQ(scene.find("Next"), next);

    Callback twice = scene.destroyLater(next);
    scene.destroy(next);
    // next is already marked, so the late call must not queue it a second time.
    twice();
    scene.flushDestroys();
    EXPECT_EQ(removed, std::vector<std::string>{"Next"});
}

TEST(Scene, ChildThenParentInOneFrame) {
    Scene scene;
    Node* parent = scene.root().addChild("P");
    Node* child = parent->addChild("C");
    std::vector<std::string> removed;
    scene.addDestroyListener([&removed](Node* n) { removed.push_back(n->name); });
    // The child is queued first and then again as part of its parent. Handling the requests one by
    // one in that order would report C before P.
    scene.destroy(child);
    scene.destroy(parent);
    scene.flushDestroys();
    EXPECT_EQ(removed, (std::vector<std::string>{"P", "C"}));  // each node once, the topmost first
    EXPECT_TRUE(scene.root().children().empty());
}

TEST(Scene, AListenerMayDestroyMore) {
    Scene scene;
    scene.root().addChild("first");
    scene.root().addChild("second");
    std::vector<std::string> removed;
    scene.addDestroyListener([&](Node* n) {
        removed.push_back(n->name);
        // second is still in the tree while first is being reported, so it can be found and
        // queued, and the same flush carries it out.
        if (n->name == "first") scene.destroy(scene.find("second"));
    });
    scene.destroy(scene.find("first"));
    scene.flushDestroys();
    EXPECT_EQ(removed, (std::vector<std::string>{"first", "second"}));
    EXPECT_TRUE(scene.root().children().empty());
}

TEST(Scene, AListenerMayAddListeners) {
    Scene scene;
    scene.root().addChild("first");
    scene.root().addChild("second");
    std::vector<std::string> heard;
    scene.addDestroyListener([&](Node* n) {
        // Written down before anything is added, so this listener's entry comes first for each
        // node.
        heard.push_back("a " + n->name);
        if (n->name != "first") return;
        // Enough new listeners that a vector of them would move while this one runs.
        for (int i = 0; i < 64; ++i)
            scene.addDestroyListener([&heard, i](Node* m) {
                // One of the 64 records what it hears, which is enough to show the order. It hears
                // first as well, the node being reported when it was added.
                if (i == 0) heard.push_back("b " + m->name);
            });
    });
    scene.destroy(scene.find("first"));
    scene.destroy(scene.find("second"));
    scene.flushDestroys();
    EXPECT_EQ(heard, (std::vector<std::string>{"a first", "b first", "a second", "b second"}));
}

TEST(Scene, ParentlessNodesAreNotDestroyed) {
    Scene scene;
    std::vector<std::string> warnings;
    // The sink is shared by the whole program and this one refers to a local vector, so the
    // previous sink must be put back before the test ends.
    const platform::LogSink previous = platform::setLogSink(
        [&warnings](platform::LogLevel, const std::string& m) { warnings.push_back(m); });
    scene.destroy(&scene.root());
    scene.destroy(scene.addTemplate(std::make_unique<Node>("T")));
    // A null node is ignored without a warning; the two before it, the root and a template,
    // account for the two expected.
    scene.destroy(nullptr);
    scene.flushDestroys();
    platform::setLogSink(previous);
    EXPECT_EQ(warnings.size(), 2u);
    EXPECT_FALSE(scene.root().pendingDestroy());
    EXPECT_NE(scene.getTemplate("T"), nullptr);
}

// Names of the root's children, bottom to top.
std::string drawOrder(const Scene& scene) {
    std::string names;
    for (const auto& child : scene.root().children())
        names += (names.empty() ? "" : " ") + child->name;
    return names;
}

TEST(Scene, AWindowShownLaterComesToTheFront) {
    Scene scene;
    Node* screen = scene.root().addChild("screen");
    Node* main = scene.root().addChild("main");
    Node* list = scene.root().addChild("list");
    Node* census = scene.root().addChild("census");
    Node* learn = scene.root().addChild("learn");
    for (Node* n : {list, census, learn})
        n->visible = false;
    // Being registered is what makes a node take part in raising; the layer decides who goes lower
    // when several are shown at once.
    scene.addWindow(screen, Scene::Layer::Screen);
    scene.addWindow(main, Scene::Layer::Screen);
    for (Node* n : {list, census, learn})
        scene.addWindow(n, Scene::Layer::Window);
    // screen and main were visible when registered, so they do not count as newly shown and keep
    // their place.
    scene.raiseShownWindows();
    EXPECT_EQ(drawOrder(scene), "screen main list census learn") << "nothing was shown yet";

    // The learn window first, then the skill list over it, then the statistics over both.
    main->visible = false;
    learn->visible = true;
    // One call for each window shown, so that they count as shown one after the other.
    scene.raiseShownWindows();
    list->visible = true;
    scene.raiseShownWindows();
    EXPECT_EQ(drawOrder(scene), "screen main census learn list");
    census->visible = true;
    scene.raiseShownWindows();
    EXPECT_EQ(drawOrder(scene), "screen main learn list census");

    // A screen shown in the same frame as a window goes below it, above older windows; a banner stays on
    // top.
    Node* banner = scene.root().addChild("banner");
    // The banner is not registered as a window; the flag alone keeps it above siblings that are
    // raised.
    banner->keepOnTop = true;
    list->visible = false;
    census->visible = false;
    // The hiding is taken in by a call of its own, so that census counts as shown anew below.
    scene.raiseShownWindows();
    main->visible = true;
    census->visible = true;
    screen->visible = false;
    // Screens are raised before windows: main goes over list, then census over main. learn was
    // visible all along and stays where it was.
    scene.raiseShownWindows();
    EXPECT_EQ(drawOrder(scene), "screen learn list main census banner");
    // Shown again after being hidden, a window comes up again.
    learn->visible = false;
    scene.raiseShownWindows();
    learn->visible = true;
    scene.raiseShownWindows();
    EXPECT_EQ(drawOrder(scene), "screen list main census learn banner");
    // The flag survives cloning, so a copied banner would stay on top too.
    EXPECT_TRUE(banner->clone()->keepOnTop);
}

// Back presses the close button of the window drawn on top, the very button a player would tap (so what it
// does, a save included, happens); the top window decides even when it has no close button to press.
TEST(Scene, BackPressesTheCloseButtonOfTheTopWindowOnly) {
    Scene scene;
    std::vector<std::string> pressed;
    // Builds a registered root child with an optional close button. Screens start visible and
    // windows hidden; an empty close name means the window has no such button.
    const auto window = [&](const std::string& name, Scene::Layer layer, const std::string& close) {
        Node* node = scene.root().addChild(name);
        node->visible = layer == Scene::Layer::Screen;
        if (!close.empty()) {
            // The button sits in a card, as in the game's windows.
            Node* button = node->addChild(name + "_Card")->addChild(close);
            // close is copied into the handler, as the string passed in may be gone by the time of
            // the click; pressed is shared by reference.
            button->setWidget(std::make_unique<Button>())->onClick = [&pressed, close] {
                pressed.push_back(close);
            };
        }
        scene.addWindow(node, layer, close);
        return node;
    };
    Node* screen = window("screen", Scene::Layer::Screen, "btn_screen");
    Node* settings = window("settings", Scene::Layer::Window, "btn_close_settings");
    Node* help = window("help", Scene::Layer::Window, "btn_close_help");
    Node* learn = window("learn", Scene::Layer::Window, "");
    // Drawn above the windows but never registered, so it must not stop Back from reaching the
    // window below it.
    Node* banner = scene.root().addChild("banner");
    banner->keepOnTop = true;
    scene.raiseShownWindows();

    EXPECT_FALSE(scene.back()) << "no window: the screen's button is not pressed";
    settings->visible = true;
    help->visible = true;
    EXPECT_TRUE(scene.back()) << "help opened after settings, in the same frame";
    EXPECT_EQ(pressed, (std::vector<std::string>{"btn_close_help"}));
    // The handlers only record the press and leave the window open, so the test hides it by hand
    // before pressing Back again.
    help->visible = false;
    EXPECT_TRUE(scene.back());
    EXPECT_EQ(pressed.back(), "btn_close_settings");

    // The top window without a close button takes Back as nothing, even over one that has one.
    settings->visible = true;
    scene.raiseShownWindows();
    learn->visible = true;
    // learn covers settings, so the button of settings must not be pressed in its place.
    EXPECT_FALSE(scene.back());
    learn->visible = false;
    // A close button hidden or not interactable is not pressed either.
    Node* close = settings->find("btn_close_settings");
    // settings is on top again and its button exists, but a button that cannot be seen or used
    // must not answer. Both flags are tested one at a time.
    close->visible = false;
    EXPECT_FALSE(scene.back());
    close->visible = true;
    close->as<Button>()->interactable = false;
    EXPECT_FALSE(scene.back());
    close->as<Button>()->interactable = true;
    // A window rebuilt with a new close button of the same name: the new one is pressed.
    scene.destroy(close->parent());
    // The card is freed together with the old button, and close points at nothing valid from here
    // on. The flush comes first so that only one button has the name when the new one is added.
    scene.flushDestroys();
    // The new button sits directly under the window, not in a card, so the lookup goes by name at
    // any depth and not by a remembered pointer.
    Node* rebuilt = settings->addChild("btn_close_settings");
    int rebuiltClicks = 0;
    rebuilt->setWidget(std::make_unique<Button>())->onClick = [&rebuiltClicks] { ++rebuiltClicks; };
    EXPECT_TRUE(scene.back());
    EXPECT_EQ(rebuiltClicks, 1);
    // Still the two presses from before: the old handler did not run.
    EXPECT_EQ(pressed.size(), 2u);
    EXPECT_TRUE(screen->visible);
}

TEST(Log, SinkReceivesLinesAndCanBeRemoved) {
    std::vector<std::pair<platform::LogLevel, std::string>> lines;
    // setLogSink returns the sink it replaces, which is kept to be restored at the end.
    const platform::LogSink previous = platform::setLogSink(
        [&lines](platform::LogLevel level, const std::string& m) { lines.emplace_back(level, m); });
    platform::logWarning("w");
    platform::logError("e");
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], std::make_pair(platform::LogLevel::Warning, std::string("w")));
    EXPECT_EQ(lines[1], std::make_pair(platform::LogLevel::Error, std::string("e")));

    // The sink returned is the one installed above, so it is not empty. With an empty sink set,
    // lines go to the standard error instead.
    EXPECT_TRUE(static_cast<bool>(platform::setLogSink({})));
#ifndef __EMSCRIPTEN__
    // Under node the standard error goes to JavaScript, past the descriptor a capture redirects.
    testing::internal::CaptureStderr();
    platform::logWarning("to stderr");
    platform::logError("bad thing");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "warning: to stderr\nerror: bad thing\n");
#endif
    // The sink installed above refers to lines, a local, and was already taken out; this puts back
    // the one in use before the test.
    platform::setLogSink(previous);
}

}  // namespace
