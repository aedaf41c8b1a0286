/*
 * Turns fills, borders, shadows, lines and pictures into one list of vertices and indices, split
 * into batches by drawing mode and clip. Rounded shapes are built from rings of vertices at
 * growing insets: AddRing makes them, Join fills the band between two, and FillInside closes the
 * middle. Soft edges come from vertex colours that fade to clear across a band. Use has to come
 * before the indices it is meant for, because a batch records only where it starts.
 */
#include "engine/render/canvas/CanvasMesh.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/render/canvas/Atlas.h"

namespace vantor {
namespace {

constexpr float kHalfPixel = 0.5f;
// From this many pixels on, a cheaper way of drawing saves more than its own draw call costs.
constexpr float kLargeArea = 8000;
// Clockwise from the top left.
constexpr Vec2 kCorners[] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
// A shadow's strength from its outer edge inwards: a smooth step in four straight pieces.
constexpr float kShadowSteps[] = {0, 0.12f, 0.5f, 0.88f, 1};
// A narrower blur looks the same with every second step left out.
constexpr float kNarrowBlur = 8;

Color Faded(Color color, float factor) {
    return color.WithAlpha(color.a * factor);
}

bool IsLarge(const DrawShape& shape) {
    return shape.rect.width * shape.rect.height >= kLargeArea;
}

float HalfThickness(const DrawShape& shape) {
    return std::min(shape.rect.width, shape.rect.height) / 2;
}

// Capped so that the corners do not run into each other: a shape of 100 x 20 with radius 50 gets
// 10.
float RadiusOf(const DrawShape& shape) {
    return std::min(shape.radius, HalfThickness(shape));
}

// `fromCenter` is taken before rotation, so the gradient turns with the shape. The clamp serves
// rings that lie half a pixel outside the rectangle.
Color ColorAt(const DrawShape& shape, Vec2 fromCenter, Color top, Color bottom) {
    return Lerp(top, bottom, std::clamp(fromCenter.y / shape.rect.height + 0.5f, 0.0f, 1.0f));
}

std::uint8_t ToByte(float value) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255));
}

// Points that coincide have no direction and give zero instead of a division by zero.
Vec2 NormalOf(Vec2 from, Vec2 to) {
    const float length = glm::distance(from, to);
    return length > 0 ? Vec2(from.y - to.y, to.x - from.x) / length : Vec2(0);
}

// How far and where a line's edge lies from its middle at point `i`, for a half width of one.
Vec2 MiterAt(const std::vector<DrawLine::Point>& points, std::size_t i) {
    // At either end both segments are the same one. There must be at least two points, or the
    // subtraction below wraps around.
    const std::size_t before = i == 0 ? 0 : i - 1;
    const std::size_t after = std::min(i, points.size() - 2);
    const Vec2 mean = (NormalOf(points[before].position, points[before + 1].position) +
                       NormalOf(points[after].position, points[after + 1].position)) /
                      2.0f;
    // Normals (1, 0) and (0, 1) have the mean (0.5, 0.5), and dividing by its squared length 0.5
    // gives the corner (1, 1). The floor of 0.1 keeps sharp turns from growing long spikes: the
    // result stays under 3.2 half widths.
    return mean / std::max(glm::dot(mean, mean), 0.1f);
}

}  // namespace

void CanvasMesh::Add(const DrawFill& fill) {
    const DrawShape& shape = fill.shape;
    if (shape.rect.IsEmpty()) return;
    Use(IsLarge(shape) ? Mode::Plain : Mode::Textured);
    const Ring edge = AddRing(shape, -kHalfPixel, Faded(fill.top, 0), Faded(fill.bottom, 0));
    const Ring solid = AddRing(shape, kHalfPixel, fill.top, fill.bottom);
    Join(edge, solid);
    // Only the inside can skip blending. The soft edge joined above has already gone into the
    // earlier batch, so this switch must stay after Join.
    if (IsLarge(shape) && fill.top.a >= 1 && fill.bottom.a >= 1) Use(Mode::Opaque);
    FillInside(shape, solid, kHalfPixel, fill.top, fill.bottom);
}

void CanvasMesh::Add(const DrawBorder& border) {
    if (border.shape.rect.IsEmpty()) return;
    Use(Mode::Textured);
    const float width = std::max(border.width, 1.0f);
    const Color clear = Faded(border.color, 0);
    const Ring outside = AddRing(border.shape, -kHalfPixel, clear, clear);
    // A width of 3 gives rings at -0.5, 0.5, 2.5 and 3.5: clear, solid, solid, clear. At width 1
    // the two solid rings would coincide, so one is left out.
    Ring solid = AddRing(border.shape, kHalfPixel, border.color, border.color);
    Join(outside, solid);
    if (width > 1) {
        const Ring innermost = AddRing(border.shape, width - kHalfPixel, border.color, border.color);
        Join(solid, innermost);
        solid = innermost;
    }
    Join(solid, AddRing(border.shape, width + kHalfPixel, clear, clear));
}

