/*
 * Maps asset names to paths in one folder and hands out textures that decode their file only when
 * their load function is called.
 */
#include "engine/render/Assets.h"

#include <SDL_filesystem.h>
#include <unistd.h>

#include "base/DiskFiles.h"
#include "base/Text.h"

namespace vantor {

Assets::Assets() {
    char* programFolder = SDL_GetBasePath();
    // SDL's base path ends in a separator. Without one, the folder is relative to the working
    // directory.
    folder_ = std::string(programFolder ? programFolder : "") + "assets/";
    SDL_free(programFolder);
}

bool Assets::Exists(const std::string& name) const {
    return !Contains(name, "..") && name.find('\0') == std::string::npos && access(PathOf(name).c_str(), R_OK) == 0;
}

std::optional<std::string> Assets::Read(const std::string& name) const {
    return Exists(name) ? ReadFileAt(PathOf(name)) : std::nullopt;
}

TexturePtr Assets::LoadTexture(const std::string& name, glm::ivec2 size) {
    // The size is part of the key, so one SVG asked for at two sizes gives two textures.
    const std::tuple key(name, size.x, size.y);
    if (const auto known = textures_.find(key); known != textures_.end()) return known->second;
    if (!Exists(name)) return nullptr;
    const auto load = [path = PathOf(name), size] { return DecodeImage(ReadFileAt(path).value_or(""), size); };
    return textures_[key] = MakeTexture({load});
}

}  // namespace vantor
