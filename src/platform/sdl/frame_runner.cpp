/*
 * Calls frame until it returns false, passing the seconds since the previous call began and
 * sleeping through what is left of each frame's time.
 */
#include "platform/frame_runner.h"

#include <SDL.h>

#include <algorithm>

#include "platform/frame_loop.h"

namespace platform {

void runFrameLoop(std::function<bool(double dt)> frame) {
    const Uint64 frequency = SDL_GetPerformanceFrequency();
    const double frameSeconds = 1.0 / FrameLoop::kFramesPerSecond;
    Uint64 last = SDL_GetPerformanceCounter();
    for (;;) {
        Uint64 start = SDL_GetPerformanceCounter();
        // After a two-second stall the frame is told 0.1, so time never jumps far.
        double dt = std::min(static_cast<double>(start - last) / static_cast<double>(frequency), 0.1);
        last = start;
        if (!frame(dt)) return;
        double spent =
            static_cast<double>(SDL_GetPerformanceCounter() - start) / static_cast<double>(frequency);
        if (spent < frameSeconds) SDL_Delay(static_cast<Uint32>((frameSeconds - spent) * 1000));
    }
}

}  // namespace platform
