/*
 * Brings up SDL video, then a window, then an OpenGL ES 3 context, each step needing the one
 * before. Each result goes into a shared_ptr with its own deleter as soon as it exists, so an
 * exception halfway releases what was already opened. The members are declared in the same order,
 * so destruction runs backwards: context, window, video.
 */
#include "engine/host/GlWindow.h"

#include <SDL.h>

#include <stdexcept>

#ifdef VANTOR_SANITIZE
#include <sanitizer/lsan_interface.h>
#endif

namespace vantor {
namespace {

[[noreturn]] void Fail(const std::string& what) {
    // SDL keeps a single last error, so this has to run before another SDL call can replace it.
    throw std::runtime_error(what + " (" + SDL_GetError() + ")");
}

std::shared_ptr<void> StartVideo(GlWindow::Kind kind) {
    if (kind == GlWindow::Kind::Offscreen) {
        // Hints have to be in place before SDL_InitSubSystem, which picks the driver. The override
        // priority beats an SDL_VIDEODRIVER set in the environment.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    } else {
        // Left to itself, SDL falls back on a driver that shows nothing. The environment may still choose.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11",
                                SDL_HINT_DEFAULT);
    }
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("There is no display to open a window on");
    // A shared_ptr runs its deleter even for a null pointer, so this one holds nothing but the
    // duty to shut video down.
    return {nullptr, [](void*) { SDL_QuitSubSystem(SDL_INIT_VIDEO); }};
}

}  // namespace

GlWindow::GlWindow(const std::string& title, glm::ivec2 size, Kind kind) {
#ifdef VANTOR_SANITIZE
    // The graphics driver does not free what it allocates as it starts.
    const __lsan::ScopedDisabler driverLeaks;
#endif
    video_ = StartVideo(kind);
    // SDL reads these attributes while it creates the window and the context, so setting them
    // later would have no effect.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);

    SDL_Window* window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                                          SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window) Fail("Cannot open a window for OpenGL ES 3");
    window_.reset(window, SDL_DestroyWindow);

    SDL_GLContext context = SDL_GL_CreateContext(window);
    if (!context) Fail("The graphics driver does not offer OpenGL ES 3");
    context_.reset(context, SDL_GL_DeleteContext);
}

glm::ivec2 GlWindow::PixelSize() const {
    glm::ivec2 size{1, 1};
    // With high DPI allowed, the drawable can have more pixels than the window size passed to the
    // constructor.
    SDL_GL_GetDrawableSize(Handle(), &size.x, &size.y);
    return size;
}

void GlWindow::MakeCurrent() const {
    SDL_GL_MakeCurrent(Handle(), context_.get());
}

}  // namespace vantor
