#include "platform/sdl/pointer_input.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <typeinfo>
#include <utility>

#include "platform/sdl/canvas_geometry.h"

namespace platform::sdl {

namespace {

// An image catches the pointer unless it is fully transparent, so an opaque picture without a
// control still blocks what lies behind it.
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
    // A press on a button's label or icon lands on the child, and this climb finds the button.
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

// Whether the node is one the pointer can work: an interactable button or slider, or a toggle. The widget's
// exact type is read once (no widget type is derived from), as the pass over every shown node each frame
// would otherwise spend most of its time in casts.
bool isControl(const Node& node) {
    const Widget* w = node.widget();
    if (!w) return false;
    const std::type_info& type = typeid(*w);
    if (type == typeid(Button)) return static_cast<const Button*>(w)->interactable;
    if (type == typeid(Slider)) return static_cast<const Slider*>(w)->interactable;
    return type == typeid(Toggle);
}

// The node's scroll content, by its exact type as above.
ScrollContent* scrollContentOf(Node& node) {
    Widget* w = node.widget();
    return w && typeid(*w) == typeid(ScrollContent) ? static_cast<ScrollContent*>(w) : nullptr;
}

// The map from a node's child space to the canvas: x' = a x + c y + tx, y' = b x + d y + ty.
struct Affine {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;
    Vec2 linear(Vec2 p) const { return {a * p.x + c * p.y, b * p.x + d * p.y}; }
    Vec2 apply(Vec2 p) const {
        const Vec2 l = linear(p);
        return {l.x + tx, l.y + ty};
    }
};

// The child space of `node` from its parent's: each node scales, then turns, then moves by its position;
// a scroll content also shifts its children by its offset. The same sums as canvasBox, one node at a time.
Affine childSpace(const Affine& parent, Node& node) {
    const Vec2 origin = parent.apply(node.position);
    float cosine = 1.0f;
    float sine = 0.0f;
    if (node.rotation != 0.0f) {
        const float radians = node.rotation * std::numbers::pi_v<float> / 180;
        cosine = std::cos(radians);
        sine = std::sin(radians);
    }
    const Vec2 ex = parent.linear({cosine * node.scale.x, sine * node.scale.x});
    const Vec2 ey = parent.linear({-sine * node.scale.y, cosine * node.scale.y});
    Affine space{ex.x, ex.y, ey.x, ey.y, origin.x, origin.y};
    if (const ScrollContent* scroll = scrollContentOf(node)) {
        const Vec2 shift = space.linear(scroll->offset);
        space.tx += shift.x;
        space.ty += shift.y;
    }
    return space;
}

bool sameLife(const std::weak_ptr<const void>& a, const std::weak_ptr<const void>& b) {
    return !a.owner_before(b) && !b.owner_before(a);
}

// Compares addresses and never looks inside the node sought, so it can be asked about a pointer
// whose node has already been destroyed.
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

bool PointerInput::shownSince(const Node* node, double time) const {
    const auto it = seen_.find(node);
    return it != seen_.end() && sameLife(it->second.life, node->lifetime()) &&
           it->second.since <= time + 1e-9;
}

void PointerInput::observe(double dt) {
    now_ += std::max(dt, 0.0);
    glide(dt);
    noteControls();
}

// A control drawn under a shown top-level panel (a window's backdrop, a screen drawn later) is covered, so
// it is not on show; lists are kept within their bounds on the way (their content may have shrunk).
void PointerInput::noteControls() {
    scene_.settle();
    ++pass_;
    const auto& tops = scene_.root().children();
    covers_.clear();
    for (std::size_t i = 0; i < tops.size(); ++i) {
        const Node& top = *tops[i];
        if (top.visible && !top.pendingDestroy() && !top.keepOnTop && catchesPointer(top))
            covers_.emplace_back(i, canvasBox(top));
    }
    const auto covered = [this](std::size_t topIndex, Vec2 at) {
        return std::any_of(covers_.begin(), covers_.end(), [&](const auto& cover) {
            return cover.first > topIndex && cover.second.contains(at);
        });
    };
    // A control keeps its time while it stays within half a unit of where it was when that time began.
    const auto still = [](const Placement& a, const Placement& b) {
        return std::fabs(a.x - b.x) <= 0.5f && std::fabs(a.y - b.y) <= 0.5f &&
               std::fabs(a.ux - b.ux) <= 0.5f && std::fabs(a.uy - b.uy) <= 0.5f &&
               std::fabs(a.vx - b.vx) <= 0.5f && std::fabs(a.vy - b.vy) <= 0.5f;
    };
    const auto visit = [&](const auto& self, Node& node, const Affine& parent, std::size_t top) -> void {
        if (!node.visible || node.pendingDestroy() || node.keepOnTop) return;
        if (ScrollContent* scroll = scrollContentOf(node)) scroll->scrollBy({0.0f, 0.0f});
        const Affine space = childSpace(parent, node);
        if (isControl(node)) {
            const Vec2 size = node.widget()->size;
            const Vec2 u = space.linear({size.x / 2, 0.0f});
            const Vec2 v = space.linear({0.0f, size.y / 2});
            const Vec2 origin = parent.apply(node.position);
            const Placement at{origin.x, origin.y, u.x, u.y, v.x, v.y};
            if (!covered(top, origin)) {
                auto [it, added] = seen_.try_emplace(&node);
                Seen& seen = it->second;
                std::weak_ptr<const void> life = node.lifetime();
                if (added || !sameLife(seen.life, life)) {
                    seen = Seen{at, now_, std::move(life), pass_};
                } else {
                    if (!still(seen.at, at)) seen = Seen{at, now_, std::move(seen.life), pass_};
                    seen.pass = pass_;
                }
            }
        }
        for (const auto& child : node.children())
            self(self, *child, space, top);
    };
    const Affine canvas = childSpace(Affine{}, scene_.root());
    for (std::size_t i = 0; i < tops.size(); ++i)
        visit(visit, *tops[i], canvas, i);
    std::erase_if(seen_, [this](const auto& entry) { return entry.second.pass != pass_; });
}

void PointerInput::press(Vec2 at) {
    cancel();
    stopGlide();
    Node* hit = hitTarget(scene_, at);
    Node* handler = handlerOf(hit);
    // A control that has not settled takes the press as the backdrop would: it may still start a drag.
    if (handler && !shownSince(handler, now_ - kSettleSeconds)) handler = nullptr;
    pressAt_ = lastAt_ = at;
    pressTime_ = now_;
    samples_.assign(1, Sample{now_, at});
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
    // One place per frame: the last one the pointer reached in it.
    if (!samples_.empty() && samples_.back().time >= now_) {
        samples_.back().at = at;
    } else {
        samples_.push_back({now_, at});
    }
    std::erase_if(samples_, [this](const Sample& s) { return s.time < now_ - 2 * kFlingWindow; });
    scrollBy(scroll_, {at.x - from.x, at.y - from.y});
}

// The speed of a drag is its travel over the last kFlingWindow of frames; a drag held still that long, or
// made within a single frame, has none.
void PointerInput::release(Vec2 at) {
    if (mode_ == Mode::Slide) slideTo(at);
    if (mode_ == Mode::Click && attached(target_) && target_->shownInHierarchy() &&
        shownSince(target_, pressTime_) && handlerOf(hitTarget(scene_, at)) == target_) {
        Node* target = target_;
        cancel();
        if (auto* button = target->as<Button>(); button && button->interactable) button->click();
        if (auto* toggle = target->as<Toggle>()) toggle->setIsOn(!toggle->isOn());
        return;
    }
    if (mode_ == Mode::Scroll && attached(scroll_)) {
        if (at.x != lastAt_.x || at.y != lastAt_.y) move(at);
        const auto ref = std::find_if(samples_.begin(), samples_.end(), [this](const Sample& s) {
            return now_ - s.time <= kFlingWindow + 1e-9;
        });
        if (ref != samples_.end() && ref->time < now_) {
            const auto seconds = static_cast<float>(now_ - ref->time);
            Vec2 v{(at.x - ref->at.x) / seconds, (at.y - ref->at.y) / seconds};
            const float speed = std::hypot(v.x, v.y);
            if (speed > kMaxFlingSpeed) v = {v.x * kMaxFlingSpeed / speed, v.y * kMaxFlingSpeed / speed};
            if (speed >= kFlingStop) {
                flingScroll_ = scroll_;
                flingVelocity_ = v;
            }
        }
    }
    cancel();
}

void PointerInput::cancel() {
    mode_ = Mode::None;
    target_ = nullptr;
    scroll_ = nullptr;
    samples_.clear();
}

void PointerInput::wheel(Vec2 at, Vec2 notches) {
    Node* node = scrollOf(hitTarget(scene_, at));
    auto* scroll = node ? node->as<ScrollContent>() : nullptr;
    if (!scroll) return;
    if (node == flingScroll_) stopGlide();
    const Vec2 step = scroll->rowStep();
    scroll->scrollBy({-notches.x * step.x, -notches.y * step.y});
}

bool PointerInput::back() {
    cancel();
    stopGlide();
    return scene_.back();
}

const Node* PointerInput::pressed() const {
    return mode_ == Mode::Click && attached(target_) ? target_ : nullptr;
}

bool PointerInput::takesPressAt(Vec2 at) {
    Node* handler = handlerOf(hitTarget(scene_, at));
    return handler && isControl(*handler) && shownSince(handler, now_ - kSettleSeconds);
}

void PointerInput::slideTo(Vec2 at) {
    if (!attached(target_)) return;
    auto* slider = target_->as<Slider>();
    if (!slider || !slider->interactable) return;
    CanvasBox box = canvasBox(*target_);
    // A box without width would divide by zero below.
    if (box.half.x <= 0.0f) return;
    float a = -box.rotation * std::numbers::pi_v<float> / 180;
    // The pointer's offset from the centre, measured along the slider's own axis even when it is
    // rotated.
    float along = (at.x - box.centre.x) * std::cos(a) - (at.y - box.centre.y) * std::sin(a);
    // With a half width of 100, a pointer 50 right of the centre gives 150 / 200 = 0.75, which on
    // a range of 0 to 10 sets 7.5. Beyond either end the value stays at the limit.
    float t = std::clamp((along + box.half.x) / (2 * box.half.x), 0.0f, 1.0f);
    slider->setValue(slider->minValue + t * (slider->maxValue - slider->minValue));
}

void PointerInput::scrollBy(Node* node, Vec2 canvasDelta) {
    if (!attached(node)) return;
    auto* scroll = node->as<ScrollContent>();
    Vec2 s = node->canvasScale();
    if (!scroll || s.x == 0.0f || s.y == 0.0f) return;
    scroll->scrollBy({canvasDelta.x / s.x, canvasDelta.y / s.y});
}

// A glide ends at the list's end, when it has slowed down, or when its list is gone from the screen.
void PointerInput::glide(double dt) {
    if (!flingScroll_ || dt <= 0.0) return;
    auto* scroll = attached(flingScroll_) && flingScroll_->shownInHierarchy()
                       ? flingScroll_->as<ScrollContent>()
                       : nullptr;
    if (!scroll) {
        stopGlide();
        return;
    }
    const Vec2 before = scroll->offset;
    const auto seconds = static_cast<float>(dt);
    scrollBy(flingScroll_, {flingVelocity_.x * seconds, flingVelocity_.y * seconds});
    const auto slowing = static_cast<float>(std::exp(-dt / kFlingEase));
    flingVelocity_ = {flingVelocity_.x * slowing, flingVelocity_.y * slowing};
    if (scroll->offset == before || std::hypot(flingVelocity_.x, flingVelocity_.y) < kFlingStop) stopGlide();
}

}  // namespace platform::sdl
