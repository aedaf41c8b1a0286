// A short text in the 3D scene. A painter decides what the text looks like.
#pragma once

#include <functional>
#include <string>

#include "engine/render/Sprite.h"

namespace vantor {

class TextMesh final : public Component {
public:
    using Painter = std::function<Sprite(const std::string& text)>;

    TextMesh(SceneObject& object, Material material, Painter painter);

    const std::string& Text() const { return text_; }
    void SetText(const std::string& text);
    std::optional<std::string> DisplayText() const override { return text_; }

private:
    MeshRenderer& renderer_;
    Painter painter_;
    std::string text_;
};

// Paints one centred line of ASCII in white, with an em of 1.
TextMesh::Painter FontPainter(std::string fontFile);

}  // namespace vantor
