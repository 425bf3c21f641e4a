#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/scene.h"
#include "platform/sdl/canvas_geometry.h"

namespace platform::sdl {

// The topmost node under a canvas point that catches the pointer: anything drawn as a box (images,
// buttons, sliders, toggles) or a scroll viewport; text does not catch it. Hidden subtrees, subtrees kept
// on top (banners) and the parts of a scroll content outside its viewport are not hit. Checked in reverse
// drawing order.
Node* hitTarget(Scene& scene, Vec2 at);

// Pointer gestures on the scene in canvas units, one pointer at a time, as a phone takes taps. The node
// caught by the pointer passes the gesture to its nearest handler (itself or an ancestor), so an icon on a
// button clicks the button and a window's backdrop keeps clicks from the screen behind it.
// - click: press and release on the same interactable button (or toggle, which flips); it acts on the
//   release, and only when the release is inside the control that was pressed;
// - a control takes a press only once it has been on show, uncovered and in the same place, for
//   kSettleSeconds: a control that has just appeared (or moved, or been uncovered by a closing window)
//   under the pointer ignores the press, so a second tap meant for what was there does nothing; a control
//   that went from the screen while held, even to come back, is not clicked by the release;
// - a slider follows the pointer from press to release;
// - a scroll content scrolls by dragging (a press on a button in it turns into a drag once the pointer
//   travels), glides on a little after a quick drag, and scrolls one row per wheel notch.
// Times are those of the frames the player was shown (observe), so a run on virtual time is exact.
class PointerInput {
public:
    explicit PointerInput(Scene& scene) : scene_(scene) {}

    // A frame is about to be shown, dt seconds after the one before: the frame clock moves on, a flung
    // list glides, and what the player sees is noted (which controls are on show, and where). Gestures
    // until the next call happen at this frame's time.
    void observe(double dt);
    void press(Vec2 at);
    void move(Vec2 at);
    void release(Vec2 at);
    // Ends the gesture without a click (the pointer left the window, the window lost focus).
    void cancel();
    // Wheel notches: y > 0 away from the user (towards the top of a list), x > 0 to the right.
    void wheel(Vec2 at, Vec2 notches);
    // Escape and the Back key: ends the gesture, then acts as the top window's close button (Scene::back).
    bool back();

    // The button or toggle held down, for drawing it pressed; nullptr if none.
    const Node* pressed() const;
    // Whether a press at that point now would be taken by a control (there is one, settled): lets a test
    // tap as a player who waits for what they tap.
    bool takesPressAt(Vec2 at);

    // Pointer travel (canvas units) that turns a press inside a scroll content into a drag.
    static constexpr float kDragThreshold = 12.0f;
    // How long a control must have been on show, unmoved, before it takes a press.
    static constexpr double kSettleSeconds = 0.3;
    // The drag's speed at the release is measured over this last stretch of it.
    static constexpr double kFlingWindow = 0.1;
    // A glide slows as e^(-t / kFlingEase): it travels the release speed times kFlingEase in all.
    static constexpr double kFlingEase = 0.2;
    // Glides start from at most this speed (canvas units a second) and end under kFlingStop.
    static constexpr float kMaxFlingSpeed = 3000.0f;
    static constexpr float kFlingStop = 20.0f;

private:
    enum class Mode { None, Click, Slide, Scroll };
    // Where a control lies on the canvas (its origin and the two edges of its box) and since when.
    struct Placement {
        float x, y, ux, uy, vx, vy;
    };
    struct Seen {
        Placement at;
        double since;
        std::weak_ptr<const void> life;
        // The last pass that saw it; those not seen by the latest are gone.
        std::uint64_t pass;
    };
    // Whether the node is still in the canvas tree (handlers may destroy nodes during a gesture).
    bool attached(const Node* node) const;
    // The control has been on show, unmoved, since at most `time`.
    bool shownSince(const Node* node, double time) const;
    void noteControls();
    void slideTo(Vec2 at);
    void scrollBy(Node* scroll, Vec2 canvasDelta);
    void glide(double dt);
    void stopGlide() { flingScroll_ = nullptr; }

    Scene& scene_;
    double now_ = 0.0;
    Mode mode_ = Mode::None;
    Node* target_ = nullptr;
    Node* scroll_ = nullptr;
    double pressTime_ = 0.0;
    Vec2 pressAt_;
    Vec2 lastAt_;
    // The drag's recent places with their frame times, oldest first.
    struct Sample {
        double time;
        Vec2 at;
    };
    std::vector<Sample> samples_;
    // The list gliding after a fling and its speed in canvas units a second.
    Node* flingScroll_ = nullptr;
    Vec2 flingVelocity_;
    std::unordered_map<const Node*, Seen> seen_;
    std::uint64_t pass_ = 0;
    // The boxes of the shown top-level panels by their place in the drawing order (kept for its storage).
    std::vector<std::pair<std::size_t, CanvasBox>> covers_;
};

}  // namespace platform::sdl
