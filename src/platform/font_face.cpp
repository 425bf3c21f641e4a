#include "platform/font_face.h"

#include <cstdio>

namespace platform {

// One read of the whole file (a CJK face is several megabytes), through C's stdio: the C++ streams would
// bring their locale machinery into the page.
std::shared_ptr<const std::vector<std::uint8_t>> readFontFile(const std::string& path) {
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> in(std::fopen(path.c_str(), "rb"), &std::fclose);
    if (!in || std::fseek(in.get(), 0, SEEK_END) != 0) return nullptr;
    const long size = std::ftell(in.get());
    if (size <= 0 || std::fseek(in.get(), 0, SEEK_SET) != 0) return nullptr;
    auto data = std::make_shared<std::vector<std::uint8_t>>(static_cast<std::size_t>(size));
    if (std::fread(data->data(), 1, data->size(), in.get()) != data->size()) return nullptr;
    return data;
}

}  // namespace platform
