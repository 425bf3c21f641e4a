#pragma once

// A game host drawn into a canvas-sized offscreen target: what the tests that take pictures of whole
// screens build on. Each fixture makes its host in SetUp from hostOptions() (seed 3 on virtual time, the
// fixture's store in memory), and shoot() writes what a player would see.

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/audio.h"
#include "platform/pref_store.h"
#include "scene/game_host.h"
#include "support/render_target.h"
#include "support/screens_dir.h"

class ScreenHostTest : public RenderTargetTest {
protected:
    HostOptions hostOptions() {
        HostOptions options;
        options.seed = 3;
        options.virtualTime = true;
        options.store = &store_;
        return options;
    }
    void TearDown() override {
        host_.reset();
        RenderTargetTest::TearDown();
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i)
            host_->frame();
    }
    // Lets the windows settle, draws the scene and writes it as NAME.png in the screens folder.
    void shoot(const std::string& name) {
        letWindowsSettle(*host_);
        drawer_->draw(host_->scene());
        SDL_RenderPresent(renderer_);
        const std::string path = (screensDir() / (name + ".png")).string();
        EXPECT_EQ(IMG_SavePNG(target_, path.c_str()), 0) << SDL_GetError();
    }

    platform::MemoryPrefStore store_;
    platform::NullAudio audio_;
    std::unique_ptr<GameHost> host_;
};
