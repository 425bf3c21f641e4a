// What the renderer puts on screen, read back from a software target: letterbox bars, draw order,
// tint, hidden subtrees, scroll clipping, slider fill, button shading, the toggle's mark, and label alignment
// and rotation.

#include "platform/sdl/scene_renderer.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "platform/scene.h"
#include "support/render_target.h"
#include "support/widgets.h"

using platform::Align;
using platform::Button;
using platform::Color;
using platform::Image;
using platform::kWhite;
using platform::Label;
using platform::Node;
using platform::ScrollContent;
using platform::Slider;
using platform::Toggle;
using platform::Vec2;
using platform::sdl::Letterbox;

namespace {

// The colours have channels of exactly 0 or 1, so that the tests can compare a pixel for equality:
// kRed reads back as 0xFF0000 and kBlue as 0x0000FF.
constexpr Color kRed{1, 0, 0, 1};
constexpr Color kBlue{0, 0, 1, 1};

Image* addImage(Node& parent, Vec2 pos, Vec2 size, Color colour) {
    auto* image = addWidget<Image>(parent, "w", pos, size);
    image->color = colour;
    return image;
}

// A 900 x 800 software target: the canvas is drawn at scale 0.625 between bars left and right.
class SceneRendererTest : public RenderTargetTest {
protected:
    // The target's height decides the scale: 800 / 1280 = 0.625. The 720 wide canvas then takes
    // 450 pixels, which leaves a bar of 225 on each side.
    void SetUp() override { openTarget(900, 800); }

    // `pressed` is the node to be drawn as held down, or null for none. SDL may queue render
    // commands, so the present is needed before the tests read pixels from the target.
    void draw(const Node* pressed = nullptr) {
        drawer_->draw(scene_, pressed);
        SDL_RenderPresent(renderer_);
    }
    // Canvas x of the first and last columns in a box that differ from the box's background.
    std::pair<float, float> inkSpan(Vec2 centre, Vec2 size, Uint32 background) const {
        // Canvas y runs up from the centre and pixel y runs down, so the top left pixel corner
        // comes from the smaller x and the larger y. A 600 x 80 box at the centre covers about 375
        // x 50 pixels.
        Letterbox fit = drawer_->letterbox();
        Vec2 a = fit.toPixels({centre.x - size.x / 2, centre.y + size.y / 2});
        Vec2 b = fit.toPixels({centre.x + size.x / 2, centre.y - size.y / 2});
        int first = -1;
        int last = -1;
        // Columns are the outer loop: x only grows, so the first hit is the leftmost ink and the
        // last assignment is the rightmost.
        for (int x = static_cast<int>(a.x); x < static_cast<int>(b.x); ++x) {
            for (int y = static_cast<int>(a.y); y < static_cast<int>(b.y); ++y) {
                if (pixel(x, y) == background) continue;
                if (first < 0) first = x;
                last = x;
            }
        }
        // A box without ink gives a span of zero width. A test for a minimum width fails on it,
        // but a test for a maximum width passes, so such a test also needs a check that there is
        // ink at all.
        if (first < 0) return {0, 0};
        // The columns go back to canvas units, where one pixel is 1 / 0.625 = 1.6 units wide;
        // spans are no finer than that.
        return {fit.toCanvas({static_cast<float>(first), 0}).x,
                fit.toCanvas({static_cast<float>(last), 0}).x};
    }

    // The pixels in a canvas box for which `wanted` holds.
    int countIn(Vec2 centre, Vec2 size, const std::function<bool(Uint32)>& wanted) const {
        // The result is in target pixels, not canvas units: a 200 x 200 canvas box holds about 125
        // x 125 = 15625 of them. Thresholds on it depend on the size of the target.
        Letterbox fit = drawer_->letterbox();
        Vec2 a = fit.toPixels({centre.x - size.x / 2, centre.y + size.y / 2});
        Vec2 b = fit.toPixels({centre.x + size.x / 2, centre.y - size.y / 2});
        int n = 0;
        for (int x = static_cast<int>(a.x); x < static_cast<int>(b.x); ++x) {
            for (int y = static_cast<int>(a.y); y < static_cast<int>(b.y); ++y)
                n += wanted(pixel(x, y)) ? 1 : 0;
        }
        return n;
    }

