#include "platform/front_end.h"
#include "platform/web/browser.h"

namespace platform {

// The page mixes its sound in an AudioWorklet where the browser has one.
std::unique_ptr<Audio> openFrontEndAudio() {
    return web::openPageAudio();
}

std::string frontEndDataDir(bool) {
    return web::kSaveDir;
}

// Every committed write is copied to IndexedDB at once.
std::function<void()> frontEndStoreCommitted() {
    return web::flushSaves;
}

void exposeScene(Scene& scene) {
    web::exposeScene(scene);
}

void showEndScreen(const std::function<std::string()>& text) {
    web::showEndScreen(text());
}

}  // namespace platform
