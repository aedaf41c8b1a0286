// Draws a DrawList over whatever is in the framebuffer. Glyphs and images are made at the very size at which they are
// shown and kept in one texture, so the UI is sharp at any scale and takes few draw calls.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <tuple>

#include "engine/render/canvas/Atlas.h"
#include "engine/render/canvas/CanvasMesh.h"

namespace vantor {

class Gl;
struct Bitmap;

class CanvasPass {
public:
    explicit CanvasPass(Gl& gl);
    CanvasPass(const CanvasPass&) = delete;
    CanvasPass& operator=(const CanvasPass&) = delete;
    ~CanvasPass();

    void Draw(const DrawList& list, glm::ivec2 size);

private:
    struct Program {
        unsigned id;
        int screenUniform;
        int atlasUniform;
    };
    // Both include the transparent frame around the picture.
    struct Sprite {
        Rect texels;
        Vec2 offset{0};
    };

    static Program Compile(Gl& gl, const char* fragmentSource);

    template <class Shape>
    void Add(const Shape& shape) {
        mesh_.Add(shape);
    }
    void Add(const DrawGlyph& glyph);
    void Add(const DrawImage& image);
    Sprite Store(const Bitmap& bitmap);
    void ResetAtlas(int side);
    void Flush();

    Program textured_;
    Program plain_;
    unsigned texture_ = 0;
    unsigned vertexArray_ = 0;
    unsigned buffers_[2] = {};
    glm::ivec2 size_{0};
    Atlas atlas_{0};
    int framesSinceReset_ = 0;
    CanvasMesh mesh_;
    // By font, character, size and phase; and by file and size.
    std::map<std::tuple<std::size_t, char32_t, float, int>, Sprite> glyphs_;
    std::map<std::tuple<std::string, int, int>, Sprite> images_;
};

}  // namespace vantor
