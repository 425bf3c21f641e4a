#include "platform/sdl/scene_renderer.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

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

// A sub-box of a box, from unit coordinates (-1..1 each way, y up).
CanvasBox subBox(const CanvasBox& box, float u0, float v0, float u1, float v1) {
    CanvasBox out = box;
    out.centre = box.at((u0 + u1) / 2, (v0 + v1) / 2);
    out.half = {box.half.x * (u1 - u0) / 2, box.half.y * (v1 - v0) / 2};
    return out;
}

// The corner radius of a panel on the canvas: the widget's own (scaled like its box), else a default:
// square for a panel that covers the whole canvas (a screen or a dimmed backdrop), 20 or less otherwise.
float cornerRadius(const CanvasBox& box, float localRadius, float localHalfY) {
    if (localRadius < 0.0f) {
        if (box.half.x * 2 >= Scene::kWidth && box.half.y * 2 >= Scene::kHeight) return 0.0f;
        return std::min(20.0f, 0.18f * std::min(box.half.x, box.half.y));
    }
    const float scale = localHalfY > 0.0f ? box.half.y / localHalfY : 1.0f;
    return localRadius * scale;
}

constexpr float kShadowDepth = 8.0f;
constexpr float kButtonEdge = 4.0f;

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

SceneRenderer::~SceneRenderer() {
    for (auto& [key, texture] : scaled_)
        SDL_DestroyTexture(texture);
    for (auto& [name, texture] : pictures_) {
        if (texture) SDL_DestroyTexture(texture);
    }
}

Letterbox SceneRenderer::letterbox() const {
    int w = 0;
    int h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    return Letterbox::fit(w, h);
}

void SceneRenderer::draw(const Scene& scene, const Node* pressed) {
    scene.settle();
    fit_ = letterbox();
    scene_ = &scene;
    pressed_ = pressed;
    alpha_ = 1.0f;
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
    scene_ = nullptr;
}

Color SceneRenderer::tintOf(const Node& node) const {
    Color tint = node.tint;
    tint.a *= alpha_;
    return tint;
}

