// The window's letterbox and pointer gestures, on a scene built by hand: what a press and release at a
// canvas point does to buttons, toggles, sliders and scroll contents.

#include <gtest/gtest.h>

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
using platform::sdl::hitTarget;
using platform::sdl::Letterbox;
using platform::sdl::PointerInput;

namespace {

// A button that counts its clicks.
struct CountedButton {
    Button* button;
    int clicks = 0;
    CountedButton(Node& parent, const std::string& name, Vec2 pos, Vec2 size)
        : button(addWidget<Button>(parent, name, pos, size)) {
        button->onClick = [this] { ++clicks; };
    }
};

void click(PointerInput& input, Vec2 at) {
    input.press(at);
    input.release(at);
}

}  // namespace

TEST(Letterbox, FitsTheCanvasCentredWithUniformScale) {
    struct Case {
        int width, height;
        float scale, offsetX, offsetY;
    };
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
        EXPECT_FLOAT_EQ(topLeft.x, c.offsetX);
        EXPECT_FLOAT_EQ(topLeft.y, c.offsetY);
        Vec2 centre = fit.toPixels({0, 0});
        EXPECT_FLOAT_EQ(centre.x, static_cast<float>(c.width) / 2);
        EXPECT_FLOAT_EQ(centre.y, static_cast<float>(c.height) / 2);
        Vec2 back = fit.toCanvas(fit.toPixels({123.0f, -456.0f}));
        EXPECT_NEAR(back.x, 123.0f, 1e-3);
        EXPECT_NEAR(back.y, -456.0f, 1e-3);
    }
}

TEST(HitTarget, TopmostVisibleBoxWinsAndTextDoesNotCatch) {
    Scene scene;
    Node& root = scene.root();
    auto* under = addWidget<Button>(root, "under", {0, 0}, {200, 200});
    auto* over = addWidget<Button>(root, "over", {50, 0}, {200, 200});
    addWidget<Label>(root, "caption", {0, 0}, {400, 400});
    Node* hidden = root.addChild("hidden");
    hidden->visible = false;
    addWidget<Button>(*hidden, "inHidden", {0, 0}, {400, 400});

    EXPECT_EQ(hitTarget(scene, {0, 0}), over->node());
    EXPECT_EQ(hitTarget(scene, {-80, 0}), under->node());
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

TEST(PointerInput, ClickNeedsPressAndReleaseOnTheSameInteractableButton) {
    Scene scene;
    CountedButton a(scene.root(), "a", {-100, 0}, {100, 100});
    CountedButton b(scene.root(), "b", {100, 0}, {100, 100});
    PointerInput input(scene);

    click(input, {-100, 0});
    EXPECT_EQ(a.clicks, 1);

    input.press({-100, 0});
    EXPECT_EQ(input.pressed(), a.button->node());
    input.move({100, 0});
    input.release({100, 0});
    EXPECT_EQ(a.clicks, 1) << "released on another button";
    EXPECT_EQ(b.clicks, 0);

    input.press({-100, 0});
    input.cancel();
    input.release({-100, 0});
    EXPECT_EQ(a.clicks, 1) << "cancelled gesture";

    b.button->interactable = false;
    click(input, {100, 0});
    EXPECT_EQ(b.clicks, 0);

    input.press({-100, 0});
    a.button->node()->visible = false;
    input.release({-100, 0});
    EXPECT_EQ(a.clicks, 1) << "hidden while held";
}

TEST(PointerInput, CaughtBoxesPassClicksToTheirButtonAndBlockWhatIsBehind) {
    Scene scene;
    CountedButton start(scene.root(), "start", {0, 0}, {300, 100});
    addWidget<Image>(*start.button->node(), "icon", {-100, 0}, {60, 60});
    PointerInput input(scene);
    click(input, {-100, 0});
    EXPECT_EQ(start.clicks, 1) << "the icon is part of the button";

    // A window opened over the screen: its backdrop keeps clicks from the button beneath.
    auto* backdrop = addWidget<Image>(scene.root(), "window", {0, 0}, {720, 1280});
    click(input, {0, 0});
    EXPECT_EQ(start.clicks, 1);
    backdrop->color.a = 0.0f;
    click(input, {0, 0});
    EXPECT_EQ(start.clicks, 2) << "a fully transparent image catches nothing";
}

TEST(PointerInput, TogglesFlipAndSlidersFollowThePointer) {
    Scene scene;
    auto* toggle = addWidget<Toggle>(scene.root(), "toggle", {0, 300}, {60, 60});
    int changes = 0;
    toggle->onValueChanged = [&](bool) { ++changes; };
    auto* slider = addWidget<Slider>(scene.root(), "slider", {0, 0}, {400, 40});  // x -200..200
    slider->minValue = 10;
    slider->maxValue = 30;
    PointerInput input(scene);

    click(input, {0, 300});
    EXPECT_TRUE(toggle->isOn());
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

TEST(PointerInput, ScrollContentScrollsByDragAndWheel) {
    Scene scene;
    auto* view = addWidget<ScrollContent>(scene.root(), "view", {0, 0}, {400, 400});
    view->contentSize = {400, 1000};
    CountedButton row(*view->node(), "row", {0, 100}, {400, 80});
    PointerInput input(scene);

    // A press on a row that travels becomes a drag: the list follows the pointer, the row is not clicked.
    input.press({0, 100});
    input.move({0, 105});
    EXPECT_FLOAT_EQ(view->offset.y, 0) << "within the drag threshold";
    input.move({0, 150});
    EXPECT_FLOAT_EQ(view->offset.y, 50);
    input.move({0, 170});
    EXPECT_FLOAT_EQ(view->offset.y, 70);
    input.release({0, 170});
    EXPECT_EQ(row.clicks, 0);

    input.wheel({0, -150}, {0, -1});  // one notch towards the end of the list
    EXPECT_FLOAT_EQ(view->offset.y, 70 + PointerInput::kWheelStep);
    input.wheel({0, 0}, {0, 100});
    EXPECT_FLOAT_EQ(view->offset.y, 0) << "clamped at the top";
    input.wheel({300, 0}, {0, -1});
    EXPECT_FLOAT_EQ(view->offset.y, 0) << "the wheel outside the view scrolls nothing";
}

TEST(PointerInput, SurvivesAHandlerThatDestroysWhatIsHeld) {
    Scene scene;
    auto* slider = addWidget<Slider>(scene.root(), "slider", {0, 0}, {400, 40});
    CountedButton close(scene.root(), "close", {0, 300}, {100, 100});
    close.button->onClick = [&] { scene.destroy(close.button->node()); };
    PointerInput input(scene);

    input.press({0, 0});
    scene.destroy(slider->node());
    scene.flushDestroys();
    input.move({100, 0});
    input.release({100, 0});

    click(input, {0, 300});
    scene.flushDestroys();
    EXPECT_EQ(scene.find("close"), nullptr);
    click(input, {0, 300});
    EXPECT_EQ(input.pressed(), nullptr);
}
