/*
 * Converts between encoded picture files and plain RGBA pixels by way of SDL surfaces. Own guards
 * each surface: it turns a null into an exception and frees the others when they go out of scope.
 */
#include "engine/render/Image.h"

#include <SDL_image.h>

#include <cstring>
#include <memory>
#include <stdexcept>

#include "base/DiskFiles.h"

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
    // What lacks a PNG signature is tried as SVG. A null source, as empty input gives, goes to
    // IMG_Load_RW, whose failure Own then reports.
    const Surface decoded =
        Own(isPng || !source ? IMG_Load_RW(source.get(), 0) : IMG_LoadSizedSVG_RW(source.get(), size.x, size.y));
    // RGBA32 means the bytes lie in the order R, G, B, A on any machine.
    const Surface rgba = Own(SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_RGBA32, 0));

    Image image(rgba->w, rgba->h);
    const auto* row = static_cast<const std::uint8_t*>(rgba->pixels);
    // Copied row by row because a surface may pad its rows, making the pitch larger than four
    // bytes per pixel.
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
    // Encoded in memory: the encoder does not notice a failed write, and the file is then replaced whole.
    std::string bytes;
    SDL_RWops* sink = SDL_AllocRW();
    if (!sink) throw std::runtime_error(std::string("Cannot write ") + path + ": " + SDL_GetError());
    // The sink keeps only a pointer, so `bytes` has to outlive it.
    sink->hidden.unknown.data1 = &bytes;
    sink->write = [](SDL_RWops* self, const void* data, std::size_t size, std::size_t count) {
        static_cast<std::string*>(self->hidden.unknown.data1)->append(static_cast<const char*>(data), size * count);
        // The result counts items, not bytes; returning all of them reports a complete write.
        return count;
    };
    sink->close = [](SDL_RWops* self) {
        SDL_FreeRW(self);
        return 0;
    };
    // The final 1 makes the call close the sink, which frees it through the handler above. A
    // failed encoding throws before the file at `path` is touched.
    if (IMG_SavePNG_RW(surface.get(), sink, 1) != 0) {
        throw std::runtime_error("Cannot write " + path + ": " + SDL_GetError());
    }
    WriteFileAt(path, bytes);
}

}  // namespace vantor
