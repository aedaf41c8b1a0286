/*
 * Builds quads and boxes as indexed triangles, and keeps the mesh and material pairs that a
 * MeshRenderer draws. Setters that change a surface invalidate the object; SetTexture and SetColor
 * do so through SetMaterial.
 */
#include "engine/render/Mesh.h"

#include "engine/scene/SceneObject.h"

namespace vantor {

void Mesh::AddQuad(const Vertex& a, const Vertex& b, const Vertex& c, const Vertex& d) {
    // The indices come first, while vertices.size() is still the index of `a`. With four vertices
    // present they are 4, 5, 6 and 4, 6, 7. At 16 bits, they reach 65536 vertices at most.
    for (const int corner : {0, 1, 2, 0, 2, 3}) indices.push_back(static_cast<std::uint16_t>(vertices.size() + corner));
    vertices.insert(vertices.end(), {a, b, c, d});
}

Mesh Mesh::Quad(Vec2 size) {
    const Vec2 half = size / 2.0F;
    Mesh mesh;
    // From the top left by way of the top right, with texture v running down from the top edge.
    mesh.AddQuad({{-half.x, half.y, 0}, {0, 0}}, {{half.x, half.y, 0}, {1, 0}}, {{half.x, -half.y, 0}, {1, 1}},
                 {{-half.x, -half.y, 0}, {0, 1}});
    mesh.facing = Vec3(0, 0, -1);
    return mesh;
}

Mesh Mesh::Box(Vec3 size) {
    const std::pair<Vec3, float> sides[] = {{{0, 0, 0}, 0.85F},   {{0, 90, 0}, 0.7F}, {{0, 180, 0}, 0.6F},
                                            {{0, 270, 0}, 0.75F}, {{90, 0, 0}, 1},    {{270, 0, 0}, 0.5F}};
    Mesh mesh;
    for (const auto& [angles, shade] : sides) {
        std::vector<Vertex> corners = Quad({1, 1}).vertices;
        for (Vertex& corner : corners) {
            // Pushes a unit quad out to z = -0.5, turns it to its side, and scales last, so `size`
            // applies along the box's own axes. For size (2, 1, 4), the first corner of the
            // unturned side lands on (-1, 0.5, -2).
            corner.position = FromEuler(angles) * (corner.position - Vec3(0, 0, 0.5F)) * size;
            // The shade is baked into the vertex colours, giving each side a fixed brightness.
            corner.color = {shade, shade, shade};
        }
        mesh.AddQuad(corners[0], corners[1], corners[2], corners[3]);
    }
    return mesh;
}

MeshRenderer::MeshRenderer(SceneObject& object, MeshPtr mesh, Material material) : Component(object) {
    AddSurface(std::move(mesh), std::move(material));
}

MeshRenderer& MeshRenderer::AddSurface(MeshPtr mesh, Material material) {
    surfaces_.push_back({std::move(mesh), std::move(material)});
    object().Invalidate();
    return *this;
}

void MeshRenderer::SetMesh(MeshPtr mesh, std::size_t index) {
    // An index without a surface throws std::out_of_range; AddSurface is what makes new ones.
    surfaces_.at(index).mesh = std::move(mesh);
    object().Invalidate();
}

void MeshRenderer::SetMaterial(Material material, std::size_t index) {
    // Setting an equal material again does not invalidate the object.
    if (GetMaterial(index) == material) return;
    surfaces_[index].material = std::move(material);
    object().Invalidate();
}

void MeshRenderer::SetTexture(TexturePtr texture, std::size_t index) {
    // Works on a copy, so that SetMaterial can still compare the old material with the new one.
    Material material = GetMaterial(index);
    material.texture = std::move(texture);
    SetMaterial(std::move(material), index);
}

void MeshRenderer::SetColor(Color color, std::size_t index) {
    Material material = GetMaterial(index);
    material.color = color;
    SetMaterial(std::move(material), index);
}

}  // namespace vantor
