// The page's back gesture (web/index.html) reaches the game as the Back key, through SDL's own event
// queue, so it goes the way Escape and a phone's Back key go: to the top window's close button, in the
// next frame's input.

#include <SDL.h>
#include <emscripten.h>

extern "C" EMSCRIPTEN_KEEPALIVE void duelrun_back() {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.state = SDL_PRESSED;
    e.key.keysym.scancode = SDL_SCANCODE_AC_BACK;
    e.key.keysym.sym = SDLK_AC_BACK;
    SDL_PushEvent(&e);
}
