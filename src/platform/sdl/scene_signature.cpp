#include "platform/sdl/scene_signature.h"

#include <cstring>
#include <string>

namespace platform::sdl {

namespace {

// FNV-1a over the bytes of every value fed in.
class Digest {
public:
    void bytes(const void* data, std::size_t size) {
        const auto* p = static_cast<const unsigned char*>(data);
        for (std::size_t i = 0; i < size; ++i)
            h_ = (h_ ^ p[i]) * 1099511628211ull;
    }
    template <class T>
    void value(const T& v) {
        bytes(&v, sizeof v);
    }
    void text(const std::string& s) {
        value(s.size());
        bytes(s.data(), s.size());
    }
    void colour(const Color& c) {
        value(c.r);
        value(c.g);
        value(c.b);
        value(c.a);
    }
    void vec(const Vec2& v) {
        value(v.x);
        value(v.y);
    }
    std::uint64_t result() const { return h_; }

private:
    std::uint64_t h_ = 1469598103934665603ull;
};

void feed(Digest& d, const Node& node, const Node* pressed) {
    if (!node.visible || node.pendingDestroy()) {
        d.value(0);
        return;
    }
    d.value(1);
    d.vec(node.position);
    d.vec(node.scale);
    d.value(node.rotation);
    d.colour(node.tint);
    d.value(&node == pressed);
    if (const Widget* w = node.widget()) {
        d.vec(w->size);
        if (auto* image = dynamic_cast<const Image*>(w)) {
            d.text(image->picture);
            d.colour(image->color);
            d.value(image->radius);
            d.value(image->shadow);
        } else if (auto* button = dynamic_cast<const Button*>(w)) {
            d.text(button->picture);
            d.colour(button->color);
            d.value(button->interactable);
            d.value(button->radius);
        } else if (auto* label = dynamic_cast<const Label*>(w)) {
            d.text(label->text);
            d.value(label->fontSize);
            d.colour(label->color);
            d.value(label->align);
            d.value(label->shadow);
            d.colour(label->outline);
        } else if (auto* slider = dynamic_cast<const Slider*>(w)) {
            d.value(slider->value());
            d.value(slider->minValue);
            d.value(slider->maxValue);
            d.colour(slider->back);
            d.colour(slider->fill);
        } else if (auto* toggle = dynamic_cast<const Toggle*>(w)) {
            d.value(toggle->isOn());
        } else if (auto* scroll = dynamic_cast<const ScrollContent*>(w)) {
            d.vec(scroll->offset);
            d.vec(scroll->contentSize);
        } else if (auto* line = dynamic_cast<const Polyline*>(w)) {
            d.value(line->width);
            d.colour(line->color);
            d.value(line->points.size());
            if (!line->points.empty()) d.bytes(line->points.data(), line->points.size() * sizeof(Vec2));
        }
    }
    d.value(node.children().size());
    for (const auto& child : node.children())
        feed(d, *child, pressed);
}

}  // namespace

std::uint64_t sceneSignature(const Scene& scene, const Node* pressed) {
    Digest d;
    feed(d, scene.root(), pressed);
    return d.result();
}

}  // namespace platform::sdl
