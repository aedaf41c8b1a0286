#include "engine/render/canvas/Atlas.h"

#include <algorithm>

namespace vantor {

std::optional<glm::ivec2> Atlas::Reserve(glm::ivec2 size) {
    // Shelves come in a few heights, so that pictures of nearly the same height share one.
    const int height = (size.y + 7) / 8 * 8;
    auto shelf =
        std::ranges::find_if(shelves_, [&](const Shelf& s) { return s.height == height && s.used + size.x <= side_; });
    if (shelf == shelves_.end()) {
        const int top = shelves_.back().top + shelves_.back().height;
        if (top + height > side_ || size.x > side_) return std::nullopt;
        shelf = shelves_.insert(shelves_.end(), {top, height, 0});
    }
    const glm::ivec2 place(shelf->used, shelf->top);
    shelf->used += size.x;
    return place;
}

}  // namespace vantor
