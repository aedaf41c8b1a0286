// Flat pictures in the 3D scene, cut from SVG sheets.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/render/Mesh.h"
#include "engine/render/SvgSheet.h"

namespace vantor {

class Assets;

struct Sprite {
    MeshPtr mesh;
    TexturePtr texture;
};

// A texture of the document that `draw` gives, at the size that the document states.
TexturePtr SvgTexture(std::function<std::string()> draw);

// A child that shows the sprite from both sides, over everything of a lower `order`.
MeshRenderer& AddSprite(SceneObject& parent, std::string name, const Sprite& sprite, int order,
                        Material::Blend blend = Material::Blend::Alpha);

class SpriteSheet {
public:
    // `unit` is the size in the scene of one unit of the drawing. Throws std::runtime_error when the file is missing.
    SpriteSheet(const Assets& assets, const std::string& file, float unit);

    const std::shared_ptr<const SvgSheet>& Svg() const { return svg_; }
    // A point of the drawing as an offset in the scene.
    Vec3 ToScene(Vec2 point) const { return Vec3(point.x, -point.y, 0) * unit_; }
    // A piece in the xy plane, with the drawing's point `pivot` at the origin.
    Sprite Cut(const std::string& id, Vec2 pivot = Vec2(0));

private:
    std::shared_ptr<const SvgSheet> svg_;
    float unit_;
    std::map<std::string, TexturePtr> textures_;
};

}  // namespace vantor
