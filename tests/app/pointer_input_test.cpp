// The window's letterbox and pointer gestures, on a scene built by hand: what a press and release at a
// canvas point does to buttons, toggles, sliders and scroll contents, on the frame clock.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "platform/scene.h"
#include "platform/sdl/canvas_geometry.h"
#include "platform/sdl/pointer_input.h"
#include "support/widgets.h"

using platform::Align;
using platform::Button;
using platform::Image;
using platform::Label;
using platform::Node;
using platform::Scene;
using platform::ScrollContent;
using platform::Slider;
using platform::Toggle;
using platform::Vec2;
using platform::sdl::canvasBox;
using platform::sdl::hitTarget;
using platform::sdl::Letterbox;
using platform::sdl::PointerInput;

namespace {

// A button that counts its clicks.
struct CountedButton {
    Button* button;
    int clicks = 0;
    // The handler holds this object's address, so a CountedButton must stay where it was built for
    // as long as its button can be clicked. A copy would keep its own count at zero while clicks
    // went on landing in the first object.
    CountedButton(Node& parent, const std::string& name, Vec2 pos, Vec2 size)
        : button(addWidget<Button>(parent, name, pos, size)) {
        button->onClick = [this] { ++clicks; };
    }
};

// Press and release share one point with no move between them, so the gesture can't turn into a
// drag.
void click(PointerInput& input, Vec2 at) {
    input.press(at);
    input.release(at);
}

Vec2 canvasBoxCentre(const Node& node) {
    return canvasBox(node).centre;
}

// Frames of 1/60 s shown for that long.
void showFor(PointerInput& input, double seconds) {
    for (int frame = 0; frame < static_cast<int>(std::lround(seconds * 60)); ++frame)
        input.observe(1.0 / 60);
}

// What is on the canvas now has been on show long enough to take presses.
void settle(PointerInput& input) {
    input.observe(0);
    showFor(input, PointerInput::kSettleSeconds);
}

}  // namespace

TEST(Letterbox, FitsTheCanvasCentredWithUniformScale) {
    struct Case {
        int width, height;
        float scale, offsetX, offsetY;
    };
    // The scale is the smaller of width / 720 and height / 1280, and what is left over is split
    // evenly. For 1000 x 960 that is min(1.39, 0.75) = 0.75, a picture 540 wide, and (1000 - 540)
    // / 2 = 230 on each side.
    const Case cases[] = {
        {540, 960, 0.75f, 0.0f, 0.0f},     // the default window: exact fit
        {1000, 960, 0.75f, 230.0f, 0.0f},  // wide: bars left and right
        {540, 1160, 0.75f, 0.0f, 100.0f},  // tall: bars top and bottom
        {720, 1280, 1.0f, 0.0f, 0.0f},     // the screenshot target
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        Letterbox fit = Letterbox::fit(c.width, c.height);
        EXPECT_FLOAT_EQ(fit.scale, c.scale);
        EXPECT_FLOAT_EQ(fit.offsetX, c.offsetX);
        EXPECT_FLOAT_EQ(fit.offsetY, c.offsetY);
        // The canvas's top-left corner is the picture's top-left pixel; its centre is the target's centre.
        Vec2 topLeft = fit.toPixels({-Scene::kWidth / 2, Scene::kHeight / 2});
        // Canvas y grows upwards and pixel y downwards, so the corner with the largest canvas y
        // must land on the smallest pixel row of the picture.
        EXPECT_FLOAT_EQ(topLeft.x, c.offsetX);
        EXPECT_FLOAT_EQ(topLeft.y, c.offsetY);
        Vec2 centre = fit.toPixels({0, 0});
        EXPECT_FLOAT_EQ(centre.x, static_cast<float>(c.width) / 2);
        EXPECT_FLOAT_EQ(centre.y, static_cast<float>(c.height) / 2);
        // The two coordinates differ in size and sign, so swapped axes or a flip applied in one
        // direction only would show up here. The round trip multiplies and divides floats, hence
        // the tolerance.
        Vec2 back = fit.toCanvas(fit.toPixels({123.0f, -456.0f}));
        EXPECT_NEAR(back.x, 123.0f, 1e-3);
        EXPECT_NEAR(back.y, -456.0f, 1e-3);
    }
}

