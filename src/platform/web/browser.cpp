#include "platform/web/browser.h"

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
