#pragma once

#include <string>

#include "platform/scene.h"

// What the game needs of its page (web/index.html and web/storage.js): the preloaded font, the save
// folder that the page keeps in the browser's IndexedDB, the end screen, and a view of the scene. The page
// hands its back gesture to duelrun_back (browser.cpp).
namespace platform::web {

// Where the page preloads the game's font.
constexpr const char* kFontPath = "/assets/duelrun-font.ttf";
// The save folder: mounted on IndexedDB and filled from it before the game starts.
constexpr const char* kSaveDir = "/save";

// Copies the save folder to IndexedDB in the background; a call while a copy runs queues one more.
void flushSaves();
// Replaces the canvas with a short line of text, once the game has ended.
void showEndScreen(const std::string& text);
// Lets the page look up nodes of this scene (duelrun_node), which automated tests tap by name.
void exposeScene(Scene& scene);

}  // namespace platform::web