    platform::Scene scene_;
};

}  // namespace

TEST_F(SceneRendererTest, BarsOutsideTheCanvasAndLaterSiblingsOnTop) {
    // Red covers x -100..100 and blue 0..200. The sample at 50 therefore lies in both, and the one
    // at -50 in red alone.
    addImage(scene_.root(), {0, 0}, {200, 200}, kRed);
    addImage(scene_.root(), {100, 0}, {200, 200}, kBlue);
    Image* tinted = addImage(scene_.root(), {0, 400}, {100, 100}, {1, 1, 1, 1});
    tinted->node()->tint = {0, 1, 0, 1};
    draw();

    EXPECT_EQ(pixel(10, 400), 0x000000u) << "letterbox bar";
    EXPECT_EQ(pixel(890, 400), 0x000000u) << "letterbox bar";
    // This point is just inside the canvas corner at (-360, 640) and far from the images, so its
    // colour is the renderer's own fill.
    EXPECT_NE(at({-340, 600}), 0x000000u) << "the canvas is filled";
    EXPECT_EQ(at({-50, 0}), 0xFF0000u);
    EXPECT_EQ(at({50, 0}), 0x0000FFu) << "the later sibling is drawn over the earlier one";
    EXPECT_EQ(at({0, 400}), 0x00FF00u) << "white times a green tint";
}

TEST_F(SceneRendererTest, HiddenSubtreesAndContentOutsideAScrollViewAreNotDrawn) {
    // The empty scene is drawn first to learn the background colour, which the later checks
    // compare with instead of a fixed value.
    draw();
    Uint32 empty = at({0, 0});
    Node* hidden = scene_.root().addChild("hidden");
    // The parent is hidden and the image under it keeps its own flag, so this checks that hiding
    // reaches the children.
    hidden->visible = false;
    addImage(*hidden, {0, 0}, {100, 100}, kRed);
    // The viewport spans y -450..-350. The image's position is relative to it, which puts the
    // image at -400 - 100 = -500, outside; scrolling by 100 lifts it to -400, the viewport's
    // centre.
    auto* view = addWidget<ScrollContent>(scene_.root(), "w", {0, -400}, {200, 100});
    view->contentSize = {200, 400};
    addImage(*view->node(), {0, -100}, {200, 40}, kBlue);
    draw();
    EXPECT_EQ(at({0, 0}), empty);
    EXPECT_EQ(at({0, -500}), empty) << "below the viewport";

    view->scrollBy({0, 100});
    draw();
    EXPECT_EQ(at({0, -400}), 0x0000FFu) << "scrolled into the viewport";
}

TEST_F(SceneRendererTest, SliderFillFollowsItsValue) {
    auto* slider = addWidget<Slider>(scene_.root(), "w", {0, 0}, {400, 40});  // x -200..200
    slider->back = kBlue;
    slider->fill = kRed;
    slider->minValue = 100;
    slider->maxValue = 200;
    // (125 - 100) / (200 - 100) = 0.25, so the fill takes 100 of the 400 units and ends at x -100,
    // between the samples at -120 and -80. A fill that ignored minValue would end elsewhere.
    slider->setValue(125);
    draw();
    EXPECT_EQ(at({-180, 0}), 0xFF0000u);
    EXPECT_EQ(at({-120, 0}), 0xFF0000u);
    EXPECT_EQ(at({-80, 0}), 0x0000FFu);
    EXPECT_EQ(at({180, 0}), 0x0000FFu);
}

TEST_F(SceneRendererTest, LabelsDrawTextAlignedInTheirBox) {
    struct Case {
        Align align;
        float left, right;  // where the ink must lie, in canvas x
    };
    // The ranges are the three thirds of the 600 wide box. Two characters of 40 units take about
    // 80, so the ink fits within one third and a wrong alignment lands in another.
    const Case cases[] = {{Align::Left, -300, -100}, {Align::Center, -100, 100}, {Align::Right, 100, 300}};
    draw();
    Uint32 empty = at({0, 0});
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.align));
        auto* label = addWidget<Label>(scene_.root(), "w", {0, 0}, {600, 80});
        label->text = "对决";
        label->fontSize = 40;
        label->align = c.align;
        draw();
        auto [first, last] = inkSpan({0, 0}, {600, 80}, empty);
        EXPECT_GT(first, c.left);
        EXPECT_LT(last, c.right);
        EXPECT_GT(last - first, 50) << "two characters of 40 units";
        // The label has to go before the next case, or the next span would take in the ink of
        // both.
        scene_.root().removeChild(label->node());
    }
}

