#pragma once

#include <functional>

namespace platform {

// Drives the program's frames, about 60 a second, until `frame` returns false. `frame` gets the seconds
// since the previous frame, at most 0.1: a long stall (a dragged window, a suspended machine, a hidden tab)
// must not fling the tweens to their ends.
// On the desktop this blocks and sleeps between frames. In the browser the page's animation loop calls
// `frame` and this never returns, as a loop that never ends would not: nothing after the call runs, and
// `frame` must own everything it uses, since the caller's stack is reused.
void runFrameLoop(std::function<bool(double dt)> frame);

}  // namespace platform
