#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace platform {

// A font file, the face inside it (collections such as .ttc hold several) and the file's bytes, read once
// at start-up: every size of the face is opened from them, so drawing never reads the file.
struct FontFace {
    std::string path;
    int index = 0;
    std::shared_ptr<const std::vector<std::uint8_t>> data;
};

// The whole file, or nullptr when it cannot be read or is empty.
std::shared_ptr<const std::vector<std::uint8_t>> readFontFile(const std::string& path);

}  // namespace platform
