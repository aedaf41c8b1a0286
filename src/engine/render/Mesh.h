// Triangles, and the component that shows them. There is no lighting: shade is painted into colours and textures.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/Math.h"
#include "engine/render/Texture.h"
#include "engine/scene/Component.h"

namespace vantor {

struct Vertex {
    Vec3 position{0};
    Vec2 uv{0};  // (0, 0) is the top left of the texture
    Color color;
};

// A triangle's front is the side from which its corners run clockwise.
struct Mesh {
    // The corners in clockwise order.
    void AddQuad(const Vertex& a, const Vertex& b, const Vertex& c, const Vertex& d);

    // Centred in the xy plane, facing the negative z axis.
    static Mesh Quad(Vec2 size);
    // Centred, each side in its own shade of grey.
    static Mesh Box(Vec3 size);

    std::vector<Vertex> vertices;
    std::vector<std::uint16_t> indices;
    // Which way a flat mesh through the origin faces. Seen from behind it is skipped, so its texture is never made.
    std::optional<Vec3> facing;
};

using MeshPtr = std::shared_ptr<const Mesh>;

inline MeshPtr MakeMesh(Mesh mesh) {
    return std::make_shared<const Mesh>(std::move(mesh));
}

// Opaque surfaces are drawn first and hide what is behind them. The others follow by `order`, then far to near.
struct Material {
    enum class Blend { Opaque, Alpha, Additive };

    TexturePtr texture;
    Color color;
    Blend blend = Blend::Opaque;
    int order = 0;
    bool twoSided = false;
    bool depthTest = true;
    // Low to high in place of far to near, for things that lie on each other. Descendants stay on top of such a thing.
    bool sortByHeight = false;

    bool operator==(const Material&) const = default;
};

class MeshRenderer final : public Component {
public:
    struct Surface {
        MeshPtr mesh;
        Material material;
    };

    MeshRenderer(SceneObject& object, MeshPtr mesh, Material material);

    // A further mesh with a material of its own, such as the back of a card.
    MeshRenderer& AddSurface(MeshPtr mesh, Material material);
    const std::vector<Surface>& Surfaces() const { return surfaces_; }

    const Material& GetMaterial(std::size_t index = 0) const { return surfaces_.at(index).material; }
    void SetMesh(MeshPtr mesh, std::size_t index = 0);
    void SetMaterial(Material material, std::size_t index = 0);
    void SetTexture(TexturePtr texture, std::size_t index = 0);
    void SetColor(Color color, std::size_t index = 0);

private:
    std::vector<Surface> surfaces_;
};

}  // namespace vantor
