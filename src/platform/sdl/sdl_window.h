#pragma once

#include <SDL.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

#include "platform/font_finder.h"
#include "platform/scene.h"
#include "platform/sdl/pointer_input.h"
#include "platform/sdl/scene_renderer.h"

namespace platform::sdl {

// The video side of the game: SDL's video, a renderer and the scene renderer over it, and the
// translation of mouse, touch, key and window events into gestures on the canvas.
// A window is resizable and letterboxed; an offscreen target is a 720 x 1280 surface for screenshots.
class SdlWindow {
public:
    static constexpr int kDefaultWidth = 540;
    static constexpr int kDefaultHeight = 960;

    // A window on the desktop. Throws std::runtime_error with SDL's reason when there is no display.
    static std::unique_ptr<SdlWindow> openWindow(const FontFace& font);
    // A canvas-sized surface with no display at all: the offscreen video driver, else the dummy one.
    // Throws std::runtime_error with SDL's reason when neither starts.
    static std::unique_ptr<SdlWindow> openOffscreen(const FontFace& font);
    ~SdlWindow();
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    // Handles the pending events; pointer gestures and the Back key (Escape) go to `input`. False once the
    // window was closed.
    bool pollEvents(PointerInput& input);
    // Draws the scene (the pressed button sunk) and shows it, unless the frame would be the one already
    // shown (same scene digest, no window event since): a static screen costs almost nothing. Only what
    // changed is drawn again (see SceneRenderer). True when it drew.
    bool drawAndPresent(const Scene& scene, const Node* pressed);
    // Frames drawn and shown so far.
    std::size_t presents() const { return presents_; }
    // Writes the frame drawn last on an offscreen target as a PNG (a window's frame is gone once shown).
    // Throws std::runtime_error with the reason on failure.
    void savePng(const std::string& path) const;

private:
    SdlWindow() = default;
    void startFonts(const FontFace& font);
    // A pointer position in window coordinates, on the canvas.
    Vec2 toCanvas(float x, float y) const;

    SDL_Window* window_ = nullptr;
    SDL_Surface* target_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<SceneRenderer> scene_;
    bool ttfStarted_ = false;
    std::optional<std::uint64_t> shown_;
    std::size_t presents_ = 0;
    SDL_FingerID finger_ = 0;
    bool fingerDown_ = false;
};

// Ends SDL, once the program's windows, sounds and clipboard are gone.
void shutDown();

}  // namespace platform::sdl