void SceneRenderer::drawNode(const Node& node) {
    if (!node.visible || node.pendingDestroy()) return;
    // A node's alpha fades its whole subtree; its colour tints only itself.
    const float outerAlpha = alpha_;
    const Widget* widget = node.widget();
    if (auto* image = dynamic_cast<const Image*>(widget)) {
        const Color colour = times(image->color, tintOf(node));
        if (colour.a > 0.0f) {
            const CanvasBox box = canvasBox(node);
            drawPanel(box, image->picture, colour, cornerRadius(box, image->radius, image->size.y / 2),
                      image->shadow);
        }
    } else if (auto* button = dynamic_cast<const Button*>(widget)) {
        drawButton(node, *button);
    } else if (auto* label = dynamic_cast<const Label*>(widget)) {
        drawLabel(node, *label);
    } else if (auto* slider = dynamic_cast<const Slider*>(widget)) {
        drawSlider(node, *slider);
    } else if (auto* toggle = dynamic_cast<const Toggle*>(widget)) {
        drawToggle(node, *toggle);
    } else if (auto* line = dynamic_cast<const Polyline*>(widget)) {
        drawPolyline(node, *line);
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
    alpha_ = outerAlpha * node.tint.a;
    for (const auto& child : node.children())
        drawNode(*child);
    alpha_ = outerAlpha;
    if (clipping) {
        clip_ = outerClip;
        SDL_RenderSetClipRect(renderer_, clip_ ? &*clip_ : nullptr);
    }
}

void SceneRenderer::drawPanel(const CanvasBox& box, const std::string& picture, Color colour, float radius,
                              bool shadow) {
    if (shadow) {
        // Layers growing outwards, each faint, read as one soft shadow 8 units deep.
        constexpr int kLayers = 4;
        for (int i = 1; i <= kLayers; ++i) {
            CanvasBox layer = box;
            const float grow = kShadowDepth * static_cast<float>(i) / kLayers;
            layer.centre = {box.centre.x, box.centre.y - kShadowDepth / 2};
            layer.half = {box.half.x + grow - kShadowDepth / 2, box.half.y + grow - kShadowDepth / 2};
            // Each faint layer as rectangles and fans, edge to edge: a polygon this large is slow to blend
            // in the software renderer, and a pixel's rounding shows nowhere in a shadow this faint.
            if (box.rotation == 0.0f) {
                fillRoundedParts(layer, radius + grow, {0, 0, 0, 0.3f * colour.a / kLayers}, 0.0f);
            } else {
                fillRoundedRect(layer, radius + grow, {0, 0, 0, 0.3f * colour.a / kLayers});
            }
        }
    }
    if (!picture.empty() && drawPicture(box, picture, colour)) return;
    if (picture.empty()) {
        fillRoundedRect(box, radius, colour);
        return;
    }
    if (const Drawing* drawing = scene_ ? scene_->drawing(picture) : nullptr) {
        for (const Drawing::Shape& shape : drawing->shapes)
            fillPolygon(box, shape.points, times(shape.color, colour));
        return;
    }
    // A framed panel: a darker rim around the picture's colour.
    fillRoundedRect(box, radius, shade(colour, 0.7f));
    float rim = std::min({3.0f, box.half.x / 4, box.half.y / 4});
    CanvasBox inner = box;
    inner.half = {box.half.x - rim, box.half.y - rim};
    fillRoundedRect(inner, std::max(0.0f, radius - rim), colour);
}

void SceneRenderer::drawButton(const Node& node, const Button& button) {
    Color colour = times(button.color, tintOf(node));
    if (!button.interactable) colour.a *= 0.4f;
    if (colour.a <= 0.0f) return;
    const CanvasBox box = canvasBox(node);
    const float radius = cornerRadius(box, button.radius, button.size.y / 2);
    const Drawing* drawing = !button.picture.empty() && scene_ ? scene_->drawing(button.picture) : nullptr;
    if (drawing || (!button.picture.empty() && scene_ && scene_->pictures().has(button.picture))) {
        // A painted or drawn button carries its own colours: only the node's tint and the fades apply.
        Color face = tintOf(node);
        face.a *= button.color.a * (button.interactable ? 1.0f : 0.4f);
        if (&node == pressed_) face = shade(face, 0.8f);
        if (!drawing) {
            drawPicture(box, button.picture, face);
            return;
        }
        for (const Drawing::Shape& shape : drawing->shapes)
            fillPolygon(box, shape.points, times(shape.color, face));
        return;
    }
    const float edge = box.half.y > 0.0f ? std::min(kButtonEdge / box.half.y, 0.5f) : 0.0f;
    if (&node == pressed_ && button.interactable) {
        // Pressed: the face sinks onto the edge, slightly darker.
        fillRoundedRect(subBox(box, -1, -1, 1, 1 - edge), radius, shade(colour, 0.9f));
        return;
    }
    fillRoundedRect(box, radius, shade(colour, 0.72f));
    const CanvasBox face = subBox(box, -1, -1 + edge, 1, 1);
    fillRoundedRect(face, radius, colour);
    // A faint highlight on the top of the face, inside its outline, clear of the caption in the middle.
    fillRoundedTop(face, radius, 0.55f, {1, 1, 1, 0.10f * colour.a});
}

SDL_Texture* SceneRenderer::pictureTexture(const std::string& name) {
    if (auto it = pictures_.find(name); it != pictures_.end()) return it->second;
    SDL_Texture* texture = nullptr;
    if (const Picture* picture = scene_ ? scene_->pictures().get(name) : nullptr) {
        if (picture->width > 0 && picture->height > 0 &&
            picture->pixels.size() == static_cast<std::size_t>(picture->width) * picture->height) {
            texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC,
                                        picture->width, picture->height);
            if (texture) {
                SDL_UpdateTexture(texture, nullptr, picture->pixels.data(), picture->width * 4);
                SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
                const bool opaque = std::all_of(picture->pixels.begin(), picture->pixels.end(),
                                                [](std::uint32_t p) { return (p >> 24) == 0xFF; });
                if (opaque) opaque_.insert(texture);
            }
        }
    }
    pictures_.emplace(name, texture);
    return texture;
}

