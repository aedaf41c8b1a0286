// Draws a scene into the current OpenGL ES 3 context: the world, and the canvas over it.
#pragma once

#include "engine/render/Gl.h"
#include "engine/render/WorldPass.h"
#include "engine/render/canvas/CanvasPass.h"
#include "engine/render/canvas/DrawList.h"

namespace vantor {

class Scene;

class Renderer {
public:
    explicit Renderer(Log& log) : gl_(log) {}
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;
    ~Renderer();

    enum class Layers { All, CanvasOnly };

    void Draw(Scene& scene, Layers layers = Layers::All);
    // Draws off screen and reads the picture back.
    Image Capture(Scene& scene);

private:
    Gl gl_;
    WorldPass world_{gl_};
    CanvasPass canvas_{gl_};
    DrawList drawList_;
    // The previous frame's fence: a frame waits for it, so that the driver has at most one frame in hand.
    void* frameDone_ = nullptr;
};

}  // namespace vantor
