/*
 * Shows a text as one textured quad. A new text makes the font painter measure the line and build
 * the quad at once, while the glyphs are painted only when the texture is loaded.
 */
#include "engine/render/TextMesh.h"

#include <algorithm>

#include "engine/render/canvas/Font.h"
#include "engine/scene/SceneObject.h"

namespace vantor {
namespace {

constexpr float kEmPixels = 48;
constexpr float kLineHeight = 1.3F;
// In ems from the top of the line, which leaves 0.3 em below it for descenders.
constexpr float kBaseline = 1;

void Stamp(Image& image, const Bitmap& glyph, glm::ivec2 pen) {
    for (int y = 0; y < glyph.size.y; ++y) {
        for (int x = 0; x < glyph.size.x; ++x) {
            const glm::ivec2 at = pen + glyph.offset + glm::ivec2(x, y);
            if (at.x < 0 || at.y < 0 || at.x >= image.width || at.y >= image.height) continue;
            std::uint8_t* pixel = image.At(at.x, at.y);
            std::fill_n(pixel, 3, 0xFF);
            // The boxes of neighbouring glyphs may overlap. The larger alpha wins, so an empty
            // corner of one does not erase the other.
            pixel[3] = std::max(pixel[3], glyph.rgba[(y * glyph.size.x + x) * 4 + 3]);
        }
    }
}

Image PaintLine(Font& font, const std::string& text, Vec2 ems) {
    const glm::ivec2 size = glm::max(ems * kEmPixels, 1.0F);
    Image image(size.x, size.y);
    Vec2 pen(0, kBaseline);
    for (const unsigned char code : text) {
        Stamp(image, font.Rasterize(code, kEmPixels, 0), pen * kEmPixels);
        pen.x += font.Advance(code);
    }
    return image;
}

}  // namespace

TextMesh::Painter FontPainter(std::string fontFile) {
    // Copies of the painter and textures not yet loaded share this font and keep it alive.
    return [font = std::make_shared<Font>(std::move(fontFile))](const std::string& text) {
        Vec2 ems(0, kLineHeight);
        for (const unsigned char code : text) ems.x += font->Advance(code);
        return Sprite{MakeMesh(Mesh::Quad(ems)), MakeTexture({[=] { return PaintLine(*font, text, ems); }})};
    };
}

TextMesh::TextMesh(SceneObject& object, Material material, Painter painter)
    : Component(object),
      renderer_(object.Add<MeshRenderer>(MakeMesh({}), std::move(material))),
      painter_(std::move(painter)) {}

void TextMesh::SetText(const std::string& text) {
    // text_ starts empty, so the constructor's empty mesh stays until the first text that is not
    // empty.
    if (text == text_) return;
    text_ = text;
    const Sprite sprite = painter_(text);
    renderer_.SetMesh(sprite.mesh);
    renderer_.SetTexture(sprite.texture);
}

}  // namespace vantor
