/*
 * Hands text to SDL's clipboard and turns a refusal into a logged warning and a false result.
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

}  // namespace platform::sdl
