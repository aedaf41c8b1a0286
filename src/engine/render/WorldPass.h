// Draws the scene's meshes as the main camera sees them.
#pragma once

#include <map>
#include <memory>

#include "engine/render/Mesh.h"

namespace vantor {

class Camera;
class Gl;

class WorldPass {
public:
    explicit WorldPass(Gl& gl);
    WorldPass(const WorldPass&) = delete;
    WorldPass& operator=(const WorldPass&) = delete;
    ~WorldPass();

    // Leaves depth testing and culling switched off.
    void Draw(const Camera& camera);

private:
    struct Buffers {
        unsigned vertexArray = 0;
        unsigned buffers[2] = {};
    };

    void Bind(const MeshPtr& mesh);
    void Apply(const Material& material);
    static void Free(const Buffers& buffers);

    Gl& gl_;
    unsigned program_;
    int transformUniform_;
    int tintUniform_;
    int uvScaleUniform_;
    std::map<std::weak_ptr<const Mesh>, Buffers, std::owner_less<>> meshes_;
};

}  // namespace vantor
