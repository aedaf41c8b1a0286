// The read-only files that ship with the game, in the folder `assets` beside the program.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <tuple>

#include "engine/render/Texture.h"

namespace vantor {

class Assets {
public:
    Assets();

    std::string PathOf(const std::string& name) const { return folder_ + name; }
    // False, too, for a name that would leave the folder.
    bool Exists(const std::string& name) const;
    std::optional<std::string> Read(const std::string& name) const;

    // A PNG or SVG file, the SVG drawn to fit `size`. The same arguments give the same texture; a missing file null.
    TexturePtr LoadTexture(const std::string& name, glm::ivec2 size = {0, 0});

private:
    std::string folder_;
    std::map<std::tuple<std::string, int, int>, TexturePtr> textures_;
};

}  // namespace vantor
