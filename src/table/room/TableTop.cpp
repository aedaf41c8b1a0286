/*
 * Builds the table as two meshes of nested outlines. A list of rings describes a cross-section
 * from the inside out; RingVertex places one point of a ring on a rounded rectangle, and Lathe
 * joins each ring to the next with triangles. Colour and firelight are baked into the vertices,
 * and a texture adds a fine grey grain to the felt.
 */
#include "table/room/TableTop.h"

#include <cmath>
#include <glm/gtc/constants.hpp>
#include <span>

#include "base/Random.h"
#include "engine/render/Mesh.h"
#include "engine/scene/SceneObject.h"

namespace vantor {
namespace {

constexpr Vec2 kFeltCenter{0, -1.4F};
constexpr Vec2 kFeltHalfSize{26, 26.1F};
constexpr float kCornerRadius = 9;
constexpr int kCornerSteps = 12;
constexpr int kOutlinePoints = 4 * (kCornerSteps + 1);
constexpr float kWeaveTile = 7;

// One line around the table: the felt's edge, shrunk by `scale` and then pushed out by `outset`.
struct Ring {
    float scale;
    float outset;
    float height;
    std::uint32_t color;
};

// Neighbouring rings are never less than a pixel apart, which is what makes the edges between the colours smooth.
constexpr Ring kFelt[] = {
    {0, 0, 0, 0x2B8655},    {0.3F, 0, 0, 0x277E50},  {0.55F, 0, 0, 0x1F6E45},
    {0.8F, 0, 0, 0x175838}, {1, -1.4F, 0, 0x10452C}, {1, 0, 0, 0x061F14},
};
// Starts with the shape, height and colour of the felt's last ring, so that the two meshes meet
// without a gap.
constexpr Ring kRim[] = {
    {1, 0, 0, 0x061F14},       {1, 0.15F, 0.1F, 0x9C7530}, {1, 0.3F, 0.2F, 0xE0B45A},  {1, 0.5F, 0.2F, 0x2B170A},
    {1, 0.9F, 0.4F, 0x5C3417}, {1, 1.7F, 0.5F, 0x7D4A22},  {1, 2.1F, 0.5F, 0x8F5A2C},  {1, 2.5F, 0.5F, 0x6E3F1C},
    {1, 3.3F, 0.3F, 0x4A2912}, {1, 3.7F, 0, 0x1C0F07},     {1, 3.7F, -0.8F, 0x2B170A}, {1, 3.4F, -4, 0x0A0503},
};

Vertex RingVertex(const Ring& ring, int index) {
    // A corner takes 13 points, both ends included. On the felt's edge, point 12 ends corner 0 at
    // x = 17 and point 13 begins corner 1 at x = -17, facing the same way, so the step between
    // them is the straight side.
    const int corner = index / (kCornerSteps + 1) % 4;
    const float turn = static_cast<float>(corner) + static_cast<float>(index % (kCornerSteps + 1)) / kCornerSteps;
    const Vec2 outward(std::cos(turn * glm::half_pi<float>()), std::sin(turn * glm::half_pi<float>()));
    const Vec2 quadrant(corner == 0 || corner == 3 ? 1 : -1, corner < 2 ? 1 : -1);
    const Vec2 edge = quadrant * (kFeltHalfSize - kCornerRadius) + outward * kCornerRadius;
    // Scale shrinks the outline towards the centre, whereas outset moves along the edge's normal
    // and so keeps a band equally wide round the corners.
    const Vec2 point = kFeltCenter + edge * ring.scale + outward * ring.outset;

    // The hearth warms the far side.
    const float warmth = glm::smoothstep(-30.0F, 26.0F, point.y);
    const Color light = Lerp(Color{0.74F, 0.8F, 0.82F}, Color{1.2F, 1.08F, 0.95F}, warmth);
    return {{point.x, ring.height, point.y}, point / kWeaveTile, Color::Hex(ring.color) * light};
}

MeshPtr Lathe(std::span<const Ring> rings) {
    Mesh mesh;
    for (const Ring& ring : rings) {
        for (int i = 0; i < kOutlinePoints; ++i) mesh.vertices.push_back(RingVertex(ring, i));
    }
    for (int inner = 0; inner + kOutlinePoints < std::ssize(mesh.vertices); inner += kOutlinePoints) {
        const int outer = inner + kOutlinePoints;
        for (int i = 0; i < kOutlinePoints; ++i) {
            const int next = (i + 1) % kOutlinePoints;
            for (const int index : {inner + i, inner + next, outer + next, inner + i, outer + next, outer + i}) {
                // Indices have 16 bits, which is ample: the rim's 12 rings of 52 points make 624
                // vertices.
                mesh.indices.push_back(static_cast<std::uint16_t>(index));
            }
        }
    }
    return MakeMesh(std::move(mesh));
}

Image Weave() {
    constexpr int kSide = 64;
    Random random(1);
    Image image(kSide, kSide);
    for (int y = 0; y < kSide; ++y) {
        for (int x = 0; x < kSide; ++x) {
            std::fill_n(image.At(x, y), 3, static_cast<std::uint8_t>(random.Range(232, 256)));
            image.At(x, y)[3] = 255;
        }
    }
    return image;
}

}  // namespace

void AddTableTop(SceneObject& room) {
    // The weave's coordinates run below 0 and above 1, one tile to 7 units, so the texture has to
    // repeat.
    const Material felt{.texture = MakeTexture({.load = Weave, .mipmaps = false, .repeat = true})};
    room.AddChild("TableTop").Add<MeshRenderer>(Lathe(kFelt), felt).AddSurface(Lathe(kRim), {});
}

}  // namespace vantor
