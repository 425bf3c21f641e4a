#include "platform/font_face.h"

#include <fstream>

namespace platform {

// One read of the whole file (a CJK face is several megabytes).
std::shared_ptr<const std::vector<std::uint8_t>> readFontFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    if (!in) return nullptr;
    const std::streamoff size = in.tellg();
    if (size <= 0) return nullptr;
    auto data = std::make_shared<std::vector<std::uint8_t>>(static_cast<std::size_t>(size));
    in.seekg(0);
    if (!in.read(reinterpret_cast<char*>(data->data()), size)) return nullptr;
    return data;
}

}  // namespace platform