TEST(HitTarget, TopmostVisibleBoxWinsAndTextDoesNotCatch) {
    Scene scene;
    Node& root = scene.root();
    // This box covers x -100..100 and the next one -50..150. They overlap at x = 0, where the
    // later sibling must win, while x = -80 belongs to the first alone.
    auto* under = addWidget<Button>(root, "under", {0, 0}, {200, 200});
    auto* over = addWidget<Button>(root, "over", {50, 0}, {200, 200});
    addWidget<Label>(root, "caption", {0, 0}, {400, 400});
    Node* hidden = root.addChild("hidden");
    // Only the parent is hidden. The button inside keeps its own flag and, being added last, would
    // win every point below if the search ignored the visibility of ancestors.
    hidden->visible = false;
    addWidget<Button>(*hidden, "inHidden", {0, 0}, {400, 400});

    EXPECT_EQ(hitTarget(scene, {0, 0}), over->node());
    EXPECT_EQ(hitTarget(scene, {-80, 0}), under->node());
    // The largest boxes reach only 200 units from the centre, so this point lies outside
    // everything.
    EXPECT_EQ(hitTarget(scene, {300, 300}), nullptr);
    over->node()->visible = false;
    EXPECT_EQ(hitTarget(scene, {0, 0}), under->node());
    // A banner kept on top covers the button but lets the pointer through.
    addWidget<Image>(root, "banner", {0, 0}, {400, 400})->node()->keepOnTop = true;
    EXPECT_EQ(hitTarget(scene, {0, 0}), under->node());
}

TEST(HitTarget, FollowsScaleRotationAndScrollOffset) {
    Scene scene;
    Node* group = scene.root().addChild("group");
    group->position = {100, 0};
    group->scale = {2, 2};
    // Canvas box x 100..140, its hit area grown to 80 x 80 around it: x 80..160.
    auto* scaled = addWidget<Button>(*group, "scaled", {10, 0}, {20, 20});
    EXPECT_EQ(hitTarget(scene, {138, 18}), scaled->node());
    EXPECT_EQ(hitTarget(scene, {85, 38}), scaled->node()) << "a small drawing takes taps around it";
    EXPECT_EQ(hitTarget(scene, {75, 0}), nullptr);

    Node* turned = scene.root().addChild("turned");
    turned->position = {-200, 0};
    turned->rotation = 90;
    addWidget<Button>(*turned, "bar", {0, 0}, {200, 20});  // turned upright
    EXPECT_NE(hitTarget(scene, {-200, 90}), nullptr);
    EXPECT_EQ(hitTarget(scene, {-290, 0}), nullptr);

    auto* view = addWidget<ScrollContent>(scene.root(), "view", {0, -400}, {200, 100});
    view->contentSize = {200, 400};
    auto* row = addWidget<Button>(*view->node(), "row", {0, -100}, {200, 40});
    EXPECT_EQ(hitTarget(scene, {0, -500}), nullptr) << "outside the viewport, clipped";
    view->scrollBy({0, 100});
    EXPECT_EQ(hitTarget(scene, {0, -400}), row->node()) << "scrolled into view";
}

