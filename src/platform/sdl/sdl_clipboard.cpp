/*
 * Passes text to and from SDL's clipboard calls, logging a refused write and returning nullopt
 * when there is nothing to paste.
 */
#include "platform/sdl/sdl_clipboard.h"

#include <SDL.h>

#include "platform/log.h"

namespace platform::sdl {

bool SdlClipboard::setText(const std::string& text) {
    if (SDL_SetClipboardText(text.c_str()) == 0) return true;
    logWarning(std::string("the clipboard refused the text: ") + SDL_GetError());
    return false;
}

std::optional<std::string> SdlClipboard::paste() {
    if (SDL_HasClipboardText() != SDL_TRUE) return std::nullopt;
    char* text = SDL_GetClipboardText();
    if (!text) return std::nullopt;
    // SDL allocated this buffer, so it is copied before SDL_free releases it.
    std::string out(text);
    SDL_free(text);
    return out;
}

}  // namespace platform::sdl
