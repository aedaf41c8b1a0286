// An SDL window with a current OpenGL ES 3 context.
#pragma once

#include <glm/vec2.hpp>
#include <memory>
#include <string>

struct SDL_Window;

namespace vantor {

class GlWindow {
public:
    enum class Kind { OnScreen, Offscreen };

    // Throws std::runtime_error, with a line for the user, without a display or without OpenGL ES 3.
    GlWindow(const std::string& title, glm::ivec2 size, Kind kind);

    SDL_Window* Handle() const { return window_.get(); }
    glm::ivec2 PixelSize() const;
    void MakeCurrent() const;

private:
    std::shared_ptr<void> video_;
    std::shared_ptr<SDL_Window> window_;
    std::shared_ptr<void> context_;
};

}  // namespace vantor
