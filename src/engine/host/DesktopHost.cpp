/*
 * Drives a scene in an SDL window: each pass ticks the scene's loop, turns SDL events into input,
 * draws if something changed and then sleeps until the loop has work or an event arrives. After
 * the scene asks to quit, the loop alone keeps ticking for a limited time while the exit is held.
 * Window, device and renderer live as long as the host, and the time of the last drawn frame
 * limits the pace.
 */
#include "engine/host/DesktopHost.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/host/InputRouter.h"
#include "engine/render/Assets.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scene.h"

namespace vantor {
namespace {

constexpr glm::ivec2 kSmallestWindow{320, 320};
constexpr glm::ivec2 kIconSize{64, 64};

// The shortcuts are checked before the table. A key in neither gives None, and its KeyDown is
// still sent on.
Key ToKey(const SDL_Keysym& pressed) {
    constexpr std::pair<SDL_Keycode, Key> kKeys[] = {
        {SDLK_BACKSPACE, Key::Backspace}, {SDLK_DELETE, Key::Delete}, {SDLK_LEFT, Key::Left},
        {SDLK_RIGHT, Key::Right},         {SDLK_UP, Key::Up},         {SDLK_DOWN, Key::Down},
        {SDLK_HOME, Key::Home},           {SDLK_END, Key::End},       {SDLK_RETURN, Key::Enter},
        {SDLK_KP_ENTER, Key::Enter},      {SDLK_ESCAPE, Key::Escape}, {SDLK_TAB, Key::Tab}};
    const bool control = (pressed.mod & KMOD_CTRL) != 0;
    if (control && pressed.sym == SDLK_v) return Key::Paste;
    if (control && pressed.sym == SDLK_a) return Key::SelectAll;
    for (const auto& [code, key] : kKeys) {
        if (code == pressed.sym) return key;
    }
    return Key::None;
}

// SDL reports the first finger as the left mouse button.
std::optional<InputEvent> ToInput(const SDL_Event& event, Vec2 pixelsPerPoint) {
    using Kind = InputEvent::Kind;
    // SDL gives positions in window points. At two pixels per point, (100, 50) becomes (200, 100).
    const auto at = [&](int x, int y) { return Vec2(x, y) * pixelsPerPoint; };
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT) return std::nullopt;
            return InputEvent{event.button.state == SDL_PRESSED ? Kind::PointerDown : Kind::PointerUp,
                              at(event.button.x, event.button.y)};
        case SDL_MOUSEMOTION:
            return InputEvent{Kind::PointerMove, at(event.motion.x, event.motion.y)};
        case SDL_MOUSEWHEEL:
            return InputEvent{Kind::Wheel, at(event.wheel.mouseX, event.wheel.mouseY), event.wheel.preciseY};
        // A mouse stays in place when its button is released, but a lifted finger is gone, so the
        // pointer leaves as well.
        case SDL_FINGERUP:
            return InputEvent{Kind::PointerLeave};
        case SDL_WINDOWEVENT:
            if (event.window.event != SDL_WINDOWEVENT_LEAVE) return std::nullopt;
            return InputEvent{Kind::PointerLeave};
        case SDL_TEXTINPUT:
            return InputEvent{.kind = Kind::Text, .text = event.text.text};
        case SDL_KEYDOWN:
            return InputEvent{.kind = Kind::KeyDown, .key = ToKey(event.key.keysym)};
        default:
            return std::nullopt;
    }
}

}  // namespace

// The window is made first because the device reads OpenGL's strings in its constructor.
// Destruction runs in reverse, so the renderer goes before the window.
DesktopHost::DesktopHost(const std::string& title, glm::ivec2 size, Log& log)
    : window_(title, size, GlWindow::Kind::OnScreen), device_(window_), renderer_(std::make_unique<Renderer>(log)) {
    SDL_SetWindowMinimumSize(window_.Handle(), kSmallestWindow.x, kSmallestWindow.y);
    SDL_GL_SetSwapInterval(1);
}

