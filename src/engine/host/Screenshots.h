// Pictures of a scene that has no window. OpenGL is started for the first one.
#pragma once

#include <memory>

#include "engine/render/Image.h"

namespace vantor {

class GlWindow;
class Renderer;
class Scene;

class Screenshots {
public:
    explicit Screenshots(Scene& scene);
    ~Screenshots();

    Image Take();

private:
    Scene& scene_;
    std::unique_ptr<GlWindow> window_;
    std::unique_ptr<Renderer> renderer_;
};

}  // namespace vantor