TEST(PointerInput, ClickNeedsPressAndReleaseInsideTheSameInteractableButton) {
    Scene scene;
    CountedButton a(scene.root(), "a", {-100, 0}, {100, 100});
    CountedButton b(scene.root(), "b", {100, 0}, {100, 100});
    PointerInput input(scene);
    settle(input);

    input.press({-100, 0});
    EXPECT_EQ(a.clicks, 0) << "a press alone does nothing";
    EXPECT_EQ(input.pressed(), a.button->node());
    input.release({-80, 20});
    EXPECT_EQ(a.clicks, 1) << "released inside, off centre";

    input.press({-100, 0});
    input.move({100, 0});
    input.release({100, 0});
    EXPECT_EQ(a.clicks, 1) << "released on another button";
    EXPECT_EQ(b.clicks, 0);

    input.press({-100, 0});
    input.move({0, 300});
    input.release({0, 300});
    EXPECT_EQ(a.clicks, 1) << "dragged out and released outside";

    input.press({-100, 0});
    input.move({0, 300});
    input.move({-100, 10});
    input.release({-100, 10});
    EXPECT_EQ(a.clicks, 2) << "dragged out and back in";

    input.press({-100, 0});
    input.cancel();
    input.release({-100, 0});
    EXPECT_EQ(a.clicks, 2) << "cancelled gesture";

    b.button->interactable = false;
    click(input, {100, 0});
    EXPECT_EQ(b.clicks, 0);

    input.press({-100, 0});
    a.button->node()->visible = false;
    input.release({-100, 0});
    EXPECT_EQ(a.clicks, 2) << "hidden while held";
}

TEST(PointerInput, CaughtBoxesPassClicksToTheirButtonAndBlockWhatIsBehind) {
    Scene scene;
    CountedButton start(scene.root(), "start", {0, 0}, {300, 100});
    addWidget<Image>(*start.button->node(), "icon", {-100, 0}, {60, 60});
    PointerInput input(scene);
    settle(input);
    click(input, {-100, 0});
    EXPECT_EQ(start.clicks, 1) << "the icon is part of the button";

    // A window opened over the screen: its backdrop keeps clicks from the button beneath.
    auto* backdrop = addWidget<Image>(scene.root(), "window", {0, 0}, {720, 1280});
    click(input, {0, 0});
    EXPECT_EQ(start.clicks, 1);
    backdrop->color.a = 0.0f;
    settle(input);
    click(input, {0, 0});
    EXPECT_EQ(start.clicks, 2) << "a fully transparent image catches nothing";
}

