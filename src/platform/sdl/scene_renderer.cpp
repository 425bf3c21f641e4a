#include "platform/sdl/scene_renderer.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace platform::sdl {

namespace {

constexpr Color kCanvasColour{0.16f, 0.16f, 0.19f, 1.0f};

Color times(Color a, Color b) {
    return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}
Color shade(Color c, float f) {
    return {c.r * f, c.g * f, c.b * f, c.a};
}

Uint8 channel(float v) {
    return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}
SDL_Color toSdl(Color c) {
    return {channel(c.r), channel(c.g), channel(c.b), channel(c.a)};
}

// FNV-1a: a stable pick of colours per picture name.
std::uint32_t nameHash(const std::string& name) {
    std::uint32_t h = 2166136261u;
    for (unsigned char c : name)
        h = (h ^ c) * 16777619u;
    return h;
}

SDL_Rect pixelRect(const Letterbox& fit, const CanvasBox& box) {
    Vec2 topLeft = fit.toPixels({box.centre.x - box.half.x, box.centre.y + box.half.y});
    Vec2 bottomRight = fit.toPixels({box.centre.x + box.half.x, box.centre.y - box.half.y});
    int x0 = static_cast<int>(std::floor(topLeft.x));
    int y0 = static_cast<int>(std::floor(topLeft.y));
    int x1 = static_cast<int>(std::ceil(bottomRight.x));
    int y1 = static_cast<int>(std::ceil(bottomRight.y));
    return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

}  // namespace

SceneRenderer::SceneRenderer(SDL_Renderer* renderer, FontFace face)
    : renderer_(renderer), text_(renderer, std::move(face)), fit_(letterbox()) {}

Letterbox SceneRenderer::letterbox() const {
    int w = 0;
    int h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    return Letterbox::fit(w, h);
}

void SceneRenderer::draw(const Scene& scene, const Node* pressed) {
    fit_ = letterbox();
    scene_ = &scene;
    pressed_ = pressed;
    SDL_RenderSetClipRect(renderer_, nullptr);
    clip_.reset();
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);

    CanvasBox canvas{{0.0f, 0.0f}, {Scene::kWidth / 2, Scene::kHeight / 2}, 0.0f};
    SDL_Rect canvasRect = pixelRect(fit_, canvas);
    clip_ = canvasRect;
    SDL_RenderSetClipRect(renderer_, &canvasRect);
    fillRect(canvas, -1, -1, 1, 1, kCanvasColour);
    drawNode(scene.root());
    SDL_RenderSetClipRect(renderer_, nullptr);
    text_.endFrame();
}

void SceneRenderer::drawNode(const Node& node) {
    if (!node.visible || node.pendingDestroy()) return;
    const Widget* widget = node.widget();
    if (auto* image = dynamic_cast<const Image*>(widget)) {
        drawImage(node, image->picture, times(image->color, node.tint));
    } else if (auto* button = dynamic_cast<const Button*>(widget)) {
        Color colour = times(button->color, node.tint);
        if (!button->interactable) colour = shade(colour, 0.6f);
        if (&node == pressed_) colour = shade(colour, 0.8f);
        drawImage(node, button->picture, colour);
    } else if (auto* label = dynamic_cast<const Label*>(widget)) {
        drawLabel(node, *label);
    } else if (auto* slider = dynamic_cast<const Slider*>(widget)) {
        drawSlider(node, *slider);
    } else if (auto* toggle = dynamic_cast<const Toggle*>(widget)) {
        drawToggle(node, *toggle);
    }

    std::optional<SDL_Rect> outerClip = clip_;
    bool clipping = dynamic_cast<const ScrollContent*>(widget) != nullptr;
    if (clipping) {
        SDL_Rect inner = pixelRect(fit_, canvasBox(node));
        SDL_Rect clipped{0, 0, 0, 0};
        if (clip_ && !SDL_IntersectRect(&*clip_, &inner, &clipped)) return;
        clip_ = clip_ ? clipped : inner;
        SDL_RenderSetClipRect(renderer_, &*clip_);
    }
    for (const auto& child : node.children())
        drawNode(*child);
    if (clipping) {
        clip_ = outerClip;
        SDL_RenderSetClipRect(renderer_, clip_ ? &*clip_ : nullptr);
    }
}

void SceneRenderer::drawImage(const Node& node, const std::string& picture, Color colour) {
    if (colour.a <= 0.0f) return;
    CanvasBox box = canvasBox(node);
    if (picture.empty()) {
        fillRect(box, -1, -1, 1, 1, colour);
    } else if (const Drawing* drawing = scene_ ? scene_->drawing(picture) : nullptr) {
        for (const Drawing::Shape& shape : drawing->shapes)
            fillPolygon(box, shape.points, times(shape.color, colour));
    } else if (picture.starts_with("portrait")) {
        drawPortrait(box, picture, colour, node.tint);
    } else {
        // A framed panel: a darker rim around the picture's colour.
        float radius = 0.18f * std::min(box.half.x, box.half.y);
        fillRoundedRect(box, radius, shade(colour, 0.7f));
        float rim = std::min({3.0f, box.half.x / 4, box.half.y / 4});
        CanvasBox inner = box;
        inner.half = {box.half.x - rim, box.half.y - rim};
        fillRoundedRect(inner, std::max(0.0f, radius - rim), colour);
    }
}

