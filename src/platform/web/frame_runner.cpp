#include "platform/frame_runner.h"

#include <emscripten.h>

#include <algorithm>
#include <cstdio>
#include <exception>
#include <utility>

#include "platform/web/browser.h"

namespace platform {

namespace {

// The loop's one frame function and the time of the previous frame, alive for the page's lifetime.
struct BrowserLoop {
    std::function<bool(double)> frame;
    double lastMs = 0;
};

void tick(void* arg) {
    auto* loop = static_cast<BrowserLoop*>(arg);
    const double now = emscripten_get_now();
    const double dt = std::clamp((now - loop->lastMs) / 1000.0, 0.0, 0.1);
    loop->lastMs = now;
    bool more = false;
    try {
        more = loop->frame(dt);
    } catch (const std::exception& e) {
        // What ends the desktop program with a message ends the page's loop with one.
        std::fprintf(stderr, "duelrun: %s\n", e.what());
        web::showEndScreen("出错了，请刷新页面重试");
    }
    if (!more) emscripten_cancel_main_loop();
}

}  // namespace

// The frame rate follows the display (requestAnimationFrame); the game's clocks do not depend on it.
void runFrameLoop(std::function<bool(double dt)> frame) {
    auto* loop = new BrowserLoop{std::move(frame), emscripten_get_now()};
    emscripten_set_main_loop_arg(tick, loop, 0, 1);
}

}  // namespace platform
