#include "table/art/CardArt.h"

#include "table/TableLayout.h"
#include "table/art/CardFaces.h"

namespace vantor {
namespace {

constexpr float kDrawingUnit = kCardSize.x / kCardDrawing.width;
// The indices take the top left and bottom right corners; the markers keep to the rest of the margin.
constexpr Vec2 kTrumpCorner{89, -139};
constexpr Vec2 kPointCorner{-89, 141};
constexpr Vec2 kTallyPlace{98, -30};

Mesh TurnedOver(Mesh mesh) {
    for (Vertex& vertex : mesh.vertices) vertex.position.x = -vertex.position.x;
    mesh.facing = Vec3(0, 0, 1);
    return mesh;
}

Sprite OnBack(const Sprite& sprite) {
    return {MakeMesh(TurnedOver(*sprite.mesh)), sprite.texture};
}

// A black rectangle whose outer `blur` pixels fade away.
Image SoftCard(glm::ivec2 size, float blur) {
    constexpr float kOpacity = 150;
    Image image(size.x, size.y);
    const Vec2 half = Vec2(size) / 2.0F;
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) {
            const Vec2 beyond = glm::max(glm::abs(Vec2(x, y) + 0.5F - half) - (half - blur), 0.0F);
            image.At(x, y)[3] = static_cast<std::uint8_t>(kOpacity * glm::smoothstep(blur, 0.0F, glm::length(beyond)));
        }
    }
    return image;
}

Sprite Shadow() {
    // The shadow is dark right up to the card's edge and fades out over a centimetre beyond it.
    constexpr Vec2 kSize = Vec2(kCardSize) + 2.0F;
    constexpr float kPixelsPerUnit = 6;
    Mesh mesh = Mesh::Quad(kSize);
    mesh.facing.reset();
    const auto paint = [=] { return SoftCard(kSize * kPixelsPerUnit, 1.3F * kPixelsPerUnit); };
    // Mipmapped like the other pictures, though it is never drawn small, so that it shares their shader.
    return {MakeMesh(std::move(mesh)), MakeTexture({.load = paint})};
}

}  // namespace

CardArt::CardArt(const Assets& assets)
    : pieces(assets, "art/cards.svg", kDrawingUnit),
      frontMesh(MakeMesh(Mesh::Quad(kCardSize))),
      backMesh(MakeMesh(TurnedOver(Mesh::Quad(kCardSize)))),
      BackTexture(SvgTexture([cards = pieces.Svg()] { return DrawCardBack(*cards); })),
      trumpMarker(pieces.Cut("trumpMarker", -kTrumpCorner)),
      pointMarker(pieces.Cut("pointMarker", -kPointCorner)),
      trumpMarkerOnBack(OnBack(trumpMarker)),
      pointMarkerOnBack(OnBack(pointMarker)),
      leadFrame(pieces.Cut("leadFrame")),
      shadow(Shadow()) {
    const auto courts = SpriteSheet(assets, "art/courts.svg", kDrawingUnit).Svg();
    for (int id = 0; id < kCardIdCount; ++id) {
        FrontTextures.push_back(
            SvgTexture([cards = pieces.Svg(), courts, id] { return DrawCardFace(*cards, *courts, id); }));
    }
}

Sprite CardArt::Tally(const std::string& text) {
    Sprite& tally = tallies_[text];
    if (!tally.mesh) {
        tally = {pieces.Cut("tally", -kTallyPlace).mesh,
                 SvgTexture([cards = pieces.Svg(), text] { return DrawTally(*cards, text); })};
    }
    return tally;
}

Sprite CardArt::TallyOnBack(const std::string& text) {
    Sprite& tally = talliesOnBack_[text];
    if (!tally.mesh) tally = OnBack(Tally(text));
    return tally;
}

Sprite CardArt::Suit(CardColor suit) {
    return {MakeMesh(Mesh::Quad(Vec2(kSuitDrawing.width, kSuitDrawing.height) * kDrawingUnit)),
            SvgTexture([cards = pieces.Svg(), suit] { return DrawSuit(*cards, suit); })};
}

Material CardMaterial(TexturePtr texture) {
    return {.texture = std::move(texture),
            .blend = Material::Blend::Alpha,
            .order = kCardLayer,
            .depthTest = false,
            .sortByHeight = true};
}

}  // namespace vantor
