// Keeps a copy of the first three materials of the mesh renderer on its object, as they are at start.
#pragma once

#include <algorithm>
#include <array>

#include "engine/render/Mesh.h"
#include "engine/scene/SceneObject.h"

namespace vantor {

class HoloMaterialChange final : public Component {
public:
    using Component::Component;

    SceneObject* card = nullptr;
    std::array<Material, 3> changeToMaterial;
    std::vector<TexturePtr> Textures;
    std::vector<TexturePtr> HFMasks;

private:
    void Start() override {
        const auto* renderer = object().Get<MeshRenderer>();
        const std::size_t count = renderer ? std::min(renderer->Surfaces().size(), changeToMaterial.size()) : 0;
        for (std::size_t i = 0; i < count; ++i) changeToMaterial[i] = renderer->GetMaterial(i);
    }
};

}  // namespace vantor