// A disabled button is drawn darker, a pressed one darker still in its own measure, and both shadings
// compose.
TEST_F(SceneRendererTest, ButtonsShowPressedAndDisabled) {
    auto* button = addWidget<Button>(scene_.root(), "w", {0, 0}, {300, 120});
    button->color = kRed;
    // The red at the centre of a pure red button drawn ready or pressed, interactable or not.
    const auto red = [&](bool interactable, bool pressed) {
        button->interactable = interactable;
        draw(pressed ? button->node() : nullptr);
        return static_cast<int>(at({0, 0}) >> 16);
    };
    const int ready = red(true, false), pressed = red(true, true);
    const int disabled = red(false, false), disabledPressed = red(false, true);
    EXPECT_GE(ready, 250);
    EXPECT_LT(pressed, ready - 15) << "a pressed button sinks darker";
    // With ready at 255 the limit is 255 * 7 / 10 = 178 in whole numbers, so a disabled button
    // must read 177 or less.
    EXPECT_LT(disabled, ready * 7 / 10) << "a disabled button fades";
    EXPECT_LE(disabledPressed, disabled) << "pressing a disabled button does not light it up";
}

// A button whose picture is a drawing shows the drawing's shapes, as an image does (item slots).
TEST_F(SceneRendererTest, ButtonsShowTheirDrawing) {
    scene_.definePicture("red_square",
                         {{{{{-1, -1}, {1, -1}, {1, 1}, {-1, 1}}, platform::Color{1, 0, 0, 1}}}});
    auto* button = addWidget<Button>(scene_.root(), "w", {0, 0}, {200, 200});
    button->color = platform::kWhite;
    button->picture = "red_square";
    draw();
    const Uint32 centre = at({0, 0});
    EXPECT_GE(static_cast<int>(centre >> 16), 250);
    // A plain white face would pass the check on red as well. Green and blue, the low 16 bits,
    // tell the red drawing from it.
    EXPECT_EQ(centre & 0xFFFF, 0u) << "the drawing, not a white face";
}

// The toggle's check mark, green in the box, is there exactly while the toggle is on.
TEST_F(SceneRendererTest, ToggleShowsItsMarkOnlyWhenOn) {
    auto* toggle = addWidget<Toggle>(scene_.root(), "w", {0, 0}, {200, 200});
    // Green must lead both other channels by more than 60, which leaves out white and every grey,
    // where the three are equal.
    const auto green = [](Uint32 p) {
        const int r = static_cast<int>(p >> 16), g = static_cast<int>((p >> 8) & 0xFF),
                  b = static_cast<int>(p & 0xFF);
        return g > r + 60 && g > b + 60;
    };
    draw();
    // The zero before the toggle is switched on also shows that the box's own colours do not count
    // as green, so what is counted later is the mark.
    EXPECT_EQ(countIn({0, 0}, {200, 200}, green), 0);
    toggle->setIsOn(true);
    draw();
    EXPECT_GT(countIn({0, 0}, {200, 200}, green), 500) << "a mark across much of the box";
    toggle->setIsOn(false);
    draw();
    EXPECT_EQ(countIn({0, 0}, {200, 200}, green), 0);
}

