// A small picture in memory on its way into the UI's atlas.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

namespace vantor {

struct Bitmap {
    glm::ivec2 size{0};
    glm::ivec2 offset{0};            // for a glyph: from the pen to the top left pixel
    std::vector<std::uint8_t> rgba;  // alpha is premultiplied
};

// Reads a PNG or SVG file at the largest size that fits into `box` with its proportions kept.
// The result is empty when the file cannot be read.
Bitmap LoadBitmap(const std::string& file, glm::ivec2 box);

}  // namespace vantor
