// The meshes and pictures that all cards share. A picture is painted when it is first seen.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/render/Sprite.h"
#include "rules/Card.h"

namespace vantor {

class CardArt {
public:
    explicit CardArt(const Assets& assets);

    // The played-count marker for its text, and its mirror image for the back of a revealed card.
    Sprite Tally(const std::string& text);
    Sprite TallyOnBack(const std::string& text);
    Sprite Suit(CardColor suit);

    SpriteSheet pieces;
    MeshPtr frontMesh;
    MeshPtr backMesh;
    std::vector<TexturePtr> FrontTextures;  // by card id
    TexturePtr BackTexture;
    // The markers' meshes already lie in their corners of the face. Their mirror images lie on the back, where a
    // revealed card shows its face.
    Sprite trumpMarker;
    Sprite pointMarker;
    Sprite trumpMarkerOnBack;
    Sprite pointMarkerOnBack;
    Sprite leadFrame;
    Sprite shadow;

private:
    std::map<std::string, Sprite> tallies_;
    std::map<std::string, Sprite> talliesOnBack_;
};

// Cards are painted from the table upwards, which keeps stacks and cards in flight in order without a depth test.
Material CardMaterial(TexturePtr texture);

}  // namespace vantor