void CanvasMesh::Add(const DrawShadow& shadow) {
    if (shadow.shape.rect.IsEmpty()) return;
    Use(IsLarge(shadow.shape) ? Mode::Plain : Mode::Textured);
    const float blur = std::max(shadow.blur, kHalfPixel);
    // The blur reaches as far inside the shape's edge as outside it, so the rings run from inset 0
    // to twice the blur. With a blur of 8 they lie at 0, 4, 8, 12 and 16, and half strength falls
    // on inset 8.
    const DrawShape outline{shadow.shape.rect.Grown(blur), RadiusOf(shadow.shape) + blur, shadow.shape.rotation};
    // From zero up, `hiddenInset` says how far inside the shape the shadow may stop, and the
    // middle is left out. A negative value fills the middle.
    const bool hollow = shadow.hiddenInset >= 0;

    Ring ring = AddRing(outline, 0, Faded(shadow.color, 0), Faded(shadow.color, 0));
    const auto continueTo = [&](float inset, float strength) {
        const Ring inner = AddRing(outline, inset, Faded(shadow.color, strength), Faded(shadow.color, strength));
        Join(ring, inner);
        ring = inner;
    };
    const std::size_t stride = blur < kNarrowBlur ? 2 : 1;
    for (std::size_t step = stride; step < std::size(kShadowSteps); step += stride) {
        const float inset = blur * static_cast<float>(step) / 2;
        continueTo(inset, kShadowSteps[step]);
        if (hollow && inset >= blur + shadow.hiddenInset) return;
    }
    if (hollow) {
        // The blur ended before the hidden part began, so full strength is carried on up to there.
        continueTo(blur + shadow.hiddenInset, 1);
    } else {
        FillInside(outline, ring, 2 * blur, shadow.color, shadow.color);
    }
}

void CanvasMesh::Add(const DrawLine& line) {
    if (line.points.size() < 2) return;
    Use(Mode::Textured);
    // A width of 4 is solid for 1.5 on each side of the middle and fades out over one pixel more.
    // At width 1 or less only the middle itself has the full colour.
    const float core = std::max(line.width / 2 - kHalfPixel, 0.0f);
    for (std::size_t i = 0; i < line.points.size(); ++i) {
        const auto& [position, color] = line.points[i];
        const Vec2 miter = MiterAt(line.points, i);
        const std::uint32_t first = AddVertex(position - miter * (core + 1), Faded(color, 0));
        AddVertex(position - miter * core, color);
        AddVertex(position + miter * core, color);
        AddVertex(position + miter * (core + 1), Faded(color, 0));
        if (i == 0) continue;
        // Each point adds four vertices in a row, so v - 4 is the same place across the line at
        // the point before. The second point gives the quads (0, 1, 5, 4), (1, 2, 6, 5) and (2, 3,
        // 7, 6).
        for (std::uint32_t v = first; v < first + 3; ++v) AddQuad(v - 4, v - 3, v + 1, v);
    }
}

void CanvasMesh::AddPicture(Vec2 origin, const Rect& rect, float rotation, const Rect& texels, Color color) {
    Use(Mode::Textured);
    const auto first = static_cast<std::uint32_t>(vertices_.size());
    for (const Vec2 corner : kCorners) {
        // `rect` is relative to `origin` and turns about it, unlike the shapes above, which turn
        // about their own centre.
        AddVertex(origin + Rotated(rect.Center() + corner * rect.Size() / 2.0f, rotation), color);
        // Replaces the white texel that AddVertex gives. Shapes keep that one, so their vertex
        // colours show unchanged.
        vertices_.back().texel = texels.Center() + corner * texels.Size() / 2.0f;
    }
    AddQuad(first, first + 1, first + 2, first + 3);
}

void CanvasMesh::Clear() {
    vertices_.clear();
    indices_.clear();
    batches_.clear();
}

