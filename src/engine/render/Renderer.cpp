#include "engine/render/Renderer.h"

#include <GLES3/gl3.h>

#include <utility>

#include "engine/device/Device.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"

namespace vantor {
namespace {

void Attach(GLuint renderbuffer, GLenum format, GLenum attachment, glm::ivec2 size) {
    glBindRenderbuffer(GL_RENDERBUFFER, renderbuffer);
    glRenderbufferStorage(GL_RENDERBUFFER, format, size.x, size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, renderbuffer);
}

}  // namespace

Renderer::~Renderer() {
    glDeleteSync(static_cast<GLsync>(frameDone_));
}

void Renderer::Draw(Scene& scene, Layers layers) {
    // A frame waits until the driver has drawn the one before. The driver holds on to what a frame asks of it until
    // it is drawn, and a software renderer that falls behind gathered many frames of it, each some megabytes, and
    // kept the memory after. A window that shows every frame waits anyway; a frame drawn off screen did not.
    if (frameDone_) {
        glClientWaitSync(static_cast<GLsync>(frameDone_), GL_SYNC_FLUSH_COMMANDS_BIT, GL_TIMEOUT_IGNORED);
        glDeleteSync(static_cast<GLsync>(std::exchange(frameDone_, nullptr)));
    }
    const glm::ivec2 size = scene.device().ScreenSize();
    const Camera* camera = Camera::Main(scene);
    const Color background = camera ? camera->background : Color{0, 0, 0};
    glViewport(0, 0, size.x, size.y);
    glDisable(GL_SCISSOR_TEST);
    glClearColor(background.r, background.g, background.b, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);

    if (camera && layers == Layers::All) world_.Draw(*camera);
    if (auto* canvas = scene.Root().GetInChildren<ui::Canvas>(false)) {
        drawList_.Clear();
        canvas->UpdateLayout();
        canvas->Paint(drawList_);
        canvas_.Draw(drawList_, size);
    }
    gl_.CollectGarbage();
    frameDone_ = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
    glFlush();
}

Image Renderer::Capture(Scene& scene) {
    const glm::ivec2 size = scene.device().ScreenSize();
    GLuint framebuffer = 0;
    GLuint renderbuffers[2] = {};
    glGenFramebuffers(1, &framebuffer);
    glGenRenderbuffers(2, renderbuffers);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    Attach(renderbuffers[0], GL_RGBA8, GL_COLOR_ATTACHMENT0, size);
    Attach(renderbuffers[1], GL_DEPTH_COMPONENT24, GL_DEPTH_ATTACHMENT, size);

    Draw(scene);
    Image image(size.x, size.y);
    for (int y = 0; y < size.y; ++y)
        glReadPixels(0, size.y - 1 - y, size.x, 1, GL_RGBA, GL_UNSIGNED_BYTE, image.At(0, y));
    for (std::size_t alpha = 3; alpha < image.pixels.size(); alpha += 4) image.pixels[alpha] = 0xFF;

    glDeleteFramebuffers(1, &framebuffer);
    glDeleteRenderbuffers(2, renderbuffers);
    return image;
}

}  // namespace vantor