// The node's tint darkens the face as well as the frame, so a black tint leaves a dark shape.
void SceneRenderer::drawPortrait(const CanvasBox& box, const std::string& picture, Color colour, Color tint) {
    static constexpr Color kSkins[] = {{0.98f, 0.84f, 0.70f, 1},
                                       {0.90f, 0.72f, 0.56f, 1},
                                       {0.76f, 0.57f, 0.42f, 1},
                                       {0.64f, 0.80f, 0.62f, 1}};
    static constexpr Color kHair[] = {{0.15f, 0.12f, 0.10f, 1},
                                      {0.55f, 0.30f, 0.12f, 1},
                                      {0.85f, 0.85f, 0.88f, 1},
                                      {0.60f, 0.10f, 0.12f, 1}};
    std::uint32_t h = nameHash(picture);
    Color skin = kSkins[h % 4];
    Color hair = kHair[(h >> 2) % 4];
    float hue = static_cast<float>((h >> 4) % 360) / 60.0f;
    Color cloth{std::clamp(std::fabs(hue - 3.0f) - 1.0f, 0.2f, 0.9f),
                std::clamp(2.0f - std::fabs(hue - 2.0f), 0.2f, 0.9f),
                std::clamp(2.0f - std::fabs(hue - 4.0f), 0.2f, 0.9f), 1.0f};
    Color alpha{tint.r, tint.g, tint.b, colour.a};

    fillRoundedRect(box, 0.15f * std::min(box.half.x, box.half.y), colour);
    float m = std::min(box.half.x, box.half.y);
    float ux = m / box.half.x;
    float vy = m / box.half.y;
    std::vector<Vec2> shoulders;
    for (int i = 0; i <= 16; ++i) {
        float a = std::numbers::pi_v<float> * static_cast<float>(i) / 16.0f;
        shoulders.push_back({0.8f * ux * std::cos(a), -1.0f + 0.7f * vy * std::sin(a)});
    }
    fillPolygon(box, shoulders, times(cloth, alpha));
    if (picture.find("boss") != std::string::npos) {
        // Bosses wear horns.
        Color horn = times({0.55f, 0.12f, 0.10f, 1}, alpha);
        fillPolygon(box, {{-0.42f * ux, 0.55f * vy}, {-0.18f * ux, 0.70f * vy}, {-0.50f * ux, 0.98f * vy}},
                    horn);
        fillPolygon(box, {{0.42f * ux, 0.55f * vy}, {0.50f * ux, 0.98f * vy}, {0.18f * ux, 0.70f * vy}},
                    horn);
    }
    fillEllipse(box, 0, 0.27f * vy, 0.5f * ux, 0.5f * vy, times(hair, alpha));
    fillEllipse(box, 0, 0.17f * vy, 0.42f * ux, 0.45f * vy, times(skin, alpha));
    Color eye = times({0.1f, 0.1f, 0.12f, 1}, alpha);
    fillEllipse(box, -0.16f * ux, 0.22f * vy, 0.06f * ux, 0.08f * vy, eye);
    fillEllipse(box, 0.16f * ux, 0.22f * vy, 0.06f * ux, 0.08f * vy, eye);
    fillRect(box, -0.12f * ux, -0.01f * vy, 0.12f * ux, 0.03f * vy, times({0.6f, 0.25f, 0.25f, 1}, alpha));
}

