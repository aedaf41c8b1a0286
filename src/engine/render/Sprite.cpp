/*
 * Turns pieces of an SVG sheet into textured quads in the scene. A cut reads the piece's bounds at
 * once, but composes and decodes its document only when the texture is loaded.
 */
#include "engine/render/Sprite.h"

#include <stdexcept>

#include "engine/render/Assets.h"
#include "engine/scene/SceneObject.h"

namespace vantor {

TexturePtr SvgTexture(std::function<std::string()> draw) {
    return MakeTexture({[draw = std::move(draw)] { return DecodeImage(draw()); }});
}

MeshRenderer& AddSprite(SceneObject& parent, std::string name, const Sprite& sprite, int order, Material::Blend blend) {
    const Material material{
        .texture = sprite.texture, .blend = blend, .order = order, .twoSided = true, .depthTest = false};
    return parent.AddChild(std::move(name)).Add<MeshRenderer>(sprite.mesh, material);
}

SpriteSheet::SpriteSheet(const Assets& assets, const std::string& file, float unit) : unit_(unit) {
    auto svg = assets.Read(file);
    if (!svg) throw std::runtime_error("The drawing " + assets.PathOf(file) + " is missing.");
    svg_ = std::make_shared<const SvgSheet>(std::move(*svg));
}

Sprite SpriteSheet::Cut(const std::string& id, Vec2 pivot) {
    const SvgBox box = svg_->Box(id);
    // Cuts of one piece with different pivots share a texture. Its recipe holds the sheet itself,
    // so it still works after this object is gone.
    TexturePtr& texture = textures_[id];
    if (!texture) texture = SvgTexture([svg = svg_, box, id] { return svg->Document(box, svg->Piece(id)); });

    const Vec2 size(box.width, box.height);
    Mesh mesh = Mesh::Quad(size * unit_);
    // For the box 10 20 40 60, a pivot of zero and a unit of 0.01, the centre (30, 50) lands at
    // (0.3, -0.5).
    for (Vertex& vertex : mesh.vertices) vertex.position += ToScene(Vec2(box.x, box.y) + size / 2.0F - pivot);
    return {MakeMesh(std::move(mesh)), texture};
}

}  // namespace vantor
