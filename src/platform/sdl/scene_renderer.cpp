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
// Alpha is left alone, so a shaded colour is darker but no more transparent.
Color shade(Color c, float f) {
    return {c.r * f, c.g * f, c.b * f, c.a};
}

// The clamp keeps values outside 0..1 from wrapping round in the 8-bit result; 0.5 gives 127.5,
// which lround takes to 128.
Uint8 channel(float v) {
    return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}
SDL_Color toSdl(Color c) {
    return {channel(c.r), channel(c.g), channel(c.b), channel(c.a)};
}

// A sub-box of a box, from unit coordinates (-1..1 each way, y up).
CanvasBox subBox(const CanvasBox& box, float u0, float v0, float u1, float v1) {
    // The copy keeps the rotation, and at() places the new centre, so a part of a turned box turns
    // with it. For v from -1 to 0.5 on a half height of 40, the centre lies at v = -0.25 and the
    // new half height is 40 * 1.5 / 2 = 30.
    CanvasBox out = box;
    out.centre = box.at((u0 + u1) / 2, (v0 + v1) / 2);
    out.half = {box.half.x * (u1 - u0) / 2, box.half.y * (v1 - v0) / 2};
    return out;
}

// The corner radius of a panel on the canvas: the widget's own (scaled like its box), else a default:
// square for a panel that covers the whole canvas (a screen or a dimmed backdrop), 20 or less otherwise.
float cornerRadius(const CanvasBox& box, float localRadius, float localHalfY) {
    // A negative radius asks for the default. A box of half size 100 x 30 gets 0.18 * 30 = 5.4,
    // while one of 200 x 150 would get 27 and is held to 20.
    if (localRadius < 0.0f) {
        if (box.half.x * 2 >= Scene::kWidth && box.half.y * 2 >= Scene::kHeight) return 0.0f;
        return std::min(20.0f, 0.18f * std::min(box.half.x, box.half.y));
    }
    // The ratio of canvas to local half height is the scale of the node: a radius of 10 on a local
    // half height of 40 drawn at 60 becomes 15. A zero height keeps the radius unscaled instead of
    // dividing by zero.
    const float scale = localHalfY > 0.0f ? box.half.y / localHalfY : 1.0f;
    return localRadius * scale;
}

// Both are in canvas units, so they grow and shrink with the window.
constexpr float kShadowDepth = 8.0f;
constexpr float kButtonEdge = 4.0f;

// The smallest whole-pixel rectangle that covers the box: the near edges are rounded down and the
// far edges up, so a clip never cuts off a partly covered pixel. Canvas y points up and pixel y
// down, hence the plus for the top edge. Rotation is ignored.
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
    : renderer_(renderer), text_(renderer, std::move(face)), list_(renderer), fit_(letterbox()) {
    // SDL's software renderer draws into a surface of ours (the window's, or an offscreen one), which keeps
    // its pixels when shown; other renderers may swap or clear their buffers.
    SDL_RendererInfo info;
    keepsPixels_ =
        SDL_GetRendererInfo(renderer_, &info) == 0 && info.name && std::string(info.name) == "software";
    useLayer_ = !keepsPixels_ && SDL_RenderTargetSupported(renderer_);
}

bool SceneRenderer::prepareLayer(int width, int height) {
    if (!useLayer_) return false;
    if (layer_ && layerWidth_ == width && layerHeight_ == height) return true;
    if (layer_) SDL_DestroyTexture(layer_);
    layer_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width, height);
    layerWidth_ = width;
    layerHeight_ = height;
    list_.invalidate();
    if (!layer_) useLayer_ = false;
    return layer_ != nullptr;
}

SceneRenderer::~SceneRenderer() {
    if (layer_) SDL_DestroyTexture(layer_);
    for (auto& [key, scaled] : scaled_)
        SDL_DestroyTexture(scaled.texture);
    for (auto& [name, texture] : pictures_) {
        if (texture) SDL_DestroyTexture(texture);
    }
}

// Asks SDL for the current output size on each call and does not touch fit_; draw() stores the
// result for the frame.
Letterbox SceneRenderer::letterbox() const {
    int w = 0;
    int h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    return Letterbox::fit(w, h);
}

