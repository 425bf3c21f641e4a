#include "platform/sdl/sdl_window.h"

#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>

#include "platform/sdl/scene_signature.h"

namespace platform::sdl {

namespace {

// Appends SDL's last error to `what`, so call it before another SDL call can replace that error.
[[noreturn]] void fail(const std::string& what) {
    throw std::runtime_error(what + SDL_GetError());
}

// The default window, shrunk to fit a small screen while keeping the portrait shape.
void windowSize(int& width, int& height) {
    width = SdlWindow::kDefaultWidth;
    height = SdlWindow::kDefaultHeight;
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0 || usable.h <= 0) return;
    int room = usable.h - 40;
    // A usable height of 800 leaves 760, and 760 * 540 / 960 gives a width of 427. With 160 or
    // less the default size stays.
    if (room < height && room > 160) {
        height = room;
        width = room * SdlWindow::kDefaultWidth / SdlWindow::kDefaultHeight;
    }
}

// Whether the renderer draws through an OpenGL that runs on the processor (llvmpipe, softpipe, a
// "Software Rasterizer"): machines without a graphics driver, virtual machines, a virtual X server.
bool softwareGl(SDL_Renderer* renderer) {
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer, &info) != 0 || !info.name) return false;
    const std::string name = info.name;
    // The prefix also matches SDL's OpenGL ES renderers.
    if (!name.starts_with("opengl")) return false;
    using GetString = const unsigned char* (*)(unsigned int);
    // glGetString needs a current context, so this check runs straight after the renderer is
    // created. Looking the function up at run time avoids linking to OpenGL.
    auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    if (!getString) return false;
    constexpr unsigned int kGlRenderer = 0x1F01;
    const unsigned char* text = getString(kGlRenderer);
    if (!text) return false;
    const std::string gl = reinterpret_cast<const char*>(text);
    return gl.find("llvmpipe") != std::string::npos || gl.find("softpipe") != std::string::npos ||
           gl.find("Software Rasterizer") != std::string::npos;
}

}  // namespace

std::unique_ptr<SdlWindow> SdlWindow::openWindow(const FontFace& font) {
    // Touches arrive as finger events only, so a tap is never handled twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    // The phone's Back key closes the game's top window rather than the game.
    SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
#ifndef __EMSCRIPTEN__
    // Probing for a desktop that is not there only adds noise from the display libraries (a page always has
    // its canvas).
    if (!SDL_getenv("SDL_VIDEODRIVER") && !SDL_getenv("DISPLAY") && !SDL_getenv("WAYLAND_DISPLAY")) {
        throw std::runtime_error("no display found; neither DISPLAY nor WAYLAND_DISPLAY is set");
    }
#endif
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) fail("");
    // Without a display SDL falls back to drivers that show nothing: a window there could never be closed.
    std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    if (driver == "offscreen" || driver == "dummy") {
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        throw std::runtime_error("no display found; SDL offers only its " + driver + " video driver");
    }
    std::unique_ptr<SdlWindow> w(new SdlWindow());
    int width = 0;
    int height = 0;
    windowSize(width, height);
    w->window_ = SDL_CreateWindow("对决之路", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                  SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!w->window_) fail("");
    SDL_SetWindowMinimumSize(w->window_, 180, 320);
    w->renderer_ = SDL_CreateRenderer(w->window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (w->renderer_ && softwareGl(w->renderer_)) {
        // OpenGL emulated on the processor costs several times what SDL's own software renderer does,
        // which then also shows its frames without going through that OpenGL.
        SDL_DestroyRenderer(w->renderer_);
        w->renderer_ = nullptr;
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    }
    if (!w->renderer_) w->renderer_ = SDL_CreateRenderer(w->window_, -1, SDL_RENDERER_SOFTWARE);
    if (!w->renderer_) fail("");
    w->startFonts(font);
    return w;
}

std::unique_ptr<SdlWindow> SdlWindow::openOffscreen(const FontFace& font) {
    // The final 1 replaces a driver already named in the environment. SDL reads the variable
    // during SDL_Init, so it is set first.
    SDL_setenv("SDL_VIDEODRIVER", "offscreen", 1);
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        SDL_setenv("SDL_VIDEODRIVER", "dummy", 1);
        if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) fail("");
    }
    std::unique_ptr<SdlWindow> w(new SdlWindow());
    w->target_ = SDL_CreateRGBSurfaceWithFormat(
        0, static_cast<int>(Scene::kWidth), static_cast<int>(Scene::kHeight), 32, SDL_PIXELFORMAT_ARGB8888);
    if (!w->target_) fail("");
    // This renderer draws straight into target_, so the surface must outlive it.
    w->renderer_ = SDL_CreateSoftwareRenderer(w->target_);
    if (!w->renderer_) fail("");
    w->startFonts(font);
    return w;
}

void SdlWindow::startFonts(const FontFace& font) {
    if (TTF_Init() != 0) throw std::runtime_error(std::string("cannot start SDL_ttf: ") + TTF_GetError());
    // Set before the SceneRenderer is built, so that TTF_Quit still runs if its constructor
    // throws.
    ttfStarted_ = true;
    scene_ = std::make_unique<SceneRenderer>(renderer_, font);
}

