// Turns the UI's shapes into triangles. Rounded corners, soft edges and shadows are all geometry with fading vertex
// colours, so that a software rasteriser needs no per-pixel arithmetic for them.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/render/canvas/DrawList.h"

namespace vantor {

class CanvasMesh {
public:
    struct Vertex {
        Vec2 position;
        Vec2 texel;                        // in the atlas
        std::array<std::uint8_t, 4> rgba;  // alpha is premultiplied
    };

    // How a run of triangles is drawn, from the dearest way to the cheapest. Small plain shapes count as textured,
    // with the atlas's white texel, so that they share a draw call with the text around them.
    enum class Mode { Textured, Plain, Opaque };
    struct Batch {
        Mode mode;
        Rect clip;
        std::size_t firstIndex;
    };

    void Add(const DrawFill& fill);
    void Add(const DrawBorder& border);
    void Add(const DrawShadow& shadow);
    void Add(const DrawLine& line);
    void Add(const DrawClip& clip) { clip_ = clip.rect; }
    // Shows `texels` of the atlas in `rect`, which is relative to `origin` and turned about it.
    void AddPicture(Vec2 origin, const Rect& rect, float rotation, const Rect& texels, Color color);

    // Keeps the clip rectangle.
    void Clear();

    const std::vector<Vertex>& Vertices() const { return vertices_; }
    const std::vector<std::uint32_t>& Indices() const { return indices_; }
    const std::vector<Batch>& Batches() const { return batches_; }

private:
    // The outline of a shape, moved inwards. All rings of one shape have the same number of vertices.
    struct Ring {
        std::uint32_t first;
        std::uint32_t count;
    };

    Ring AddRing(const DrawShape& shape, float inset, Color top, Color bottom);
    void Join(Ring outer, Ring inner);
    void FillInside(const DrawShape& shape, Ring ring, float inset, Color top, Color bottom);
    std::uint32_t AddVertex(Vec2 position, Color color);
    void AddQuad(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d);
    void Use(Mode mode);

    std::vector<Vertex> vertices_;
    std::vector<std::uint32_t> indices_;
    std::vector<Batch> batches_;
    Rect clip_;
};

}  // namespace vantor
