/*
 * Desktop front-end hooks that do nothing or return null or empty values, except for the data
 * directory, which falls back to defaultDataDir().
 */
#include "platform/front_end.h"
#include "platform/pref_store.h"

namespace platform {

std::unique_ptr<Audio> openFrontEndAudio() {
    return nullptr;
}

std::string frontEndDataDir(bool keepsNothing) {
    return keepsNothing ? std::string() : defaultDataDir();
}

std::function<void()> frontEndStoreCommitted() {
    return {};
}

void exposeScene(Scene&) {}

void showEndScreen(const std::function<std::string()>&) {}

}  // namespace platform
