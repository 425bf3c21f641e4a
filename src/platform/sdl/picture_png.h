#pragma once

#include <string>

#include "platform/picture.h"

namespace platform::sdl {

// Writes a painted picture as a PNG. Throws std::runtime_error with the reason on failure.
void savePicturePng(const Picture& picture, const std::string& path);

}  // namespace platform::sdl
