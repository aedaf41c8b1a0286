// What the drawing passes share of one OpenGL ES 3 context: shader programs and uploaded textures.
// The context must be current for as long as this object lives.
#pragma once

#include <map>
#include <memory>
#include <vector>

#include "engine/Math.h"
#include "engine/render/Texture.h"

namespace vantor {

class Log;

class Gl {
public:
    explicit Gl(Log& log);
    Gl(const Gl&) = delete;
    Gl& operator=(const Gl&) = delete;
    ~Gl();

    // The sources come without a #version line. Throws when they do not compile. The program lives as long as this.
    unsigned Program(const char* vertexSource, const char* fragmentSource);

    struct Uploaded {
        unsigned id;
        // What texture coordinates are multiplied by: the driver may keep a picture in a larger texture.
        Vec2 uvScale{1};
    };

    // Binds the texture, uploading it first if need be, its colours premultiplied by alpha. Null, and a texture that
    // cannot be loaded, give plain white.
    Uploaded Bind(const TexturePtr& texture);
    // Frees the textures that nobody holds any more.
    void CollectGarbage();

private:
    Log& log_;
    std::vector<unsigned> programs_;
    std::map<std::weak_ptr<const Texture>, Uploaded, std::owner_less<>> textures_;
    TexturePtr white_;
};

}  // namespace vantor
