/*
 * Builds the surroundings of the cards under one object and hands back that object and the
 * hearth's. The wall and the floor are flat sheets with light worked out per vertex, dimming away
 * from the hearth. The marks for the piles are sprites set where TableLayout puts the piles, so
 * they follow when a pile is moved there.
 */
#include "table/room/Tavern.h"

#include "engine/render/Sprite.h"
#include "engine/scene/Scene.h"
#include "table/TableLayout.h"
#include "table/room/TableTop.h"

namespace vantor {
namespace {

constexpr float kFloorHeight = -14;
constexpr float kWallDistance = 43;
constexpr float kWallUnit = 0.125F;
constexpr Vec3 kHearthOnWall{0, 2.6F, -0.5F};
constexpr float kFeltUnit = 1.0F / 15;

// A rectangle in the xy plane, finely divided so that light can be painted on its vertices.
Mesh ShadedSheet(Vec2 low, Vec2 high, Vec2 tiles, const std::function<float(Vec2)>& light) {
    // Light is sampled only at the corners of the cells, so a pattern finer than a fourteenth of
    // the sheet would be lost.
    constexpr int kCells = 14;
    const auto corner = [&](int column, int row) {
        const Vec2 part = Vec2(column, row) / static_cast<float>(kCells);
        const Vec2 point = glm::mix(low, high, part);
        const float shade = light(point);
        return Vertex{Vec3(point, 0), Vec2(part.x, 1 - part.y) * tiles, {shade, shade, shade}};
    };
    Mesh mesh;
    for (int row = 0; row < kCells; ++row) {
        for (int column = 0; column < kCells; ++column) {
            mesh.AddQuad(corner(column, row + 1), corner(column + 1, row + 1), corner(column + 1, row),
                         corner(column, row));
        }
    }
    return mesh;
}

// These two are never seen much smaller than they are painted, and they are large, so they go without mipmaps.
SceneObject& AddScenery(SceneObject& room, std::string name, Pose pose, Mesh mesh, Texture texture) {
    // The texture came by value, so the sheet's own one keeps its setting.
    texture.mipmaps = false;
    SceneObject& object = room.AddChild(std::move(name));
    object.SetLocalPosition(pose.position).SetLocalEulerAngles(pose.eulerAngles);
    object.Add<MeshRenderer>(MakeMesh(std::move(mesh)), Material{.texture = MakeTexture(texture), .order = 1});
    return object;
}

// Like a stage set, the wall leans back to face a player who looks down at the table.
SceneObject& AddWall(SceneObject& room, SpriteSheet& sheet) {
    const SvgBox box = sheet.Svg()->Box("wall");
    // The sheet spans half the width to either side and rises from 0, so its origin is the middle
    // of the wall's foot, which stands at floor height.
    const Vec2 extent = Vec2(box.width / 2, box.height) * kWallUnit;
    const auto light = [extent](Vec2 point) {
        // Full light up to 0.45 of the way out, half at 0.725 and none at the edge. The foot of
        // the wall stays lit.
        return glm::smoothstep(1.0F, 0.45F, std::abs(point.x) / extent.x) *
               glm::smoothstep(1.0F, 0.45F, point.y / extent.y);
    };
    return AddScenery(room, "Wall", {{0, kFloorHeight, kWallDistance}, kFacingPlayer},
                      ShadedSheet({-extent.x, 0}, extent, Vec2(1), light), *sheet.Cut("wall").texture);
}

void AddFloor(SceneObject& room, SpriteSheet& sheet) {
    const auto light = [](Vec2 point) {
        // An ellipse about the foot of the wall: the sides lie 90 away and the near edge 43 + 77 =
        // 120, so the light reaches zero at those borders and the floor shows no hard end.
        const float fromHearth = glm::length((point - Vec2(0, kWallDistance)) / Vec2(90, 120));
        return glm::smoothstep(1.0F, 0.1F, fromHearth);
    };
    Texture planks = *sheet.Cut("floor").texture;
    // The planks are laid 6 times across and 2 times deep, 30 by 60 units a tile, which takes
    // coordinates beyond 1.
    planks.repeat = true;
    AddScenery(room, "Floor", {{0, kFloorHeight, 0}, kFaceUp},
               ShadedSheet({-90, -77}, {90, kWallDistance}, {6, 2}, light), planks);
}

void Decorate(SceneObject& room, SpriteSheet& sheet, const std::string& piece, Pose pose, float opacity) {
    MeshRenderer& picture = AddSprite(room, piece, sheet.Cut(piece), kFeltLayer);
    picture.object().SetLocalPosition(pose.position).SetLocalEulerAngles(pose.eulerAngles);
    picture.SetColor(Color{}.WithAlpha(opacity));
}

}  // namespace

Tavern BuildTavern(SceneObject& parent) {
    SceneObject& room = parent.AddChild("Casino");
    AddTableTop(room);

    SpriteSheet sheet(room.scene().assets(), "art/tavern.svg", kFeltUnit);
    SceneObject& wall = AddWall(room, sheet);
    AddFloor(room, sheet);

    constexpr float kStitching = 0.35F;
    Decorate(room, sheet, "emblem", {Vec3(0), kFaceUp}, kStitching / 2);
    Decorate(room, sheet, "drawPlace", {DrawPilePlace().position, kFaceUp}, kStitching);
    for (const bool player : {true, false}) {
        Decorate(room, sheet, "wonPlace", {WonPilePlace(player).position, kFaceUp}, kStitching);
    }
    Decorate(room, sheet, "stakes", {{19.3F, 0, 13.6F}, kFacingPlayer}, 1);
    // The hearth is a child of the wall, so its offset is in the leaning wall's own axes, where
    // -0.5 in z brings it towards the player.
    return {room, wall.AddChild("Hearth").SetLocalPosition(kHearthOnWall)};
}

}  // namespace vantor
