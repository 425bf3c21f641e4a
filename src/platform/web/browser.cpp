#include "platform/web/browser.h"

#include <SDL.h>
#include <emscripten.h>

namespace platform::web {

namespace {

// The page's side of both (web/storage.js, web/index.html); a page without them just goes without.
EM_JS(void, flushSavesOnPage, (), {
    if (Module.duelrunFlushSaves) Module.duelrunFlushSaves();
});

EM_JS(void, showEndOnPage, (const char* text), {
    if (Module.duelrunShowEnd) Module.duelrunShowEnd(UTF8ToString(text));
});

}  // namespace

void flushSaves() {
    flushSavesOnPage();
}

void showEndScreen(const std::string& text) {
    showEndOnPage(text.c_str());
}

}  // namespace platform::web

// The page's back gesture (web/index.html) reaches the game as the Back key, through SDL's own event queue,
// so it goes the way Escape and a phone's Back key go: to the top window's close button, in the next
// frame's input. Defined here, beside what the game calls, so the page always finds it.
extern "C" EMSCRIPTEN_KEEPALIVE void duelrun_back() {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.state = SDL_PRESSED;
    e.key.keysym.scancode = SDL_SCANCODE_AC_BACK;
    e.key.keysym.sym = SDLK_AC_BACK;
    SDL_PushEvent(&e);
}
