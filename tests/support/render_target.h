#pragma once

// An offscreen software target with the window's scene renderer and the Chinese font: what window tests
// draw a scene into and read pixels back from.

#include <SDL.h>
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <memory>

#include "platform/font_finder.h"
#include "platform/scene.h"
#include "platform/sdl/scene_renderer.h"

class RenderTargetTest : public testing::Test {
protected:
    // Opens a target of width x height pixels; a failure fails the test at once.
    void openTarget(int width, int height) {
        ASSERT_EQ(TTF_Init(), 0) << TTF_GetError();
        ttfOpen_ = true;
        auto font = platform::findChineseFont();
        ASSERT_TRUE(font) << platform::kNoChineseFontMessage;
        target_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
        ASSERT_NE(target_, nullptr) << SDL_GetError();
        renderer_ = SDL_CreateSoftwareRenderer(target_);
        ASSERT_NE(renderer_, nullptr) << SDL_GetError();
        drawer_ = std::make_unique<platform::sdl::SceneRenderer>(renderer_, *font);
    }
    void TearDown() override {
        drawer_.reset();
        if (renderer_) SDL_DestroyRenderer(renderer_);
        if (target_) SDL_FreeSurface(target_);
        if (ttfOpen_) TTF_Quit();
    }

    // The colour of a pixel, and of the pixel under a canvas point, as 0xRRGGBB.
    Uint32 pixel(int x, int y) const {
        auto* row =
            reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(target_->pixels) + y * target_->pitch);
        return row[x] & 0xFFFFFF;
    }
    Uint32 at(platform::Vec2 canvas) const {
        const platform::Vec2 px = drawer_->letterbox().toPixels(canvas);
        return pixel(static_cast<int>(px.x), static_cast<int>(px.y));
    }

    SDL_Surface* target_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<platform::sdl::SceneRenderer> drawer_;

private:
    bool ttfOpen_ = false;
};
