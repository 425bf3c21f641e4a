#pragma once

#include "platform/scene.h"

namespace platform::sdl {

// The topmost node under a canvas point that catches the pointer: anything drawn as a box (images,
// buttons, sliders, toggles) or a scroll viewport; text does not catch it. Hidden subtrees, subtrees kept
// on top (banners) and the parts of a scroll content outside its viewport are not hit. Checked in reverse
// drawing order.
Node* hitTarget(Scene& scene, Vec2 at);

// Pointer gestures on the scene in canvas units, one pointer at a time. The node caught by the pointer
// passes the gesture to its nearest handler (itself or an ancestor), so an icon on a button clicks the
// button and a window's backdrop keeps clicks from the screen behind it.
// - click: press and release on the same interactable button (or toggle, which flips);
// - a slider follows the pointer from press to release;
// - a scroll content scrolls by dragging (a press on a button in it turns into a drag once the pointer
//   travels) and by the wheel.
class PointerInput {
public:
    explicit PointerInput(Scene& scene) : scene_(scene) {}

    void press(Vec2 at);
    void move(Vec2 at);
    void release(Vec2 at);
    // Ends the gesture without a click (the pointer left the window, the window lost focus).
    void cancel();
    // Wheel notches: y > 0 away from the user (towards the top of a list), x > 0 to the right.
    void wheel(Vec2 at, Vec2 notches);

    // The button or toggle held down, for drawing it pressed; nullptr if none.
    const Node* pressed() const;

    // Pointer travel (canvas units) that turns a press inside a scroll content into a drag.
    static constexpr float kDragThreshold = 12.0f;
    // Canvas units scrolled per wheel notch.
    static constexpr float kWheelStep = 60.0f;

private:
    enum class Mode { None, Click, Slide, Scroll };
    // Whether the node is still in the canvas tree (handlers may destroy nodes during a gesture).
    bool attached(const Node* node) const;
    void slideTo(Vec2 at);
    void scrollBy(Vec2 canvasDelta);

    Scene& scene_;
    Mode mode_ = Mode::None;
    Node* target_ = nullptr;
    Node* scroll_ = nullptr;
    Vec2 pressAt_;
    Vec2 lastAt_;
};

}  // namespace platform::sdl
