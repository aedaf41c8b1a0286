#include "engine/render/Image.h"

#include <SDL_image.h>

#include <cstring>
#include <memory>
#include <stdexcept>

namespace vantor {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

Surface Own(SDL_Surface* surface) {
    if (!surface) throw std::runtime_error(std::string("Cannot read an image: ") + SDL_GetError());
    return {surface, SDL_FreeSurface};
}

}  // namespace

Image DecodeImage(std::string_view bytes, glm::ivec2 size) {
    const std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)> source(
        SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), SDL_RWclose);
    const bool isPng = IMG_isPNG(source.get()) != 0;
    const Surface decoded =
        Own(isPng || !source ? IMG_Load_RW(source.get(), 0) : IMG_LoadSizedSVG_RW(source.get(), size.x, size.y));
    const Surface rgba = Own(SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_RGBA32, 0));

    Image image(rgba->w, rgba->h);
    const auto* row = static_cast<const std::uint8_t*>(rgba->pixels);
    for (int y = 0; y < image.height; ++y, row += rgba->pitch) {
        std::memcpy(image.At(0, y), row, std::size_t{4} * image.width);
    }
    return image;
}

void WritePng(const Image& image, const std::string& path) {
    // SDL takes the pixels as writable, but saving only reads them.
    const Surface surface =
        Own(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(image.pixels.data()), image.width,
                                               image.height, 32, image.width * 4, SDL_PIXELFORMAT_RGBA32));
    if (IMG_SavePNG(surface.get(), path.c_str()) != 0) {
        throw std::runtime_error("Cannot write " + path + ": " + SDL_GetError());
    }
}

}  // namespace vantor
