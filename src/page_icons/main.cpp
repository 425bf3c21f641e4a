// The page's icons and its web app manifest, painted by the game's own art: duelrun-page-icons DIR writes
// into DIR the icons of the home screen (192 and 512 px, and a 512 px one that launchers may cut to their
// own shape), the apple-touch-icon, the tab's favicon, and manifest.webmanifest naming them with the
// game's title and the colours of its palette. The browser build runs it for every page it makes.

#include <cmath>
#include <cstdio>
#include <exception>
#include <fstream>
#include <iostream>
#include <string>

#include "platform/json.h"
#include "platform/sdl/picture_png.h"
#include "scene/art/app_icon.h"
#include "scene/palette.h"

namespace {

struct IconFile {
    const char* name;
    int size;
    art::AppIconShape shape;
    // What the manifest says of it; empty for the files the page links itself.
    const char* purpose;
};

constexpr IconFile kIcons[] = {
    {"icon-192.png", 192, art::AppIconShape::Rounded, "any"},
    {"icon-512.png", 512, art::AppIconShape::Rounded, "any"},
    {"icon-maskable-512.png", 512, art::AppIconShape::FullBleed, "maskable"},
    // The home screen of an iPhone rounds its icons itself and wants them opaque.
    {"apple-touch-icon.png", 180, art::AppIconShape::FullBleed, ""},
    {"favicon-32.png", 32, art::AppIconShape::Rounded, ""},
};

std::string hex(const platform::Color& c) {
    char text[8];
    const auto byte = [](float v) { return static_cast<int>(std::lround(v * 255.0f)); };
    std::snprintf(text, sizeof text, "#%02X%02X%02X", byte(c.r), byte(c.g), byte(c.b));
    return text;
}

platform::Json manifest() {
    platform::Json icons = platform::Json::array();
    for (const IconFile& icon : kIcons) {
        if (*icon.purpose == '\0') continue;
        const std::string size = std::to_string(icon.size);
        icons.push_back({{"src", icon.name},
                         {"sizes", size + "x" + size},
                         {"type", "image/png"},
                         {"purpose", icon.purpose}});
    }
    const std::string night = hex(scene::palette::kNight);
    return {{"id", "./"},
            {"name", "对决之路"},
            {"short_name", "对决之路"},
            {"lang", "zh-CN"},
            {"start_url", "./"},
            {"scope", "./"},
            {"display", "standalone"},
            {"orientation", "portrait"},
            {"background_color", night},
            {"theme_color", night},
            {"icons", icons}};
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: duelrun-page-icons DIR\n";
        return 2;
    }
    const std::string dir = argv[1];
    try {
        for (const IconFile& icon : kIcons)
            platform::sdl::savePicturePng(art::paintAppIcon(icon.size, icon.shape), dir + "/" + icon.name);
        const std::string path = dir + "/manifest.webmanifest";
        std::ofstream out(path, std::ios::binary);
        out << manifest().dump(2) << '\n';
        if (!out.flush()) throw std::runtime_error("cannot write " + path);
    } catch (const std::exception& e) {
        std::cerr << "duelrun-page-icons: " << e.what() << '\n';
        return 1;
    }
    return 0;
}