// A label turned a quarter turn runs upright: its ink is as narrow as a character and as tall as the text.
TEST_F(SceneRendererTest, LabelsTurnWithTheirNode) {
    draw();
    const Uint32 empty = at({0, 0});
    auto* label = addWidget<Label>(scene_.root(), "w", {0, 0}, {600, 80});
    label->text = "对决对决";
    label->fontSize = 60;
    const auto ink = [empty](Uint32 p) { return p != empty; };
    draw();
    // The square box holds the text both ways round. Four characters of 60 take about 240 units:
    // across before the turn, upright after it.
    auto [first, last] = inkSpan({0, 0}, {640, 640}, empty);
    EXPECT_GT(last - first, 200) << "four characters of 60 units side by side";
    const int inkFlat = countIn({0, 0}, {640, 640}, ink);
    label->node()->rotation = 90.0f;
    draw();
    std::tie(first, last) = inkSpan({0, 0}, {640, 640}, empty);
    EXPECT_LT(last - first, 90) << "one character wide";
    // These boxes span y 100..200 and -200..-100, and the upright text reaches about 120 either
    // way. Flat text would touch neither box, and a label that drew nothing, which passes the
    // width check above, fails here.
    EXPECT_GT(countIn({0, 150}, {100, 100}, ink), 0) << "text above the centre";
    EXPECT_GT(countIn({0, -150}, {100, 100}, ink), 0) << "text below the centre";
    // The turned glyphs fall differently on the pixel grid, so the count may differ by a fifth:
    // 400 pixels for an inkFlat of 2000.
    EXPECT_NEAR(countIn({0, 0}, {640, 640}, ink), inkFlat, inkFlat / 5) << "the same text, turned";
}

