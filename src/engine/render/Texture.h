// A picture to draw with. It knows only how to get its pixels: they are made when it is first drawn and then live
// in the graphics driver alone, so a game that is never drawn decodes nothing.
#pragma once

#include <functional>
#include <memory>

#include "engine/render/Image.h"

namespace vantor {

struct Texture {
    std::function<Image()> load;
    bool mipmaps = true;
    bool repeat = false;
};

using TexturePtr = std::shared_ptr<const Texture>;

inline TexturePtr MakeTexture(Texture texture) {
    return std::make_shared<const Texture>(std::move(texture));
}

}  // namespace vantor