// Defined here, where Renderer is a complete type, as the unique_ptr needs to destroy it.
DesktopHost::~DesktopHost() = default;

void DesktopHost::Run(Scene& scene) {
    InputRouter input(scene);
    ShowIcon(scene);
    while (!scene.IsQuitRequested()) Step(scene, input);
    scene.AnnounceQuit();

    // The window stays open a moment longer for what must still reach the server, and draws nothing more.
    Loop& loop = scene.loop();
    if (scene.IsExitHeld()) SDL_HideWindow(window_.Handle());
    const double giveUpAt = loop.clock().Now() + Scene::kExitGraceSeconds;
    while (scene.IsExitHeld() && loop.clock().Now() < giveUpAt) {
        loop.Tick();
        const double idle = std::min(loop.IdleSeconds(), giveUpAt - loop.clock().Now());
        // Rounded up, because 0.4 ms cut down to 0 would make the loop spin instead of sleep.
        if (idle > 0) SDL_WaitEventTimeout(nullptr, static_cast<int>(std::ceil(idle * 1000)));
    }
}

bool DesktopHost::Step(Scene& scene, InputRouter& input) {
    Loop& loop = scene.loop();
    loop.Tick();
    PumpEvents(scene, input);

    // Network traffic and a moving mouse wake the loop more often than frames are wanted.
    const double now = loop.clock().Now();
    // Three quarters of a frame are enough, so a pass that wakes slightly early may still draw.
    const bool mayDraw = now - lastDrawn_ >= Loop::kFrameSeconds * 0.75;
    // The order matters: when it is too early to draw, the invalidation is not taken and stays for
    // a later pass.
    const bool draws = mayDraw && scene.TakeInvalidation();
    if (draws) {
        // The world's pictures and shaders are made when it is first drawn; the window does not wait for that.
        const bool isFirst = std::exchange(lastDrawn_, now) < 0;
        renderer_->Draw(scene, isFirst ? Renderer::Layers::CanvasOnly : Renderer::Layers::All);
        // The first picture holds the canvas only; this asks for a second one with all layers.
        if (isFirst) scene.Invalidate();
        SDL_GL_SwapWindow(window_.Handle());
    }
    // A change may still be waiting, so the loop is asked for another frame before the sleep below
    // is measured.
    if (!mayDraw) loop.RequestFrame();

    const int milliseconds = static_cast<int>(std::ceil(loop.IdleSeconds() * 1000));
    // With a null event SDL leaves what arrived in the queue, where the next PumpEvents finds it.
    if (milliseconds > 0) SDL_WaitEventTimeout(nullptr, milliseconds);
    return draws;
}

void DesktopHost::PumpEvents(Scene& scene, InputRouter& input) {
    for (SDL_Event event; SDL_PollEvent(&event);) {
        // SDL reports SIGINT and SIGTERM this way too.
        if (event.type == SDL_QUIT) scene.RequestQuit();
        if (event.type == SDL_WINDOWEVENT) {
            // Comes before the scale is worked out below, so that positions use the new size in
            // pixels.
            device_.RefreshSize();
            scene.Invalidate();
        }
        glm::ivec2 points{1, 1};
        SDL_GetWindowSize(window_.Handle(), &points.x, &points.y);
        if (const auto translated = ToInput(event, Vec2(device_.ScreenSize()) / Vec2(points)))
            input.Handle(*translated);
    }
}

void DesktopHost::ShowIcon(const Scene& scene) const {
    const auto file = scene.assets().Read("icon.svg");
    if (!file) return;
    Image icon = DecodeImage(*file, kIconSize);
    // The surface borrows the icon's pixels, so the image must outlive it. A row is width times 4
    // bytes, 256 for 64 pixels.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(icon.pixels.data(), icon.width, icon.height, 32,
                                                              icon.width * 4, SDL_PIXELFORMAT_RGBA32);
    SDL_SetWindowIcon(window_.Handle(), surface);
    SDL_FreeSurface(surface);
}

}  // namespace vantor
