// Runs a scene in a desktop window. It draws only when the picture has changed, and sleeps in between.
#pragma once

#include <memory>
#include <string>

#include "engine/host/DesktopDevice.h"
#include "engine/host/GlWindow.h"

namespace vantor {

class InputRouter;
class Log;
class Renderer;
class Scene;

class DesktopHost {
public:
    // Throws std::runtime_error without a display or without OpenGL ES 3.
    DesktopHost(const std::string& title, glm::ivec2 size, Log& log);
    ~DesktopHost();

    Device& device() { return device_; }

    // Returns when the window is closed, on SIGINT or SIGTERM, or when the scene asks to quit, in each case after
    // the quit callbacks have run.
    void Run(Scene& scene);
    // One pass of Run: tick, input, picture, sleep. True when it drew a frame.
    bool Step(Scene& scene, InputRouter& input);

private:
    void PumpEvents(Scene& scene, InputRouter& input);
    void ShowIcon(const Scene& scene) const;

    GlWindow window_;
    DesktopDevice device_;
    std::unique_ptr<Renderer> renderer_;
    double lastDrawn_ = -1;
};

}  // namespace vantor
