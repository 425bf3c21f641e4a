#pragma once

// Pictures the game paints itself: a pixel buffer, and a book of them by name, each painted on first use
// and kept, so a launch pays only for the pictures it shows and every launch shows the same ones.

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// Straight (not premultiplied) 8-bit RGBA, row-major, top row first; each pixel is 0xAARRGGBB.
struct Picture {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;
};

class PictureBook {
public:
    using Painter = std::function<Picture()>;

    // Registers (or replaces) the painter of a picture name; a replaced picture is painted again.
    void add(const std::string& name, Painter painter);
    bool has(std::string_view name) const;
    // The picture of that name, painted now if it was not yet; nullptr for an unknown name.
    const Picture* get(std::string_view name);
    std::size_t size() const { return entries_.size(); }

private:
    struct Entry {
        Painter painter;
        Picture picture;
        bool painted = false;
    };
    std::map<std::string, Entry, std::less<>> entries_;
};

}  // namespace platform