// A draw redraws only what changed since the draw before; what it leaves on the target is, pixel for pixel,
// what a whole draw of the same scene gives, through every kind of change: moves, texts, tints, order,
// hiding, turning, resampled text, scrolling and fades. A frame where nothing changed draws nothing.
TEST_F(SceneRendererTest, PartialRedrawsLeaveWhatAWholeDrawGives) {
    SDL_Surface* wholeTarget = SDL_CreateRGBSurfaceWithFormat(0, 900, 800, 32, SDL_PIXELFORMAT_ARGB8888);
    ASSERT_NE(wholeTarget, nullptr) << SDL_GetError();
    SDL_Renderer* wholeRenderer = SDL_CreateSoftwareRenderer(wholeTarget);
    ASSERT_NE(wholeRenderer, nullptr) << SDL_GetError();
    auto font = platform::findChineseFont();
    ASSERT_TRUE(font);
    {
        // The inner block ends this renderer's life before SDL_DestroyRenderer destroys the SDL
        // renderer it was given.
        platform::sdl::SceneRenderer whole(wholeRenderer, *font);
        scene_.definePicture("wedge",
                             {{{{{-1, -1}, {1, -1}, {0, 1}}, platform::Color{0.9f, 0.5f, 0.1f, 1}}}});

        Image* back = addImage(scene_.root(), {0, 0}, {720, 1280}, {0.1f, 0.12f, 0.2f, 1});
        back->radius = 0;
        // The panel is translucent. Painting it again over its own old pixels would make it denser
        // than a whole draw does, so a partial redraw has to restore what lies beneath it first.
        Image* panel = addImage(scene_.root(), {-100, 200}, {300, 200}, {0.9f, 0.9f, 0.85f, 0.9f});
        panel->radius = 30;
        panel->shadow = true;
        auto* caption = addWidget<Label>(*panel->node(), "caption", {0, 0}, {280, 60});
        caption->text = "对决之路";
        caption->fontSize = 40;
        caption->shadow = true;
        auto* button = addWidget<Button>(scene_.root(), "button", {120, -100}, {260, 100});
        button->color = {0.95f, 0.75f, 0.3f, 1};
        auto* small = addWidget<Label>(scene_.root(), "small", {0, -300}, {400, 40});
        small->text = "胜率 73%";
        small->fontSize = 22;
        Image* wedge = addImage(scene_.root(), {200, 300}, {120, 120}, kWhite);
        wedge->picture = "wedge";
        auto* view = addWidget<ScrollContent>(scene_.root(), "view", {0, -480}, {500, 120});
        view->contentSize = {500, 400};
        // The rows sit at 40, -20, -80 and -140 in a viewport of -60..60. The first and third are
        // cut by its edges and the fourth is outside; scrolling by 45 moves the first out and
        // brings the third in whole.
        for (int i = 0; i < 4; ++i) {
            auto* row =
                addWidget<Label>(*view->node(), "row", {0, 40.0f - 60.0f * static_cast<float>(i)}, {480, 50});
            row->text = "第 " + std::to_string(i + 1) + " 行";
            row->color = kWhite;
        }
        Image* tinted = addImage(scene_.root(), {-200, -100}, {150, 150}, kRed);

        // The changes add up: each starts from the scene the one before left, so their order
        // matters. Moving the panel up in the order, for instance, decides what lies on top in the
        // steps after it.
        const std::vector<std::pair<const char*, std::function<void()>>> changes = {
            {"nothing", [] {}},
            {"a panel moves", [&] { panel->node()->position.x += 37; }},
            {"a text changes", [&] { small->text = "胜率 74%"; }},
            {"a tint steps",
             [&] {
                 button->node()->tint = {0.8f, 0.4f, 0.6f, 1};
             }},
            {"a square moves over the panel",
             [&] {
                 tinted->node()->position = {-60, 150};
             }},
            {"the panel comes to the top, unmoved", [&] { panel->node()->setAsLastSibling(); }},
            {"a square slides over the edge of a resampled text",
             [&] {
                 tinted->node()->position = {-90, -350};
             }},
            {"a subtree hides", [&] { panel->node()->visible = false; }},
            {"it shows again", [&] { panel->node()->visible = true; }},
            {"a text turns", [&] { small->node()->rotation = 30; }},
            {"a text grows between render sizes",
             [&] {
                 caption->node()->scale = {1.37f, 1.37f};
             }},
            {"a list scrolls",
             [&] {
                 view->scrollBy({0, 45});
             }},
            {"a subtree fades", [&] { panel->node()->tint.a = 0.55f; }},
            {"a drawing moves", [&] { wedge->node()->position.y -= 25; }},
            {"a square slides over the edge of a grown text",
             [&] {
                 // The panel has been on top since it was made the last sibling, and it is faded
                 // by now, so the square moves beneath it and shows through.
                 tinted->node()->position = {-200, 262};
             }},
            {"the button is pressed", [] {}},
        };
        // The first draw has no earlier one to build on. It is done ahead of the loop so that the
        // "nothing" step can expect a count of 0.
        drawer_->draw(scene_);
        for (const auto& [what, change] : changes) {
            SCOPED_TRACE(what);
            change();
            // Being pressed is an argument of the draw and not part of the scene, which is why
            // that step's change is empty and is picked out by its name.
            const platform::Node* pressed =
                std::string(what) == "the button is pressed" ? button->node() : nullptr;
            const std::size_t drawn = drawer_->draw(scene_, pressed);
            // Invalidating makes the reference renderer draw everything again, so its target does
            // not depend on the steps before.
            whole.invalidate();
            whole.draw(scene_, pressed);
            SDL_RenderPresent(renderer_);
            SDL_RenderPresent(wholeRenderer);
            int differing = 0;
            for (int y = 0; y < 800; ++y) {
                // The pitch is the length of a row in bytes and may be more than 900 * 4, so rows
                // are stepped as bytes and then read as pixels.
                const auto* a = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(target_->pixels) +
                                                                y * target_->pitch);
                const auto* b = reinterpret_cast<const Uint32*>(
                    static_cast<const Uint8*>(wholeTarget->pixels) + y * wholeTarget->pitch);
                // The mask leaves the alpha byte out of the comparison; only the visible colour
                // has to agree.
                for (int x = 0; x < 900; ++x)
                    differing += (a[x] & 0xFFFFFF) != (b[x] & 0xFFFFFF) ? 1 : 0;
            }
            EXPECT_EQ(differing, 0);
            if (std::string(what) == "nothing") {
                EXPECT_EQ(drawn, 0u);
            } else {
                EXPECT_GT(drawn, 0u);
                // The limit is 240000 pixels. The canvas alone takes 450 * 800 = 360000, so
                // redrawing all of it would fail here even though the picture is right.
                EXPECT_LT(drawn, 900u * 800u / 3) << "a change redraws about what changed";
            }
        }
    }
    // The renderer draws into the surface, so it has to be destroyed before the surface is freed.
    SDL_DestroyRenderer(wholeRenderer);
    SDL_FreeSurface(wholeTarget);
}
