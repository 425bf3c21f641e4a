/*
 * Checks a picture's dimensions against its pixel count, wraps its memory in an SDL surface and
 * has SDL_image write that to disk.
 */
#include "platform/sdl/picture_png.h"

#include <SDL.h>
#include <SDL_image.h>

#include <stdexcept>

namespace platform::sdl {

void savePicturePng(const Picture& picture, const std::string& path) {
    // SDL trusts the dimensions it is given, so a short buffer would be read past its end. The
    // cast makes the product size_t, beyond int range.
    if (picture.width <= 0 || picture.height <= 0 ||
        picture.pixels.size() != static_cast<std::size_t>(picture.width) * picture.height) {
        throw std::runtime_error("cannot write " + path + ": the picture is empty");
    }
    // SDL only reads the pixels; the surface borrows them.
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint32_t*>(picture.pixels.data()), picture.width,
                                           picture.height, 32, picture.width * 4, SDL_PIXELFORMAT_ARGB8888);
    if (!surface) throw std::runtime_error("cannot write " + path + ": " + SDL_GetError());
    const bool ok = IMG_SavePNG(surface, path.c_str()) == 0;
    // Freed before the check below, so the throwing path doesn't leak the surface.
    SDL_FreeSurface(surface);
    if (!ok) throw std::runtime_error("cannot write " + path + ": " + SDL_GetError());
}

}  // namespace platform::sdl
