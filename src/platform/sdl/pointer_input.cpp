#include "platform/sdl/pointer_input.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/sdl/canvas_geometry.h"

namespace platform::sdl {

namespace {

bool catchesPointer(const Node& node) {
    const Widget* w = node.widget();
    if (auto* image = dynamic_cast<const Image*>(w)) return image->color.a * node.tint.a > 0.0f;
    return dynamic_cast<const Button*>(w) || dynamic_cast<const Slider*>(w) ||
           dynamic_cast<const Toggle*>(w) || dynamic_cast<const ScrollContent*>(w);
}

// Nodes kept on top (banners over every window) let the pointer through to what they cover. A control
// takes taps in its hit box, which may be larger than its drawing.
Node* hitIn(Node& node, Vec2 at) {
    if (!node.visible || node.pendingDestroy() || node.keepOnTop) return nullptr;
    bool viewport = node.as<ScrollContent>() != nullptr;
    bool inside = node.widget() && hitBox(node).contains(at);
    if (viewport && !inside) return nullptr;
    const auto& children = node.children();
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        if (Node* hit = hitIn(**it, at)) return hit;
    }
    return inside && catchesPointer(node) ? &node : nullptr;
}

// The node that acts on a gesture caught by `node`: itself or its nearest ancestor with a control.
Node* handlerOf(Node* node) {
    for (Node* n = node; n; n = n->parent()) {
        if (n->as<Button>() || n->as<Slider>() || n->as<Toggle>()) return n;
    }
    return nullptr;
}

Node* scrollOf(Node* node) {
    for (Node* n = node; n; n = n->parent()) {
        if (n->as<ScrollContent>()) return n;
    }
    return nullptr;
}

bool contains(const Node& tree, const Node* node) {
    if (&tree == node) return true;
    return std::any_of(tree.children().begin(), tree.children().end(),
                       [node](const auto& child) { return contains(*child, node); });
}

}  // namespace

Node* hitTarget(Scene& scene, Vec2 at) {
    scene.settle();
    return hitIn(scene.root(), at);
}

bool PointerInput::attached(const Node* node) const {
    return node && contains(scene_.root(), node);
}

void PointerInput::press(Vec2 at) {
    cancel();
    Node* hit = hitTarget(scene_, at);
    Node* handler = handlerOf(hit);
    pressAt_ = lastAt_ = at;
    scroll_ = scrollOf(hit);
    if (auto* slider = handler ? handler->as<Slider>() : nullptr; slider && slider->interactable) {
        mode_ = Mode::Slide;
        target_ = handler;
        slideTo(at);
    } else if (auto* button = handler ? handler->as<Button>() : nullptr; button && button->interactable) {
        mode_ = Mode::Click;
        target_ = handler;
    } else if (handler && handler->as<Toggle>()) {
        mode_ = Mode::Click;
        target_ = handler;
    } else if (scroll_) {
        mode_ = Mode::Scroll;
    }
}

void PointerInput::move(Vec2 at) {
    Vec2 from = lastAt_;
    lastAt_ = at;
    switch (mode_) {
        case Mode::None:
            return;
        case Mode::Slide:
            slideTo(at);
            return;
        case Mode::Click:
            if (!scroll_ || std::hypot(at.x - pressAt_.x, at.y - pressAt_.y) < kDragThreshold) return;
            mode_ = Mode::Scroll;
            target_ = nullptr;
            from = pressAt_;
            break;
        case Mode::Scroll:
            break;
    }
    scrollBy({at.x - from.x, at.y - from.y});
}

void PointerInput::release(Vec2 at) {
    if (mode_ == Mode::Slide) slideTo(at);
    if (mode_ == Mode::Click && attached(target_) && target_->shownInHierarchy() &&
        handlerOf(hitTarget(scene_, at)) == target_) {
        Node* target = target_;
        cancel();
        if (auto* button = target->as<Button>(); button && button->interactable) button->click();
        if (auto* toggle = target->as<Toggle>()) toggle->setIsOn(!toggle->isOn());
        return;
    }
    cancel();
}

void PointerInput::cancel() {
    mode_ = Mode::None;
    target_ = nullptr;
    scroll_ = nullptr;
}

void PointerInput::wheel(Vec2 at, Vec2 notches) {
    Node* scroll = scrollOf(hitTarget(scene_, at));
    if (!scroll) return;
    Node* held = scroll_;
    scroll_ = scroll;
    scrollBy({-notches.x * kWheelStep, -notches.y * kWheelStep});
    scroll_ = held;
}

const Node* PointerInput::pressed() const {
    return mode_ == Mode::Click && attached(target_) ? target_ : nullptr;
}

void PointerInput::slideTo(Vec2 at) {
    if (!attached(target_)) return;
    auto* slider = target_->as<Slider>();
    if (!slider || !slider->interactable) return;
    CanvasBox box = canvasBox(*target_);
    if (box.half.x <= 0.0f) return;
    float a = -box.rotation * std::numbers::pi_v<float> / 180;
    float along = (at.x - box.centre.x) * std::cos(a) - (at.y - box.centre.y) * std::sin(a);
    float t = std::clamp((along + box.half.x) / (2 * box.half.x), 0.0f, 1.0f);
    slider->setValue(slider->minValue + t * (slider->maxValue - slider->minValue));
}

void PointerInput::scrollBy(Vec2 canvasDelta) {
    if (!attached(scroll_)) return;
    auto* scroll = scroll_->as<ScrollContent>();
    Vec2 s = scroll_->canvasScale();
    if (!scroll || s.x == 0.0f || s.y == 0.0f) return;
    scroll->scrollBy({canvasDelta.x / s.x, canvasDelta.y / s.y});
}

}  // namespace platform::sdl
