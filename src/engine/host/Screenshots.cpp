#include "engine/host/Screenshots.h"

#include "engine/host/GlWindow.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scene.h"

#ifdef VANTOR_SANITIZE
#include <sanitizer/lsan_interface.h>
#endif

namespace vantor {

Screenshots::Screenshots(Scene& scene) : scene_(scene) {}

Screenshots::~Screenshots() {
    if (window_) window_->MakeCurrent();
}

Image Screenshots::Take() {
#ifdef VANTOR_SANITIZE
    // The software driver does not free what it allocates for its first triangle.
    const __lsan::ScopedDisabler driverLeaks;
#endif
    if (!window_) window_ = std::make_unique<GlWindow>("", glm::ivec2(16, 16), GlWindow::Kind::Offscreen);
    window_->MakeCurrent();
    if (!renderer_) renderer_ = std::make_unique<Renderer>(scene_.runtime().log);
    return renderer_->Capture(scene_);
}

}  // namespace vantor