CanvasMesh::Ring CanvasMesh::AddRing(const DrawShape& shape, float inset, Color top, Color bottom) {
    const float outerRadius = RadiusOf(shape);
    // Taken from the shape's radius and not from the inset, so that all rings of one shape have
    // equal counts, as Join requires. Radius 16 gives 4 segments and thus 20 vertices; a radius
    // below half a pixel gives plain square corners.
    const int segments =
        outerRadius < kHalfPixel ? 0 : std::clamp(static_cast<int>(std::sqrt(outerRadius) * 1.2f), 2, 16);
    // An inset beyond the middle would turn the ring inside out; here it collapses onto the middle
    // line.
    inset = std::min(inset, HalfThickness(shape));
    const float radius = segments == 0 ? 0 : std::max(outerRadius - inset, 0.0f);
    // From the shape's centre to the centre of a corner's arc. For 100 x 40 with radius 10 and
    // inset 0.5, the arc has radius 9.5 and the reach is (40, 10).
    const Vec2 reach = shape.rect.Size() / 2.0f - inset - radius;
    const Vec2 turn = Rotated({1, 0}, -std::numbers::pi_v<float> / 2 / static_cast<float>(std::max(segments, 1)));

    const auto first = static_cast<std::uint32_t>(vertices_.size());
    Vec2 spoke(-radius, 0);
    for (const Vec2 corner : kCorners) {
        for (int i = 0; i <= segments; ++i) {
            // The spoke is carried from corner to corner: after its segments it has made a quarter
            // turn, which is where the next corner begins. That is why the first vertex of a
            // corner does not turn it.
            if (i > 0) spoke = {spoke.x * turn.x - spoke.y * turn.y, spoke.x * turn.y + spoke.y * turn.x};
            const Vec2 point = corner * reach + spoke;
            AddVertex(shape.rect.Center() + Rotated(point, shape.rotation), ColorAt(shape, point, top, bottom));
        }
    }
    return {first, static_cast<std::uint32_t>(vertices_.size()) - first};
}

void CanvasMesh::Join(Ring outer, Ring inner) {
    for (std::uint32_t i = 0; i < outer.count; ++i) {
        // The remainder closes the ring: of 20 vertices, number 19 is joined to number 0.
        const std::uint32_t next = (i + 1) % outer.count;
        AddQuad(outer.first + i, outer.first + next, inner.first + next, inner.first + i);
    }
}

// A fan in each corner, a strip along each side and one quad in the middle: few long, thin triangles.
void CanvasMesh::FillInside(const DrawShape& shape, Ring ring, float inset, Color top, Color bottom) {
    // The hubs sit at the centres of the corner arcs. With a radius smaller than the inset they
    // fall on the ring's own corners, and the quad in the middle covers everything.
    const Vec2 reach = shape.rect.Size() / 2.0f - std::min(std::max(RadiusOf(shape), inset), HalfThickness(shape));
    const auto hubs = static_cast<std::uint32_t>(vertices_.size());
    for (const Vec2 corner : kCorners) {
        AddVertex(shape.rect.Center() + Rotated(corner * reach, shape.rotation),
                  ColorAt(shape, corner * reach, top, bottom));
    }
    const std::uint32_t perCorner = ring.count / 4;
    for (std::uint32_t corner = 0; corner < 4; ++corner) {
        const std::uint32_t first = ring.first + corner * perCorner;
        const std::uint32_t last = first + perCorner - 1;
        const std::uint32_t next = (corner + 1) % 4;
        // A corner with 5 vertices gets 4 triangles; a square corner has one vertex and gets none.
        for (std::uint32_t v = first; v < last; ++v) indices_.insert(indices_.end(), {hubs + corner, v, v + 1});
        AddQuad(hubs + corner, last, ring.first + next * perCorner, hubs + next);
    }
    AddQuad(hubs, hubs + 1, hubs + 2, hubs + 3);
}

std::uint32_t CanvasMesh::AddVertex(Vec2 position, Color color) {
    const float alpha = std::clamp(color.a, 0.0f, 1.0f);
    // Colours are stored premultiplied: full red at alpha 0.5 becomes (128, 0, 0, 128).
    vertices_.push_back({position,
                         Atlas::kWhiteTexel,
                         {ToByte(color.r * alpha), ToByte(color.g * alpha), ToByte(color.b * alpha), ToByte(alpha)}});
    return static_cast<std::uint32_t>(vertices_.size() - 1);
}

void CanvasMesh::AddQuad(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
    // The corners must follow each other around the quad, as both triangles share the diagonal
    // from a to c.
    indices_.insert(indices_.end(), {a, b, c, a, c, d});
}

void CanvasMesh::Use(Mode mode) {
    // Only the last batch is compared, so shapes are never reordered to save a batch and later
    // ones still paint over earlier ones.
    if (batches_.empty() || batches_.back().mode != mode || batches_.back().clip != clip_) {
        batches_.push_back({mode, clip_, indices_.size()});
    }
}

}  // namespace vantor
