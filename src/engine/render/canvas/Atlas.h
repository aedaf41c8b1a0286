// Finds room for glyphs and images in the UI's one texture. It only keeps the books; CanvasPass owns the texture.
#pragma once

#include <optional>
#include <vector>

#include <glm/vec2.hpp>

namespace vantor {

class Atlas {
public:
    // The top left corner is kept white, for shapes that show no picture.
    static constexpr int kWhiteSide = 4;
    static constexpr glm::vec2 kWhiteTexel{kWhiteSide / 2, kWhiteSide / 2};

    explicit Atlas(int side) : side_(side) {}

    int Side() const { return side_; }
    // The top left texel of a free place of that size; nothing when the atlas is full.
    std::optional<glm::ivec2> Reserve(glm::ivec2 size);

private:
    struct Shelf {
        int top;
        int height;
        int used;
    };

    int side_;
    std::vector<Shelf> shelves_{{0, kWhiteSide, kWhiteSide}};
};

}  // namespace vantor
