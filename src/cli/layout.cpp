/*
 * Turns a scene into a JSON array by one depth-first walk from the root. The walk hands each node
 * the product of its ancestors' alphas and whether it lies in the sprite layer, so fading and kind
 * follow from the path taken. Boxes are measured with the origin at the canvas centre and y up,
 * then flipped to the top left as the last step. Pushing a parent before its children gives the
 * drawing order.
 */
#include "cli/layout.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "platform/canvas_box.h"
#include "platform/json.h"
#include "platform/scene.h"

namespace cli {

namespace {

using platform::Json;
using platform::Node;

// The spawned sprites' layer (floating texts, bursts, projectiles).
constexpr const char* kSpriteLayer = "node_Sprites";

// Widening before the division keeps the JSON short: 12.34 gives 12.3, not a float's
// 12.300000190734863.
double tenth(float v) {
    return std::round(static_cast<double>(v) * 10.0) / 10.0;
}

// The upright box around a canvas box, from the top left, y down.
Json pixelRect(const platform::CanvasBox& box) {
    float left = box.centre.x;
    float right = left;
    float bottom = box.centre.y;
    float top = bottom;
    for (const auto& [u, v] : {std::pair{-1.0f, -1.0f}, {1.0f, -1.0f}, {1.0f, 1.0f}, {-1.0f, 1.0f}}) {
        const platform::Vec2 p = box.at(u, v);
        left = std::min(left, p.x);
        right = std::max(right, p.x);
        bottom = std::min(bottom, p.y);
        top = std::max(top, p.y);
    }
    // On the 720 x 1280 canvas, edges -100 to 100 across and -50 to 50 up give [260, 590, 200,
    // 100].
    return Json::array({tenth(left + platform::Scene::kWidth / 2), tenth(platform::Scene::kHeight / 2 - top),
                        tenth(right - left), tenth(top - bottom)});
}

Json colour(platform::Color c) {
    // Clamping comes first because products of tints may leave 0 to 1; 0.5 becomes 128.
    const auto channel = [](float v) { return std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f); };
    return Json::array({channel(c.r), channel(c.g), channel(c.b), channel(c.a)});
}

platform::Color times(platform::Color a, platform::Color b) {
    return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}

// The colour a widget is drawn in, as the renderer draws it: its own colour times the node's tint, faded by
// the alpha of every ancestor; a button that cannot be pressed at 40 %; a painted or drawn button in its
// own colours (only the tint applies).
platform::Color drawnColour(const Node& node, const platform::Scene& scene, float alpha) {
    // `alpha` holds the ancestors alone; the node's own tint alpha joins here, so passing a
    // product that includes it would fade twice.
    platform::Color tint = node.tint;
    tint.a *= alpha;
    if (const auto* label = node.as<platform::Label>()) return times(label->color, tint);
    if (const auto* image = node.as<platform::Image>()) return times(image->color, tint);
    if (const auto* line = node.as<platform::Polyline>()) return times(line->color, tint);
    if (const auto* slider = node.as<platform::Slider>()) return times(slider->fill, tint);
    if (const auto* button = node.as<platform::Button>()) {
        // A picture name that the scene cannot resolve counts as unpainted, and the button falls
        // back to its flat colour.
        const bool painted = !button->picture.empty() &&
                             (scene.drawing(button->picture) || scene.pictures().has(button->picture));
        platform::Color c = painted ? platform::Color{tint.r, tint.g, tint.b, tint.a * button->color.a}
                                    : times(button->color, tint);
        if (!button->interactable) c.a *= 0.4f;
        return c;
    }
    return tint;
}

// Labels are tested before the sprite flag so that floating texts stay "text". Whatever matches no
// test, a polyline for instance, is "image".
const char* kindOf(const Node& node, bool sprite) {
    if (node.as<platform::Label>()) return sprite ? "text" : "label";
    if (sprite) return "sprite";
    if (node.as<platform::Button>()) return "button";
    if (node.as<platform::Slider>()) return "slider";
    if (node.as<platform::Toggle>()) return "toggle";
    if (node.as<platform::ScrollContent>()) return "scroll";
    return "image";
}

void walk(const Node& node, const platform::Scene& scene, float alpha, bool sprite, Json& out) {
    // Returning before the children drops the whole subtree of a hidden or dying node.
    if (!node.visible || node.pendingDestroy()) return;
    sprite = sprite || node.name == kSpriteLayer;
    const platform::Widget* widget = node.widget();
    if (widget && !node.as<platform::Sound>()) {
        Json entry = Json::object();
        entry["name"] = node.name;
        entry["kind"] = kindOf(node, sprite);
        entry["rect"] = pixelRect(platform::canvasBox(node));
        if (platform::pressable(node)) entry["hit"] = pixelRect(platform::hitBox(node));
        if (const auto* label = node.as<platform::Label>()) {
            entry["text"] = label->text;
            // A mirrored node has a negative scale: size 30 at -0.5 is still 15.
            entry["size"] = tenth(label->fontSize * std::fabs(node.canvasScale().y));
        }
        entry["color"] = colour(drawnColour(node, scene, alpha));
        if (const auto* label = node.as<platform::Label>(); label && label->outline.a > 0.0f) {
            platform::Color ring = label->outline;
            ring.a *= node.tint.a * alpha;
            entry["outline"] = colour(ring);
        }
        out.push_back(std::move(entry));
    }
    // Alpha alone is inherited; a parent's red, green and blue leave its children untouched.
    const float inner = alpha * node.tint.a;
    for (const auto& child : node.children())
        walk(*child, scene, inner, sprite, out);
}

}  // namespace

Json layout(const platform::Scene& scene) {
    scene.settle();
    Json out = Json::array();
    walk(scene.root(), scene, 1.0f, false, out);
    return out;
}

}  // namespace cli