void SceneRenderer::drawLabel(const Node& node, const Label& label) {
    Color colour = times(label.color, node.tint);
    if (label.text.empty() || colour.a <= 0.0f) return;
    CanvasBox box = canvasBox(node);
    Vec2 scale = node.canvasScale();
    float desired = fit_.pixels(label.fontSize * std::fabs(scale.y));
    int pixelSize = TextCache::renderSize(desired);
    if (pixelSize <= 0) return;
    // Text is rendered at a nearby size and drawn scaled to the size wanted.
    float ratio = desired / static_cast<float>(pixelSize);
    float boxWidth = fit_.pixels(2 * box.half.x);
    TextCache::Text text =
        text_.get(label.text, pixelSize, static_cast<int>(std::lround(boxWidth / ratio)), label.align);
    if (!text.texture) return;

    Vec2 centre = fit_.toPixels(box.centre);
    float w = static_cast<float>(text.width) * ratio;
    float h = static_cast<float>(text.height) * ratio;
    SDL_FRect dst{centre.x - w / 2, centre.y - h / 2, w, h};
    if (label.align == Align::Left) dst.x = centre.x - boxWidth / 2;
    if (label.align == Align::Right) dst.x = centre.x + boxWidth / 2 - w;
    SDL_Color c = toSdl(colour);
    SDL_SetTextureColorMod(text.texture, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(text.texture, c.a);
    SDL_FPoint pivot{centre.x - dst.x, centre.y - dst.y};
    SDL_RenderCopyExF(renderer_, text.texture, nullptr, &dst, -box.rotation, &pivot, SDL_FLIP_NONE);
}

void SceneRenderer::drawSlider(const Node& node, const Slider& slider) {
    CanvasBox box = canvasBox(node);
    fillRect(box, -1, -1, 1, 1, times(slider.back, node.tint));
    float span = slider.maxValue - slider.minValue;
    float t = span > 0.0f ? std::clamp((slider.value() - slider.minValue) / span, 0.0f, 1.0f) : 0.0f;
    if (t > 0.0f) fillRect(box, -1, -1, -1 + 2 * t, 1, times(slider.fill, node.tint));
}

void SceneRenderer::drawToggle(const Node& node, const Toggle& toggle) {
    // The check box is a square at the left end of the widget box; a caption is a child label.
    CanvasBox box = canvasBox(node);
    float side = std::min(box.half.x, box.half.y);
    float left = -1 + side / box.half.x;
    CanvasBox square = box;
    square.centre = box.at(left, 0);
    square.half = {side, side};
    fillRoundedRect(square, side * 0.2f, times({0.35f, 0.35f, 0.38f, 1}, node.tint));
    CanvasBox face = square;
    face.half = {side * 0.86f, side * 0.86f};
    fillRoundedRect(face, side * 0.15f, times({0.97f, 0.97f, 0.95f, 1}, node.tint));
    if (!toggle.isOn()) return;
    Color mark = times({0.20f, 0.65f, 0.25f, 1}, node.tint);
    fillPolygon(square, {{-0.62f, 0.05f}, {-0.42f, 0.25f}, {-0.15f, -0.10f}, {-0.15f, -0.52f}}, mark);
    fillPolygon(square, {{-0.15f, -0.52f}, {-0.15f, -0.10f}, {0.48f, 0.60f}, {0.66f, 0.40f}}, mark);
}

void SceneRenderer::fillRect(const CanvasBox& box, float u0, float v0, float u1, float v1, Color colour) {
    fillPolygon(box, {{u0, v0}, {u1, v0}, {u1, v1}, {u0, v1}}, colour);
}

void SceneRenderer::fillRoundedRect(const CanvasBox& box, float radius, Color colour) {
    if (radius <= 0.5f || box.half.x <= 0.0f || box.half.y <= 0.0f) {
        fillRect(box, -1, -1, 1, 1, colour);
        return;
    }
    radius = std::min({radius, box.half.x, box.half.y});
    float ru = radius / box.half.x;
    float rv = radius / box.half.y;
    constexpr int kSteps = 6;
    const Vec2 corners[] = {{1 - ru, 1 - rv}, {-1 + ru, 1 - rv}, {-1 + ru, -1 + rv}, {1 - ru, -1 + rv}};
    std::vector<Vec2> points;
    for (int c = 0; c < 4; ++c) {
        for (int i = 0; i <= kSteps; ++i) {
            float a =
                std::numbers::pi_v<float> / 2 * (static_cast<float>(c) + static_cast<float>(i) / kSteps);
            points.push_back({corners[c].x + ru * std::cos(a), corners[c].y + rv * std::sin(a)});
        }
    }
    fillPolygon(box, points, colour);
}

void SceneRenderer::fillEllipse(const CanvasBox& box, float cu, float cv, float ru, float rv, Color colour) {
    constexpr int kSteps = 28;
    std::vector<Vec2> points;
    for (int i = 0; i < kSteps; ++i) {
        float a = 2 * std::numbers::pi_v<float> * static_cast<float>(i) / kSteps;
        points.push_back({cu + ru * std::cos(a), cv + rv * std::sin(a)});
    }
    fillPolygon(box, points, colour);
}

void SceneRenderer::fillPolygon(const CanvasBox& box, const std::vector<Vec2>& unitPoints, Color colour) {
    if (unitPoints.size() < 3 || colour.a <= 0.0f) return;
    SDL_Color c = toSdl(colour);
    vertices_.clear();
    indices_.clear();
    for (Vec2 p : unitPoints) {
        Vec2 px = fit_.toPixels(box.at(p.x, p.y));
        vertices_.push_back({{px.x, px.y}, c, {0.0f, 0.0f}});
    }
    // A fan from the first point: every shape drawn here is convex.
    for (int i = 1; i + 1 < static_cast<int>(unitPoints.size()); ++i) {
        indices_.insert(indices_.end(), {0, i, i + 1});
    }
    SDL_RenderGeometry(renderer_, nullptr, vertices_.data(), static_cast<int>(vertices_.size()),
                       indices_.data(), static_cast<int>(indices_.size()));
}

}  // namespace platform::sdl