// What makes a control under the pointer new: each case changes the scene once the button has settled,
// and a press 0.1 s later does nothing while one after kSettleSeconds clicks.
TEST(PointerInput, AControlTakesPressesOnlyOnceItHasBeenOnShowUnmovedForAWhile) {
    struct Case {
        const char* what;
        void (*change)(Scene&, Node& button);
    };
    const Case cases[] = {
        {"it appears", [](Scene&, Node& button) { button.visible = true; }},
        {"its window appears", [](Scene& scene, Node&) { scene.find("holder")->visible = true; }},
        {"it moves under the pointer", [](Scene&, Node& button) { button.position.x += 60; }},
        {"it grows under the pointer",
         [](Scene&, Node& button) {
             button.scale = {2, 2};
         }},
        {"it becomes interactable", [](Scene&, Node& button) { button.as<Button>()->interactable = true; }},
        {"the window over it closes", [](Scene& scene, Node&) { scene.find("cover")->visible = false; }},
        {"the list under it scrolls",
         [](Scene& scene, Node&) {
             scene.find("list")->as<ScrollContent>()->scrollBy({0, 40});
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Scene scene;
        Node* holder = scene.root().addChild("holder");
        auto* list = addWidget<ScrollContent>(*holder, "list", {0, 0}, {400, 400});
        list->contentSize = {400, 2000};
        CountedButton button(*list->node(), "button", {0, -40}, {100, 100});
        Node& node = *button.button->node();
        // The state each case starts from: on show, except for what the case changes.
        const std::string what = c.what;
        if (what == "it appears") node.visible = false;
        if (what == "its window appears") holder->visible = false;
        if (what == "it moves under the pointer") node.position.x -= 60;
        if (what == "it becomes interactable") button.button->interactable = false;
        if (what == "the window over it closes") addWidget<Image>(scene.root(), "cover", {0, 0}, {720, 1280});
        if (what == "the list under it scrolls") list->offset = {0, 0};
        PointerInput input(scene);
        settle(input);

        c.change(scene, node);
        const Vec2 at = canvasBoxCentre(node);
        input.observe(1.0 / 60);
        showFor(input, 0.1);
        EXPECT_FALSE(input.takesPressAt(at));
        click(input, at);
        EXPECT_EQ(button.clicks, 0) << "a press 0.1 s after";
        showFor(input, PointerInput::kSettleSeconds - 0.1);
        EXPECT_TRUE(input.takesPressAt(at));
        click(input, at);
        EXPECT_EQ(button.clicks, 1) << "a press once settled";
    }
}

// A control shown by a handler in the very frame of the press (both taps of a quick double tap handled
// together) has not been seen at all.
TEST(PointerInput, ASecondTapOnWhatTheFirstOneShowedDoesNothing) {
    Scene scene;
    CountedButton card(scene.root(), "card", {0, 0}, {600, 200});
    CountedButton pause(scene.root(), "pause", {250, -50}, {100, 100});
    Node* cover = addWidget<Image>(scene.root(), "cover", {0, 100}, {720, 800})->node();
    cover->setAsLastSibling();
    card.button->node()->setAsLastSibling();
    card.button->onClick = [&] {
        ++card.clicks;
        card.button->node()->visible = false;
        cover->visible = false;
    };
    PointerInput input(scene);
    settle(input);

    const Vec2 finger{250, -60};
    click(input, finger);
    click(input, finger);
    EXPECT_EQ(card.clicks, 1);
    EXPECT_EQ(pause.clicks, 0) << "in the same frame";
    input.observe(1.0 / 60);
    showFor(input, 0.2);
    click(input, finger);
    EXPECT_EQ(pause.clicks, 0) << "0.2 s later";
    showFor(input, 0.1);
    click(input, finger);
    EXPECT_EQ(pause.clicks, 1) << "once the pause button has been on show for 0.3 s";
}

// A press is judged by what was on show when it began: a window opened while the finger is down does not
// take its release, and neither does a control that left the screen and came back while held.
TEST(PointerInput, APressThatBeganBeforeAWindowOpenedClicksNothingInIt) {
    Scene scene;
    CountedButton under(scene.root(), "under", {0, 0}, {200, 200});
    Node* window = addWidget<Image>(scene.root(), "window", {0, 0}, {720, 1280})->node();
    window->visible = false;
    CountedButton inWindow(*window, "inWindow", {0, 0}, {200, 200});
    PointerInput input(scene);
    settle(input);

    input.press({0, 0});
    window->visible = true;
    showFor(input, 1.0);
    input.release({0, 0});
    EXPECT_EQ(under.clicks, 0);
    EXPECT_EQ(inWindow.clicks, 0);

    input.press({0, 0});
    window->visible = false;
    input.observe(1.0 / 60);
    window->visible = true;
    showFor(input, 1.0);
    input.release({0, 0});
    EXPECT_EQ(inWindow.clicks, 0) << "its window closed and opened again while held";
    click(input, {0, 0});
    EXPECT_EQ(inWindow.clicks, 1);
}

TEST(PointerInput, TogglesFlipAndSlidersFollowThePointerOnceSettled) {
    Scene scene;
    auto* toggle = addWidget<Toggle>(scene.root(), "toggle", {0, 300}, {60, 60});
    int changes = 0;
    toggle->onValueChanged = [&](bool) { ++changes; };
    auto* slider = addWidget<Slider>(scene.root(), "slider", {0, 0}, {400, 40});  // x -200..200
    slider->minValue = 10;
    slider->maxValue = 30;
    slider->setValue(10);
    PointerInput input(scene);
    input.observe(0);
    click(input, {0, 300});
    input.press({-100, 0});
    input.release({-100, 0});
    EXPECT_FALSE(toggle->isOn()) << "just shown";
    EXPECT_FLOAT_EQ(slider->value(), 10) << "just shown";
    showFor(input, PointerInput::kSettleSeconds);

    click(input, {0, 300});
    EXPECT_TRUE(toggle->isOn());
    input.press({0, 300});
    input.move({0, 500});
    input.release({0, 500});
    EXPECT_TRUE(toggle->isOn()) << "released outside";
    click(input, {0, 300});
    EXPECT_FALSE(toggle->isOn());
    EXPECT_EQ(changes, 2);

    input.press({-100, 0});
    EXPECT_FLOAT_EQ(slider->value(), 15);
    input.move({100, 200});  // off the bar, still held: only x counts
    EXPECT_FLOAT_EQ(slider->value(), 25);
    input.move({900, 0});
    EXPECT_FLOAT_EQ(slider->value(), 30);
    input.release({-900, 0});
    EXPECT_FLOAT_EQ(slider->value(), 10);
    input.move({100, 0});
    EXPECT_FLOAT_EQ(slider->value(), 10) << "released: moves do nothing";

    slider->interactable = false;
    input.press({100, 0});
    input.release({100, 0});
    EXPECT_FLOAT_EQ(slider->value(), 10);
}

// A list of 62 rows, 120 apart, four entries to a row, like the roster's grid.
struct Grid {
    ScrollContent* view;
    std::vector<CountedButton> entries;
    explicit Grid(Scene& scene) {
        view = addWidget<ScrollContent>(scene.root(), "grid", {0, 0}, {600, 720});
        view->contentSize = {600, 62 * 120};
        entries.reserve(62 * 4);
        for (int i = 0; i < 62 * 4; ++i) {
            entries.emplace_back(*view->node(), "entry",
                                 Vec2{-225.0f + 150.0f * static_cast<float>(i % 4),
                                      300.0f - 120.0f * static_cast<float>(i / 4)},
                                 Vec2{140, 110});
        }
    }
    float end() const { return view->contentSize.y - view->size.y; }
};

TEST(PointerInput, AWheelNotchScrollsOneRowAndTheListStaysInBounds) {
    Scene scene;
    Grid grid(scene);
    PointerInput input(scene);
    EXPECT_FLOAT_EQ(grid.view->rowStep().y, 120);

    for (int notch = 0; notch < 5; ++notch)
        input.wheel({0, 0}, {0, -1});
    EXPECT_FLOAT_EQ(grid.view->offset.y, 5 * 120) << "five notches, five rows";
    input.wheel({0, 0}, {0, 0.5f});
    EXPECT_FLOAT_EQ(grid.view->offset.y, 4.5f * 120) << "half a notch of a fine wheel";
    input.wheel({0, 0}, {0, 100});
    EXPECT_FLOAT_EQ(grid.view->offset.y, 0) << "clamped at the top";
    input.wheel({0, 0}, {0, -100});
    EXPECT_FLOAT_EQ(grid.view->offset.y, grid.end()) << "clamped at the end";
    input.wheel({0, 500}, {0, 1});
    EXPECT_FLOAT_EQ(grid.view->offset.y, grid.end()) << "the wheel outside the list scrolls nothing";

    // A list whose content shrank is brought back within its bounds.
    grid.view->contentSize.y = 1000;
    input.observe(1.0 / 60);
    EXPECT_FLOAT_EQ(grid.view->offset.y, 1000 - 720);

    // A list of a single row scrolls by a default step.
    Scene single;
    auto* view = addWidget<ScrollContent>(single.root(), "view", {0, 0}, {400, 400});
    view->contentSize = {400, 1000};
    addWidget<Button>(*view->node(), "row", {0, 100}, {400, 80});
    PointerInput other(single);
    other.wheel({0, 0}, {0, -1});
    EXPECT_FLOAT_EQ(view->offset.y, ScrollContent::kDefaultStep);
}

TEST(PointerInput, ADragFollowsTheFingerAndAQuickOneGlidesOnALittle) {
    Scene scene;
    Grid grid(scene);
    PointerInput input(scene);
    settle(input);
    const Vec2 entry = canvasBoxCentre(*grid.entries[4].button->node());

    // Within the drag threshold nothing moves; past it the list follows the finger, and the entry pressed
    // is not clicked.
    input.press(entry);
    input.move({entry.x, entry.y + 5});
    EXPECT_FLOAT_EQ(grid.view->offset.y, 0);
    input.move({entry.x, entry.y + 50});
    EXPECT_FLOAT_EQ(grid.view->offset.y, 50);
    input.move({entry.x, entry.y + 70});
    EXPECT_FLOAT_EQ(grid.view->offset.y, 70);
    // Held still for a while, then lifted: no glide.
    showFor(input, 0.5);
    input.release({entry.x, entry.y + 70});
    showFor(input, 0.5);
    EXPECT_FLOAT_EQ(grid.view->offset.y, 70);
    EXPECT_EQ(grid.entries[4].clicks, 0);

    // 20 units a frame (1200 a second) for six frames, lifted while moving: it glides on for about that
    // speed times kFlingEase, and a row that glided under the finger takes no press until it has stopped
    // for a while.
    input.press({0, 0});
    for (int frame = 1; frame <= 6; ++frame) {
        input.observe(1.0 / 60);
        input.move({0, 20.0f * static_cast<float>(frame)});
    }
    input.release({0, 120});
    const float lifted = grid.view->offset.y;
    EXPECT_FLOAT_EQ(lifted, 70 + 120);
    showFor(input, 0.05);
    EXPECT_GT(grid.view->offset.y, lifted);
    EXPECT_FALSE(input.takesPressAt(entry));
    showFor(input, 3);
    const float glide = grid.view->offset.y - lifted;
    EXPECT_NEAR(glide, 1200 * PointerInput::kFlingEase, 15);
    EXPECT_TRUE(input.takesPressAt(entry));
    showFor(input, 1);
    EXPECT_FLOAT_EQ(grid.view->offset.y - lifted, glide) << "it comes to rest";

    // A press stops a glide; a glide stops at the end of the list.
    input.press({0, 0});
    input.move({0, 40});
    input.observe(1.0 / 60);
    input.release({0, 80});
    showFor(input, 0.05);
    const float stopped = grid.view->offset.y;
    input.press({0, 0});
    input.release({0, 0});
    showFor(input, 1);
    EXPECT_FLOAT_EQ(grid.view->offset.y, stopped);
    grid.view->offset.y = grid.end() - 30;
    input.press({0, 0});
    input.move({0, 60});
    input.observe(1.0 / 60);
    input.release({0, 120});
    showFor(input, 2);
    EXPECT_FLOAT_EQ(grid.view->offset.y, grid.end());
}

TEST(PointerInput, SurvivesAHandlerThatDestroysWhatIsHeld) {
    Scene scene;
    auto* slider = addWidget<Slider>(scene.root(), "slider", {0, 0}, {400, 40});
    CountedButton close(scene.root(), "close", {0, 300}, {100, 100});
    close.button->onClick = [&] { scene.destroy(close.button->node()); };
    PointerInput input(scene);
    settle(input);

    input.press({0, 0});
    scene.destroy(slider->node());
    scene.flushDestroys();
    input.move({100, 0});
    input.release({100, 0});

    click(input, {0, 300});
    scene.flushDestroys();
    EXPECT_EQ(scene.find("close"), nullptr);
    settle(input);
    click(input, {0, 300});
    EXPECT_EQ(input.pressed(), nullptr);
}

// Back ends a gesture in progress: the button held is not clicked by the release that follows.
TEST(PointerInput, BackEndsTheGestureAndClosesTheTopWindow) {
    Scene scene;
    Node* window = addWidget<Image>(scene.root(), "window", {0, 0}, {720, 1280})->node();
    CountedButton close(*window, "close", {0, 300}, {100, 100});
    CountedButton other(*window, "other", {0, 0}, {100, 100});
    scene.addWindow(window, Scene::Layer::Window, "close");
    PointerInput input(scene);
    settle(input);
    input.press({0, 0});
    EXPECT_TRUE(input.back());
    input.release({0, 0});
    EXPECT_EQ(close.clicks, 1);
    EXPECT_EQ(other.clicks, 0);
}
