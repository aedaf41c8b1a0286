/*
 * Loads a picture and shrinks it to fit a box by averaging blocks of source pixels. The averages
 * are taken on premultiplied colours, which is also the form that Bitmap holds.
 */
#include "engine/render/canvas/Bitmap.h"

#include <algorithm>
#include <glm/common.hpp>
#include <glm/vec4.hpp>
#include <stdexcept>

#include "base/DiskFiles.h"
#include "engine/render/Image.h"

namespace vantor {
namespace {

// Vector art is drawn this much larger and then reduced, which gives its edges more shades.
constexpr int kSvgOversampling = 2;

Image Decode(const std::string& file, glm::ivec2 box) {
    try {
        return DecodeImage(ReadFileAt(file).value_or(""), box * kSvgOversampling);
    } catch (const std::runtime_error&) {
        return {};
    }
}

// Weighting by alpha keeps the hidden colour of clear pixels out: opaque red beside fully
// transparent white gives (127, 0, 0, 127). The block must not be empty, as its area is the
// divisor.
glm::uvec4 PremultipliedMean(const Image& source, glm::ivec2 from, glm::ivec2 to) {
    glm::uvec4 sum(0);
    for (int y = from.y; y < to.y; ++y) {
        for (int x = from.x; x < to.x; ++x) {
            const std::uint8_t* pixel = source.At(x, y);
            sum += glm::uvec4(pixel[0], pixel[1], pixel[2], 255) * unsigned{pixel[3]} / 255u;
        }
    }
    return sum / static_cast<unsigned>((to.x - from.x) * (to.y - from.y));
}

}  // namespace

Bitmap LoadBitmap(const std::string& file, glm::ivec2 box) {
    const Image source = Decode(file, box);
    if (source.pixels.empty()) return {};

    const glm::ivec2 full(source.width, source.height);
    const glm::vec2 room = glm::vec2(box) / glm::vec2(full);
    Bitmap bitmap;
    // A source of 400 x 200 in a box of 100 x 100 becomes 100 x 50. The cap of 1 means nothing is
    // enlarged, so no block is empty.
    bitmap.size = glm::max(glm::ivec2(glm::round(glm::vec2(full) * std::min({room.x, room.y, 1.0f}))), 1);
    for (int y = 0; y < bitmap.size.y; ++y) {
        for (int x = 0; x < bitmap.size.x; ++x) {
            const glm::ivec2 at(x, y);
            // Blocks meet without gap or overlap: 5 columns reduced to 2 are split into 0-1 and
            // 2-4.
            const glm::uvec4 mean = PremultipliedMean(source, at * full / bitmap.size, (at + 1) * full / bitmap.size);
            for (int channel = 0; channel < 4; ++channel)
                bitmap.rgba.push_back(static_cast<std::uint8_t>(mean[channel]));
        }
    }
    return bitmap;
}

}  // namespace vantor
