#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/audio.h"
#include "platform/scene.h"

// What the window program asks of the place it runs in, answered by the backend it is linked with: the
// desktop's (platform/sdl/desktop_front_end.cpp) or the browser page's (platform/web/page_front_end.cpp).
namespace platform {

// The place's own sound output, or nullptr where the SDL backend's audio serves (the desktop, and a browser
// without an AudioWorklet).
std::unique_ptr<Audio> openFrontEndAudio();
// The folder of the store when the command line names none: on the desktop the player's data folder, or
// nothing (the store in memory) for a game that keeps nothing (`keepsNothing`); in the browser always the
// page's save folder, which it keeps in IndexedDB.
std::string frontEndDataDir(bool keepsNothing);
// What runs after every change that reached the store: the page copies its save folder to lasting storage;
// nothing on the desktop.
std::function<void()> frontEndStoreCommitted();
// Lets the page's automated tests look up this scene's nodes by name; nothing on the desktop.
void exposeScene(Scene& scene);
// The program has ended: a page cannot close itself, so it replaces its canvas with `text` (asked for only
// there); the desktop's window is simply gone.
void showEndScreen(const std::function<std::string()>& text);

}  // namespace platform
