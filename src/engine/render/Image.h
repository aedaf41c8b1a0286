// Pixels in memory: RGBA, eight bits each, not premultiplied, top row first.
#pragma once

#include <cstdint>
#include <glm/vec2.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace vantor {

struct Image {
    Image() = default;
    // Transparent.
    Image(int width, int height) : width(width), height(height), pixels(std::size_t{4} * width * height) {}

    std::uint8_t* At(int x, int y) { return &pixels[(static_cast<std::size_t>(y) * width + x) * 4]; }
    const std::uint8_t* At(int x, int y) const { return &pixels[(static_cast<std::size_t>(y) * width + x) * 4]; }

    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;
};

// Reads PNG or SVG. An SVG is drawn to fit `size`, if one is given. Both throw std::runtime_error on failure.
Image DecodeImage(std::string_view bytes, glm::ivec2 size = {0, 0});
void WritePng(const Image& image, const std::string& path);

}  // namespace vantor