std::size_t SceneRenderer::draw(const Scene& scene, const Node* pressed) {
    scene.settle();
    fit_ = letterbox();
    scene_ = &scene;
    pressed_ = pressed;
    alpha_ = 1.0f;
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(renderer_, &width, &height);
    const bool layered = prepareLayer(width, height);
    if (layered) SDL_SetRenderTarget(renderer_, layer_);
    list_.begin(width, height);
    ++draws_;
    clip_.reset();
    list_.fill({0.0f, 0.0f, static_cast<float>(width), static_cast<float>(height)}, {0, 0, 0, 255});

    CanvasBox canvas{{0.0f, 0.0f}, {Scene::kWidth / 2, Scene::kHeight / 2}, 0.0f};
    clip_ = pixelRect(fit_, canvas);
    list_.setClip(clip_);
    fillRect(canvas, -1, -1, 1, 1, kCanvasColour);
    drawNode(scene.root());
    clip_.reset();
    list_.setClip(clip_);
    const std::size_t drawn = list_.finish(!keepsPixels_ && !layered);
    if (layered) {
        SDL_SetRenderTarget(renderer_, nullptr);
        if (drawn > 0) {
            SDL_SetTextureBlendMode(layer_, SDL_BLENDMODE_NONE);
            SDL_RenderCopy(renderer_, layer_, nullptr, nullptr);
        }
    }
    text_.endFrame();
    scene_ = nullptr;
    return drawn;
}

std::uint64_t SceneRenderer::idOf(SDL_Texture* texture) const {
    const auto it = ids_.find(texture);
    return it == ids_.end() ? 0 : it->second;
}

// Needs alpha_ to hold the product of the ancestors' alphas, which drawNode() guarantees while it
// draws the node's own widget.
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
        list_.setClip(clip_);
    }
    alpha_ = outerAlpha * node.tint.a;
    for (const auto& child : node.children())
        drawNode(*child);
    alpha_ = outerAlpha;
    if (clipping) {
        clip_ = outerClip;
        list_.setClip(clip_);
    }
}

// Tries the sources in order: a picture of the book, a plain panel when no picture is named, a
// drawing of the scene, and last a framed panel for a name that neither knows. The shadow goes
// first so that it lies underneath.
void SceneRenderer::drawPanel(const CanvasBox& box, const std::string& picture, Color colour, float radius,
                              bool shadow) {
    if (shadow) {
        // Layers growing outwards, each faint, read as one soft shadow 8 units deep.
        constexpr int kLayers = 4;
        for (int i = 1; i <= kLayers; ++i) {
            CanvasBox layer = box;
            const float grow = kShadowDepth * static_cast<float>(i) / kLayers;
            layer.centre = {box.centre.x, box.centre.y - kShadowDepth / 2};
            // The last layer has a grow of 8. With a half height of 50 it becomes 54 with its
            // centre 4 lower, so its top stays level with the box and its bottom reaches 8 below.
            // The first layer, with a grow of 2, reaches 2 below.
            layer.half = {box.half.x + grow - kShadowDepth / 2, box.half.y + grow - kShadowDepth / 2};
            fillRoundedRect(layer, radius + grow, {0, 0, 0, 0.3f * colour.a / kLayers});
        }
    }
    // False means only that the book has no such name, which lets the fallbacks below run.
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
    // A quarter of the half size caps the rim so that a small box keeps a visible face: with a
    // half size of 8 the rim is 2 and the inner half size 6.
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
                ids_.emplace(texture, DrawList::newTextureId());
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
        // Only the prefix is exchanged: "portrait3" looks for "silhouette3". A portrait without
        // such an entry falls through and is drawn with its black tint.
        const std::string silhouette = "silhouette" + picture.substr(std::string_view("portrait").size());
        if (scene_->pictures().has(silhouette)) {
            SDL_Texture* shape = pictureTexture(silhouette);
            if (!shape) return true;
            // White leaves the silhouette's own colours unchanged, while the alpha still carries
            // the fades.
            colour = {1, 1, 1, colour.a};
            return drawTexture(shape, box, colour);
        }
    }
    SDL_Texture* texture = pictureTexture(picture);
    // A name that is in the book but has no texture counts as handled, so the caller draws no
    // fallback panel.
    if (!texture) return true;
    return drawTexture(texture, box, colour);
}

