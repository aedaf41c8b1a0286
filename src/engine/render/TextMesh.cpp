#include "engine/render/TextMesh.h"

#include "engine/scene/SceneObject.h"

namespace vantor {

TextMesh::TextMesh(SceneObject& object, Material material, Painter painter)
    : Component(object),
      renderer_(object.Add<MeshRenderer>(MakeMesh({}), std::move(material))),
      painter_(std::move(painter)) {}

void TextMesh::SetText(const std::string& text) {
    if (text == text_) return;
    text_ = text;
    const Sprite sprite = painter_(text);
    renderer_.SetMesh(sprite.mesh);
    renderer_.SetTexture(sprite.texture);
}

}  // namespace vantor