// A picture tinted black stands for something not yet open: a portrait becomes its silhouette (a dark
// shape on its own background) when the book has one, any other picture is drawn darkened, not blacked out.
bool SceneRenderer::drawPicture(const CanvasBox& box, const std::string& picture, Color colour) {
    if (!scene_ || !scene_->pictures().has(picture)) return false;
    constexpr float kDark = 0.05f;
    const bool black = colour.r < kDark && colour.g < kDark && colour.b < kDark;
    if (black && !picture.starts_with("portrait")) colour = {0.3f, 0.3f, 0.34f, colour.a};
    if (black && picture.starts_with("portrait")) {
        const std::string silhouette = "silhouette" + picture.substr(std::string_view("portrait").size());
        if (scene_->pictures().has(silhouette)) {
            SDL_Texture* shape = pictureTexture(silhouette);
            if (!shape) return true;
            colour = {1, 1, 1, colour.a};
            return drawTexture(shape, box, colour);
        }
    }
    SDL_Texture* texture = pictureTexture(picture);
    if (!texture) return true;
    return drawTexture(texture, box, colour);
}

// A large opaque picture shown at another size is scaled once into a texture of that size, so each frame
// copies pixels instead of resampling them; a few sizes are kept (a resized window makes new ones).
SDL_Texture* SceneRenderer::scaledCopy(SDL_Texture* texture, int w, int h) {
    int tw = 0;
    int th = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &tw, &th);
    constexpr int kLarge = 256 * 256;
    if (w <= 0 || h <= 0 || (tw == w && th == h) || tw * th < kLarge) return texture;
    const auto key = std::make_tuple(texture, w, h);
    if (auto it = scaled_.find(key); it != scaled_.end()) return it->second;
    constexpr std::size_t kKept = 8;
    if (scaled_.size() >= kKept) {
        for (auto& [k, t] : scaled_)
            SDL_DestroyTexture(t);
        scaled_.clear();
    }
    SDL_Texture* target =
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
    if (!target) return texture;
    SDL_Texture* previous = SDL_GetRenderTarget(renderer_);
    SDL_Rect clip;
    const bool clipped = SDL_RenderIsClipEnabled(renderer_);
    SDL_RenderGetClipRect(renderer_, &clip);
    SDL_SetRenderTarget(renderer_, target);
    SDL_SetTextureColorMod(texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(texture, 255);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
    SDL_RenderCopy(renderer_, texture, nullptr, nullptr);
    SDL_SetRenderTarget(renderer_, previous);
    SDL_RenderSetClipRect(renderer_, clipped ? &clip : nullptr);
    SDL_SetTextureBlendMode(target, SDL_BLENDMODE_NONE);
    scaled_.emplace(key, target);
    return target;
}