// A picture shown at another size is scaled once into a texture of that size, so each frame copies pixels
// instead of resampling them: a large opaque picture at once; in the software renderer, where resampling a
// blended picture makes a temporary copy every time, any other from the second draw at that size, so a
// picture that grows smoothly does not make a texture every frame. Past a few dozen sizes, those unused
// longest give way (never one this draw uses).
SDL_Texture* SceneRenderer::scaledCopy(SDL_Texture* texture, int w, int h, bool opaque) {
    int tw = 0;
    int th = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &tw, &th);
    constexpr int kLarge = 256 * 256;
    if (w <= 0 || h <= 0 || (tw == w && th == h)) return texture;
    if (opaque ? tw * th < kLarge : !keepsPixels_) return texture;
    const ScaledKey key = std::make_tuple(texture, w, h);
    if (auto it = scaled_.find(key); it != scaled_.end()) {
        it->second.used = draws_;
        return it->second.texture;
    }
    if (!opaque && askedOnce_.insert(key).second) {
        constexpr std::size_t kRemembered = 4096;
        if (askedOnce_.size() > kRemembered) askedOnce_.clear();
        return texture;
    }
    constexpr std::size_t kKept = 96;
    if (scaled_.size() >= kKept) {
        auto oldest = std::min_element(scaled_.begin(), scaled_.end(), [](const auto& a, const auto& b) {
            return a.second.used < b.second.used;
        });
        if (oldest->second.used == draws_) return texture;
        ids_.erase(oldest->second.texture);
        SDL_DestroyTexture(oldest->second.texture);
        scaled_.erase(oldest);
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
    SDL_SetTextureBlendMode(target, opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    ids_.emplace(target, DrawList::newTextureId());
    scaled_.emplace(key, Scaled{target, draws_});
    return target;
}

// An opaque picture drawn at full alpha is copied, not blended: much cheaper in the software renderer.
bool SceneRenderer::drawTexture(SDL_Texture* texture, const CanvasBox& box, Color colour) {
    const bool copy = colour.a >= 1.0f && opaque_.contains(texture);
    const Vec2 centre = fit_.toPixels(box.centre);
    const float w = fit_.pixels(2 * box.half.x);
    const float h = fit_.pixels(2 * box.half.y);
    const SDL_FRect dst{centre.x - w / 2, centre.y - h / 2, w, h};
    if (box.rotation == 0.0f)
        texture =
            scaledCopy(texture, static_cast<int>(std::lround(w)), static_cast<int>(std::lround(h)), copy);
    list_.copy(texture, idOf(texture), toSdl(colour), copy ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND, dst,
               -box.rotation);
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
    const int wrap = static_cast<int>(std::lround(boxWidth / ratio));
    // A label that no fade touches is drawn from a copy rendered in its colour, a fading one from its white
    // copy, tinted (see TextCache::get).
    const bool steady = tintOf(node).a >= 1.0f;
    const auto drawnIn = [&](Color c, TextStyle style) {
        return steady ? text_.get(label.text, pixelSize, wrap, label.align, style, toSdl(c))
                      : text_.get(label.text, pixelSize, wrap, label.align, style);
    };
    const auto drawn = [&](Color c) { return drawnIn(c, {}); };
    const auto mod = [steady](Color c) { return steady ? SDL_Color{255, 255, 255, 255} : toSdl(c); };
    TextCache::Text text = drawn(colour);
    if (!text.texture) return;

    Vec2 centre = fit_.toPixels(box.centre);
    float w = static_cast<float>(text.width) * ratio;
    float h = static_cast<float>(text.height) * ratio;
    SDL_FRect dst{centre.x - w / 2, centre.y - h / 2, w, h};
    if (label.align == Align::Left) dst.x = centre.x - boxWidth / 2;
    if (label.align == Align::Right) dst.x = centre.x + boxWidth / 2 - w;
    SDL_FPoint pivot{centre.x - dst.x, centre.y - dst.y};
    if (label.outline.a > 0.0f) {
        // A ring about a tenth of the size wide, the glyphs' own outline rendered once and kept: it extends
        // the text by its width on every side.
        const int ring = std::max(1, static_cast<int>(std::lround(pixelSize * 0.09f)));
        const Color dark = times(label.outline, {1, 1, 1, colour.a});
        const TextCache::Text around = drawnIn(dark, TextStyle{ring});
        if (around.texture) {
            const float grow = static_cast<float>(ring) * ratio;
            SDL_FRect at{dst.x - grow, dst.y - grow, static_cast<float>(around.width) * ratio,
                         static_cast<float>(around.height) * ratio};
            SDL_FPoint turn{pivot.x + grow, pivot.y + grow};
            list_.copy(around.texture, around.id, mod(dark), SDL_BLENDMODE_BLEND, at, -box.rotation, &turn);
        }
    }
    if (label.shadow) {
        const float offset = std::max(1.0f, fit_.pixels(2.0f));
        SDL_FRect under{dst.x + offset, dst.y + offset, dst.w, dst.h};
        const Color dark{0, 0, 0, colour.a * 0.6f};
        const TextCache::Text shade = drawn(dark);
        list_.copy(shade.texture, shade.id, mod(dark), SDL_BLENDMODE_BLEND, under, -box.rotation, &pivot);
    }
    list_.copy(text.texture, text.id, mod(colour), SDL_BLENDMODE_BLEND, dst, -box.rotation, &pivot);
}

void SceneRenderer::drawSlider(const Node& node, const Slider& slider) {
    const CanvasBox box = canvasBox(node);
    const float radius = box.half.y;
    fillRoundedRect(box, radius, times(slider.back, tintOf(node)));
    float span = slider.maxValue - slider.minValue;
    // An empty or reversed range counts as 0 and draws no fill, which also avoids a division by
    // zero.
    float t = span > 0.0f ? std::clamp((slider.value() - slider.minValue) / span, 0.0f, 1.0f) : 0.0f;
    if (t <= 0.0f) return;
    // The unit width is 2, hence 2 * t: a value of 2.5 in 0..10 gives t = 0.25 and a fill from -1
    // to -0.5, a quarter of the bar.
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
    // Puts the square's centre one half side in from the left end: for half sizes 100 x 20 it is
    // -1 + 0.2 = -0.8, so the square covers -100 to -60.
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
    // The tick as a whole is not convex, so it is drawn as two convex quads that share the edge at
    // u = -0.15.
    fillPolygon(square, {{-0.62f, 0.05f}, {-0.42f, 0.25f}, {-0.15f, -0.10f}, {-0.15f, -0.52f}}, mark);
    fillPolygon(square, {{-0.15f, -0.52f}, {-0.15f, -0.10f}, {0.48f, 0.60f}, {0.66f, 0.40f}}, mark);
}

void SceneRenderer::drawPolyline(const Node& node, const Polyline& line) {
    const Color colour = times(line.color, tintOf(node));
    if (line.points.size() < 2 || colour.a <= 0.0f) return;
    const SDL_Color c = toSdl(colour);
    const Vec2 origin = node.canvasPosition();
    // Half the line width in pixels, since the quads are built after the points have been turned
    // into pixels.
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
            // Repeated points have no direction, and dividing by their length would give NaN
            // vertices, so they add no quad.
            if (len > 0.0f) {
                // The normal of the segment, scaled to half the width: from (0, 0) to (30, 40)
                // with half = 2 the length is 50 and the offset is (-1.6, 1.2).
                const float nx = -dy / len * half;
                const float ny = dx / len * half;
                // All segments share one batch, so the indices of each quad start at the vertices
                // already gathered.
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
    list_.geometry(vertices_, indices_);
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
    list_.fill(rect, toSdl(colour));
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

// Turned: one polygon. Upright: one run of whole pixels per row, inset along the corners' arcs (none
// overlaps another, so a translucent colour blends once and no seam opens at any scale, and rectangles are
// far cheaper than triangles to fill).
void SceneRenderer::fillRoundedRect(const CanvasBox& box, float radius, Color colour) {
    if (radius <= 0.5f || box.half.x <= 0.0f || box.half.y <= 0.0f) {
        fillRect(box, -1, -1, 1, 1, colour);
        return;
    }
    if (colour.a <= 0.0f) return;
    if (box.rotation != 0.0f) {
        fillPolygon(box, roundedOutline(box, radius), colour);
        return;
    }
    fillRoundedRows(box, radius, -1.0f, colour);
}

void SceneRenderer::fillRoundedRows(const CanvasBox& box, float radius, float fromV, Color colour) {
    radius = std::min({radius, box.half.x, box.half.y});
    const Vec2 topLeft = fit_.toPixels({box.centre.x - box.half.x, box.centre.y + box.half.y});
    const Vec2 bottomRight = fit_.toPixels({box.centre.x + box.half.x, box.centre.y - box.half.y});
    const float r = fit_.pixels(radius);
    const int top = static_cast<int>(std::lround(topLeft.y));
    const int bottom = static_cast<int>(std::lround(fit_.toPixels(box.at(0, fromV)).y));
    rows_.clear();
    for (int y = top; y < bottom; ++y) {
        const float centre = static_cast<float>(y) + 0.5f;
        const float into = std::max(topLeft.y + r - centre, centre - (bottomRight.y - r));
        const float inset = into > 0.0f ? r - std::sqrt(std::max(0.0f, r * r - into * into)) : 0.0f;
        const int left = static_cast<int>(std::lround(topLeft.x + inset));
        const int right = static_cast<int>(std::lround(bottomRight.x - inset));
        if (right <= left) continue;
        if (!rows_.empty() && rows_.back().x == left && rows_.back().w == right - left &&
            rows_.back().y + rows_.back().h == y) {
            ++rows_.back().h;
        } else {
            rows_.push_back({left, y, right - left, 1});
        }
    }
    list_.fills(rows_, toSdl(colour));
}

void SceneRenderer::fillRoundedTop(const CanvasBox& box, float radius, float fromV, Color colour) {
    if (box.half.x <= 0.0f || box.half.y <= 0.0f || colour.a <= 0.0f) return;
    if (box.rotation == 0.0f) {
        fillRoundedRows(box, std::max(radius, 0.0f), fromV, colour);
        return;
    }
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
        // n points give n - 2 triangles; four points give (0, 1, 2) and (0, 2, 3).
        indices_.insert(indices_.end(), {0, i, i + 1});
    }
    flushGeometry();
}

}  // namespace platform::sdl
