#pragma once

#include <cstdint>

#include "platform/scene.h"

namespace platform::sdl {

// A digest of everything a draw of the scene would show: the shown nodes' transforms, tints and widget
// contents, the pictures they name and the button held down. Two equal digests mean the same frame, so
// a window can skip drawing and presenting a screen where nothing changed.
std::uint64_t sceneSignature(const Scene& scene, const Node* pressed);

}  // namespace platform::sdl
