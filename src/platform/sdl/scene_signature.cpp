/*
 * Walks the scene depth first from the root and folds what it finds into one 64-bit number.
 * sceneSignature owns a single Digest, which feed passes down the tree, so the result depends on
 * both the values and the order in which they are visited. A widget field that affects drawing has
 * to be fed here, or a change to it alone leaves the signature as it was.
 */
#include "platform/sdl/scene_signature.h"

#include <cstdint>
#include <cstring>
#include <string>

namespace platform::sdl {

namespace {

// A digest of every value fed in, eight bytes at a time (it runs over the whole scene at every frame).
class Digest {
public:
    void bytes(const void* data, std::size_t size) {
        const auto* p = static_cast<const unsigned char*>(data);
        for (; size >= 8; p += 8, size -= 8) {
            std::uint64_t word = 0;
            std::memcpy(&word, p, 8);
            mix(word);
        }
        // The one to seven bytes left over are padded with zeros and their count goes into the top
        // byte: a ten-byte text mixes one full word, then two bytes marked with 2.
        if (size > 0) {
            std::uint64_t word = 0;
            std::memcpy(&word, p, size);
            mix(word ^ (static_cast<std::uint64_t>(size) << 56));
        }
    }
    template <class T>
    void value(const T& v) {
        // Bits are hashed, not numeric values, so 0.0f and -0.0f give different digests.
        static_assert(sizeof v <= 8);
        std::uint64_t word = 0;
        std::memcpy(&word, &v, sizeof v);
        mix(word);
    }
    void text(const std::string& s) {
        // The length goes first, so that "ab" followed by "c" differs from "a" followed by "bc".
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
    // The rotation makes order count.
    void mix(std::uint64_t word) { h_ = ((h_ << 5 | h_ >> 59) ^ word) * 0x9E3779B97F4A7C15ull; }
    std::uint64_t h_ = 1469598103934665603ull;
};

void feed(Digest& d, const Node& node, const Node* pressed) {
    // A hidden node leaves just a 0, so changes beneath it do not alter the digest.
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
        if (auto* image = node.as<Image>()) {
            d.text(image->picture);
            d.colour(image->color);
            d.value(image->radius);
            d.value(image->shadow);
        } else if (auto* button = node.as<Button>()) {
            d.text(button->picture);
            d.colour(button->color);
            d.value(button->interactable);
            d.value(button->radius);
        } else if (auto* label = node.as<Label>()) {
            d.text(label->text);
            d.value(label->fontSize);
            d.colour(label->color);
            d.value(label->align);
            d.value(label->shadow);
            d.colour(label->outline);
        } else if (auto* slider = node.as<Slider>()) {
            d.value(slider->value());
            d.value(slider->minValue);
            d.value(slider->maxValue);
            d.colour(slider->back);
            d.colour(slider->fill);
        } else if (auto* toggle = node.as<Toggle>()) {
            d.value(toggle->isOn());
        } else if (auto* scroll = node.as<ScrollContent>()) {
            d.vec(scroll->offset);
            d.vec(scroll->contentSize);
        } else if (auto* line = node.as<Polyline>()) {
            d.value(line->width);
            d.colour(line->color);
            d.value(line->points.size());
            // Points are read as raw memory, so Vec2 must hold no padding or pointers.
            if (!line->points.empty()) d.bytes(line->points.data(), line->points.size() * sizeof(Vec2));
        }
    }
    // The count records nesting: two siblings feed 2, 0, 0 from their parent down, a chain 1, 1,
    // 0.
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
