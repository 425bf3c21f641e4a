#pragma once

#include <memory>
#include <string>

#include "platform/audio.h"
#include "platform/scene.h"

// What the game needs of its page (web/index.html, web/storage.js, web/audio.js): the preloaded font, the
// save folder that the page keeps in the browser's IndexedDB, the end screen, the sound, and a view of the
// scene. The page hands its back gesture to duelrun_back (browser.cpp).
namespace platform::web {

// Where the page preloads the game's font.
constexpr const char* kFontPath = "/assets/duelrun-font.ttf";
// The save folder: mounted on IndexedDB and filled from it before the game starts.
constexpr const char* kSaveDir = "/save";

// Copies the save folder to IndexedDB in the background; a call while a copy runs queues one more.
void flushSaves();
// Replaces the canvas with a short line of text, once the game has ended.
void showEndScreen(const std::string& text);
// Sound mixed by the page's AudioWorklet, with the window's clips, voices and volumes; nullptr where the
// browser has no AudioWorklet (SDL's audio serves there).
std::unique_ptr<Audio> openPageAudio();
// Lets the page look up nodes of this scene (duelrun_node), which automated tests tap by name.
void exposeScene(Scene& scene);

}  // namespace platform::web
