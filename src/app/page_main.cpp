// The game in the browser: the page is started without a command line, so it plays with the defaults
// (the save in the page's own folder, kept in IndexedDB), and neither the command-line parser nor the
// offscreen modes come into its download.

#include "app/window_modes.h"

int main() {
    return runWindow([](const platform::FontFace& font) { return play(WindowOptions{}, font); });
}