// An opaque picture drawn at full alpha is copied, not blended: much cheaper in the software renderer.
bool SceneRenderer::drawTexture(SDL_Texture* texture, const CanvasBox& box, Color colour) {
    const bool copy = colour.a >= 1.0f && opaque_.contains(texture);
    SDL_SetTextureBlendMode(texture, copy ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    const Vec2 centre = fit_.toPixels(box.centre);
    const float w = fit_.pixels(2 * box.half.x);
    const float h = fit_.pixels(2 * box.half.y);
    const SDL_FRect dst{centre.x - w / 2, centre.y - h / 2, w, h};
    if (copy && box.rotation == 0.0f)
        texture = scaledCopy(texture, static_cast<int>(std::lround(w)), static_cast<int>(std::lround(h)));
    const SDL_Color c = toSdl(colour);
    SDL_SetTextureColorMod(texture, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(texture, c.a);
    if (box.rotation == 0.0f) {
        SDL_RenderCopyF(renderer_, texture, nullptr, &dst);
    } else {
        SDL_RenderCopyExF(renderer_, texture, nullptr, &dst, -box.rotation, nullptr, SDL_FLIP_NONE);
    }
    return true;
}

void SceneRenderer::drawLabel(const Node& node, const Label& label) {
    Color colour = times(label.color, tintOf(node));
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
    SDL_FPoint pivot{centre.x - dst.x, centre.y - dst.y};
    const auto copy = [&](const SDL_FRect& at) {
        if (box.rotation == 0.0f) {
            SDL_RenderCopyF(renderer_, text.texture, nullptr, &at);
        } else {
            SDL_RenderCopyExF(renderer_, text.texture, nullptr, &at, -box.rotation, &pivot, SDL_FLIP_NONE);
        }
    };
    if (label.outline.a > 0.0f) {
        // Eight copies around the text, each at full strength, make a ring about a tenth of the size wide.
        const SDL_Color ring = toSdl(times(label.outline, {1, 1, 1, colour.a}));
        SDL_SetTextureColorMod(text.texture, ring.r, ring.g, ring.b);
        SDL_SetTextureAlphaMod(text.texture, ring.a);
        const float r = std::max(1.0f, desired * 0.09f);
        for (const auto& [ux, uy] : {std::pair{1.0f, 0.0f},
                                     {0.7f, 0.7f},
                                     {0.0f, 1.0f},
                                     {-0.7f, 0.7f},
                                     {-1.0f, 0.0f},
                                     {-0.7f, -0.7f},
                                     {0.0f, -1.0f},
                                     {0.7f, -0.7f}}) {
            copy({dst.x + ux * r, dst.y + uy * r, dst.w, dst.h});
        }
    }
    if (label.shadow) {
        const float offset = std::max(1.0f, fit_.pixels(2.0f));
        SDL_FRect under{dst.x + offset, dst.y + offset, dst.w, dst.h};
        SDL_SetTextureColorMod(text.texture, 0, 0, 0);
        SDL_SetTextureAlphaMod(text.texture, toSdl({0, 0, 0, colour.a * 0.6f}).a);
        copy(under);
    }
    SDL_Color c = toSdl(colour);
    SDL_SetTextureColorMod(text.texture, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(text.texture, c.a);
    copy(dst);
}

void SceneRenderer::drawSlider(const Node& node, const Slider& slider) {
    const CanvasBox box = canvasBox(node);
    const float radius = box.half.y;
    fillRoundedRect(box, radius, times(slider.back, tintOf(node)));
    float span = slider.maxValue - slider.minValue;
    float t = span > 0.0f ? std::clamp((slider.value() - slider.minValue) / span, 0.0f, 1.0f) : 0.0f;
    if (t <= 0.0f) return;
    const CanvasBox fill = subBox(box, -1, -1, -1 + 2 * t, 1);
    fillRoundedRect(fill, std::min(radius, fill.half.x), times(slider.fill, tintOf(node)));
    // A lighter band along the top of the fill.
    fillRoundedRect(subBox(fill, -1, 0.1f, 1, 0.8f), std::min(radius, fill.half.x) * 0.5f,
                    {1, 1, 1, 0.18f * tintOf(node).a});
}

void SceneRenderer::drawToggle(const Node& node, const Toggle& toggle) {
    // The check box is a square at the left end of the widget box; a caption is a child label.
    CanvasBox box = canvasBox(node);
    float side = std::min(box.half.x, box.half.y);
    float left = -1 + side / box.half.x;
    CanvasBox square = box;
    square.centre = box.at(left, 0);
    square.half = {side, side};
    fillRoundedRect(square, side * 0.2f, times({0.35f, 0.35f, 0.38f, 1}, tintOf(node)));
    CanvasBox face = square;
    face.half = {side * 0.86f, side * 0.86f};
    fillRoundedRect(face, side * 0.15f, times({0.97f, 0.97f, 0.95f, 1}, tintOf(node)));
    if (!toggle.isOn()) return;
    Color mark = times({0.20f, 0.65f, 0.25f, 1}, tintOf(node));
    fillPolygon(square, {{-0.62f, 0.05f}, {-0.42f, 0.25f}, {-0.15f, -0.10f}, {-0.15f, -0.52f}}, mark);
    fillPolygon(square, {{-0.15f, -0.52f}, {-0.15f, -0.10f}, {0.48f, 0.60f}, {0.66f, 0.40f}}, mark);
}

void SceneRenderer::drawPolyline(const Node& node, const Polyline& line) {
    const Color colour = times(line.color, tintOf(node));
    if (line.points.size() < 2 || colour.a <= 0.0f) return;
    const SDL_Color c = toSdl(colour);
    const Vec2 origin = node.canvasPosition();
    const float half = fit_.pixels(line.width * std::fabs(node.canvasScale().y)) / 2;
    vertices_.clear();
    indices_.clear();
    Vec2 previous{};
    for (std::size_t i = 0; i < line.points.size(); ++i) {
        const Vec2 d = toCanvasDirection(node, line.points[i]);
        const Vec2 p = fit_.toPixels({origin.x + d.x, origin.y + d.y});
        if (i > 0) {
            // One quad per segment; the joints overlap, which a thin plot line hides.
            const float dx = p.x - previous.x;
            const float dy = p.y - previous.y;
            const float len = std::hypot(dx, dy);
            if (len > 0.0f) {
                const float nx = -dy / len * half;
                const float ny = dx / len * half;
                const int base = static_cast<int>(vertices_.size());
                for (Vec2 q : {Vec2{previous.x + nx, previous.y + ny}, Vec2{p.x + nx, p.y + ny},
                               Vec2{p.x - nx, p.y - ny}, Vec2{previous.x - nx, previous.y - ny}}) {
                    vertices_.push_back({{q.x, q.y}, c, {0.0f, 0.0f}});
                }
                indices_.insert(indices_.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
            }
        }
        previous = p;
    }
    flushGeometry();
}

void SceneRenderer::flushGeometry() {
    if (!indices_.empty()) {
        SDL_RenderGeometry(renderer_, nullptr, vertices_.data(), static_cast<int>(vertices_.size()),
                           indices_.data(), static_cast<int>(indices_.size()));
    }
    vertices_.clear();
    indices_.clear();
}

// An upright rectangle is one fill of the target (opaque: a plain copy, no blending), far cheaper in
// the software renderer than triangles; a turned one goes through the polygon path.
void SceneRenderer::fillRect(const CanvasBox& box, float u0, float v0, float u1, float v1, Color colour) {
    if (colour.a <= 0.0f) return;
    if (box.rotation != 0.0f) {
        fillPolygon(box, {{u0, v0}, {u1, v0}, {u1, v1}, {u0, v1}}, colour);
        return;
    }
    const Vec2 a = fit_.toPixels(box.at(u0, v1));
    const Vec2 b = fit_.toPixels(box.at(u1, v0));
    const SDL_FRect rect{std::min(a.x, b.x), std::min(a.y, b.y), std::fabs(b.x - a.x), std::fabs(b.y - a.y)};
    if (rect.w <= 0.0f || rect.h <= 0.0f) return;
    const SDL_Color c = toSdl(colour);
    SDL_SetRenderDrawBlendMode(renderer_, c.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
    SDL_RenderFillRectF(renderer_, &rect);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

std::vector<Vec2> SceneRenderer::roundedOutline(const CanvasBox& box, float radius) const {
    radius = std::min({radius, box.half.x, box.half.y});
    const float ru = radius / box.half.x;
    const float rv = radius / box.half.y;
    // About one point every 3 pixels of arc, so a large corner stays round.
    const int steps = std::clamp(static_cast<int>(fit_.pixels(radius) / 3.0f), 4, 32);
    const Vec2 corners[] = {{1 - ru, 1 - rv}, {-1 + ru, 1 - rv}, {-1 + ru, -1 + rv}, {1 - ru, -1 + rv}};
    std::vector<Vec2> points;
    points.reserve(static_cast<std::size_t>(4 * (steps + 1)));
    for (int c = 0; c < 4; ++c) {
        for (int i = 0; i <= steps; ++i) {
            const float a =
                std::numbers::pi_v<float> / 2 * (static_cast<float>(c) + static_cast<float>(i) / steps);
            points.push_back({corners[c].x + ru * std::cos(a), corners[c].y + rv * std::sin(a)});
        }
    }
    return points;
}

// A translucent colour is one convex shape, so nothing inside it is drawn twice or left out: no seam at
// any scale. An opaque upright one is cheaper as three rectangles and four corner fans (the software
// renderer fills rectangles far faster than triangles), each reaching a pixel into its neighbours so no
// gap opens between them; drawing a pixel twice in one opaque colour leaves no mark.
void SceneRenderer::fillRoundedRect(const CanvasBox& box, float radius, Color colour) {
    if (radius <= 0.5f || box.half.x <= 0.0f || box.half.y <= 0.0f) {
        fillRect(box, -1, -1, 1, 1, colour);
        return;
    }
    if (colour.a < 1.0f || box.rotation != 0.0f) {
        fillPolygon(box, roundedOutline(box, radius), colour);
        return;
    }
    fillRoundedParts(box, radius, colour, 1.0f);
}

void SceneRenderer::fillRoundedParts(const CanvasBox& box, float radius, Color colour, float overlap) {
    radius = std::min({radius, box.half.x, box.half.y});
    const float ru = radius / box.half.x;
    const float rv = radius / box.half.y;
    const float pu = overlap / std::max(1.0f, fit_.pixels(box.half.x));
    const float pv = overlap / std::max(1.0f, fit_.pixels(box.half.y));
    fillRect(box, -1 + ru - pu, -1, 1 - ru + pu, 1, colour);
    fillRect(box, -1, -1 + rv - pv, -1 + ru + pu, 1 - rv + pv, colour);
    fillRect(box, 1 - ru - pu, -1 + rv - pv, 1, 1 - rv + pv, colour);
    const std::vector<Vec2> outline = roundedOutline(box, radius);
    const std::size_t perCorner = outline.size() / 4;
    const Vec2 corners[] = {{1 - ru, 1 - rv}, {-1 + ru, 1 - rv}, {-1 + ru, -1 + rv}, {1 - ru, -1 + rv}};
    const SDL_Color sc = toSdl(colour);
    vertices_.clear();
    indices_.clear();
    for (std::size_t c = 0; c < 4; ++c) {
        const int centre = static_cast<int>(vertices_.size());
        const Vec2 pc = fit_.toPixels(box.at(corners[c].x, corners[c].y));
        vertices_.push_back({{pc.x, pc.y}, sc, {0.0f, 0.0f}});
        for (std::size_t i = 0; i < perCorner; ++i) {
            const Vec2 u = outline[c * perCorner + i];
            const Vec2 px = fit_.toPixels(box.at(u.x, u.y));
            vertices_.push_back({{px.x, px.y}, sc, {0.0f, 0.0f}});
            if (i > 0) {
                const int at = centre + static_cast<int>(i);
                indices_.insert(indices_.end(), {centre, at, at + 1});
            }
        }
    }
    flushGeometry();
}

void SceneRenderer::fillRoundedTop(const CanvasBox& box, float radius, float fromV, Color colour) {
    if (box.half.x <= 0.0f || box.half.y <= 0.0f || colour.a <= 0.0f) return;
    std::vector<Vec2> outline =
        radius <= 0.5f ? std::vector<Vec2>{{1, 1}, {-1, 1}, {-1, -1}, {1, -1}} : roundedOutline(box, radius);
    // The convex outline cut by the line v = fromV, keeping what lies above.
    std::vector<Vec2> kept;
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const Vec2 a = outline[i];
        const Vec2 b = outline[(i + 1) % outline.size()];
        if (a.y >= fromV) kept.push_back(a);
        if ((a.y >= fromV) != (b.y >= fromV)) {
            const float t = (fromV - a.y) / (b.y - a.y);
            kept.push_back({a.x + t * (b.x - a.x), fromV});
        }
    }
    fillPolygon(box, kept, colour);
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
    flushGeometry();
}

}  // namespace platform::sdl