// Tears down in reverse order of use: the scene renderer works through renderer_, and renderer_
// draws to the surface or window. The checks allow for an object abandoned halfway through
// opening.
SdlWindow::~SdlWindow() {
    scene_.reset();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (target_) SDL_FreeSurface(target_);
    if (window_) SDL_DestroyWindow(window_);
    if (ttfStarted_) TTF_Quit();
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

Vec2 SdlWindow::toCanvas(float x, float y) const {
    // Window coordinates are in points; the renderer may draw more pixels than that (high DPI).
    int pointsW = 0;
    int pointsH = 0;
    int pixelsW = 0;
    int pixelsH = 0;
    if (window_) SDL_GetWindowSize(window_, &pointsW, &pointsH);
    SDL_GetRendererOutputSize(renderer_, &pixelsW, &pixelsH);
    // A window 540 points wide with 1080 pixels gives a factor of 2, so x = 100 becomes pixel 200
    // before the letterbox maps it. Without a window, or with a zero size, the factor stays 1.
    float sx = pointsW > 0 ? static_cast<float>(pixelsW) / static_cast<float>(pointsW) : 1.0f;
    float sy = pointsH > 0 ? static_cast<float>(pixelsH) / static_cast<float>(pointsH) : 1.0f;
    return scene_->letterbox().toCanvas({x * sx, y * sy});
}

bool SdlWindow::pollEvents(PointerInput& input) {
    bool open = true;
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
            case SDL_QUIT:
                open = false;
                break;
            case SDL_RENDER_TARGETS_RESET:
            case SDL_RENDER_DEVICE_RESET:
                // The renderer lost what it had drawn (a lost GPU context): the next frame draws whole.
                shown_.reset();
                scene_->invalidate();
                break;
            case SDL_WINDOWEVENT:
                // Exposed, resized, restored...: what is on screen may be gone, so the next frame draws
                // whole.
                shown_.reset();
                scene_->invalidate();
                if (e.window.event == SDL_WINDOWEVENT_CLOSE) open = false;
                if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) input.cancel();
                break;
            case SDL_KEYDOWN:
                // Escape, the phone's Back key and the page's back gesture (web/index.html sends it as
                // that key): the top window's close button. Held down, the key repeats nothing.
                if (!e.key.repeat &&
                    (e.key.keysym.scancode == SDL_SCANCODE_ESCAPE ||
                     e.key.keysym.scancode == SDL_SCANCODE_AC_BACK || e.key.keysym.sym == SDLK_AC_BACK)) {
                    input.back();
                }
                break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP:
                if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
                if (e.type == SDL_MOUSEBUTTONDOWN) {
                    input.press(toCanvas(static_cast<float>(e.button.x), static_cast<float>(e.button.y)));
                } else {
                    input.release(toCanvas(static_cast<float>(e.button.x), static_cast<float>(e.button.y)));
                }
                break;
            case SDL_MOUSEMOTION:
                if (e.motion.which != SDL_TOUCH_MOUSEID) {
                    input.move(toCanvas(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)));
                }
                break;
            case SDL_MOUSEWHEEL: {
                if (e.wheel.which == SDL_TOUCH_MOUSEID) break;
                float flip = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
                // Where the pointer was when the wheel turned, as the event has it.
                int x = e.wheel.mouseX;
                int y = e.wheel.mouseY;
                input.wheel(toCanvas(static_cast<float>(x), static_cast<float>(y)),
                            {flip * e.wheel.preciseX, flip * e.wheel.preciseY});
                break;
            }
            case SDL_FINGERDOWN:
            case SDL_FINGERMOTION:
            case SDL_FINGERUP: {
                // The first finger down drives the pointer until it lifts; other fingers are ignored.
                if (e.type == SDL_FINGERDOWN && !fingerDown_) {
                    fingerDown_ = true;
                    finger_ = e.tfinger.fingerId;
                } else if (!fingerDown_ || e.tfinger.fingerId != finger_) {
                    break;
                }
                int w = 0;
                int h = 0;
                SDL_GetWindowSize(window_, &w, &h);
                Vec2 at = toCanvas(e.tfinger.x * static_cast<float>(w), e.tfinger.y * static_cast<float>(h));
                if (e.type == SDL_FINGERDOWN) input.press(at);
                if (e.type == SDL_FINGERMOTION) input.move(at);
                if (e.type == SDL_FINGERUP) {
                    input.release(at);
                    fingerDown_ = false;
                }
                break;
            }
            default:
                break;
        }
    }
    return open;
}

bool SdlWindow::drawAndPresent(const Scene& scene, const Node* pressed) {
    scene.settle();
    const std::uint64_t signature = sceneSignature(scene, pressed);
    if (shown_ && *shown_ == signature) return false;
    shown_ = signature;
    if (scene_->draw(scene, pressed) == 0) return false;
    SDL_RenderPresent(renderer_);
    ++presents_;
    return true;
}

void SdlWindow::savePng(const std::string& path) const {
    int w = 0;
    int h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    SDL_Surface* shot = SDL_CreateRGBSurfaceWithFormat(0, w, h, 24, SDL_PIXELFORMAT_RGB24);
    if (!shot) fail("cannot make the screenshot: ");
    // A failed read skips writing the PNG. The result is kept in `ok` so that the surface is freed
    // before fail() throws.
    bool ok =
        SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGB24, shot->pixels, shot->pitch) == 0 &&
        IMG_SavePNG(shot, path.c_str()) == 0;
    SDL_FreeSurface(shot);
    if (!ok) fail("cannot write " + path + ": ");
}

void shutDown() {
    SDL_Quit();
}

}  // namespace platform::sdl
