/*
 * Walks the scene tree, gathers the surfaces to show, sorts them and draws them one by one with a
 * single shader program. Material state is set anew for each surface, so neighbours in the order
 * may differ freely. A mesh is uploaded when it is first drawn, and its buffers are freed at the
 * end of a pass once nobody owns the mesh.
 */
#include "engine/render/WorldPass.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <tuple>

#include "engine/render/Camera.h"
#include "engine/render/Gl.h"
#include "engine/scene/Scene.h"

namespace vantor {
namespace {

constexpr const char* kVertexShader = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec2 texel;
layout(location = 2) in vec4 color;
uniform mat4 transform;
uniform vec4 tint;
uniform vec2 uvScale;
out vec2 uv;
out vec4 shade;
void main() {
    gl_Position = transform * vec4(position, 1.0);
    uv = texel * uvScale;
    shade = vec4(color.rgb * color.a, color.a) * tint;
})";

constexpr const char* kFragmentShader = R"(
in vec2 uv;
in vec4 shade;
uniform sampler2D picture;
out vec4 pixel;
// The bias keeps small print crisp.
void main() { pixel = texture(picture, uv, -0.6) * shade; })";

// Points into a renderer's own list, which must not change between Collect and the last draw call.
struct Item {
    const MeshRenderer::Surface* surface;
    Mat4 toView;
    float height;

    // Opaque surfaces go near to far, which spares the pixels behind them; blended ones must go far to near.
    auto SortKey() const {
        // Depths 2 and 5 keep that order when opaque; blended they become -2 and -5, so 5 is drawn
        // first. Blended heights 1 and 3 stay in that order, since their sign is turned twice.
        const bool blended = surface->material.blend != Material::Blend::Opaque;
        const float depth = surface->material.sortByHeight ? -height : toView[3].z;
        return std::tuple(blended, surface->material.order, blended ? -depth : depth);
    }
};

// In view space the camera is the origin, so toView[3] runs from the eye to the mesh. Facing (0,
// 0, -1) at (0, 0, 5) gives -5 and is shown; zero, which is edge on, is skipped. The w of 0 keeps
// the translation out of the direction.
bool FacesAway(const MeshRenderer::Surface& surface, const Mat4& toView) {
    const auto& facing = surface.mesh->facing;
    return facing && !surface.material.twoSided && glm::dot(toView * Vec4(*facing, 0), toView[3]) >= 0;
}

void Collect(const SceneObject& object, const Mat4& parentToWorld, const Mat4& view, std::vector<Item>& items,
             std::optional<float> height = std::nullopt) {
    if (!object.IsActiveInHierarchy()) return;
    const Mat4 toWorld = parentToWorld * object.LocalMatrix();
    if (const auto* renderer = object.Get<MeshRenderer>(); renderer && renderer->IsEnabled()) {
        const Mat4 toView = view * toWorld;
        for (const auto& surface : renderer->Surfaces()) {
            // The first such surface on a branch fixes the height for all that lies below it in
            // the tree. Equal keys then keep the tree's order under the stable sort, which puts
            // parents before children.
            if (surface.material.sortByHeight && !height) height = toWorld[3].y;
            if (!FacesAway(surface, toView)) items.push_back({&surface, toView, height.value_or(0)});
        }
    }
    for (const auto& child : object.Children()) Collect(*child, toWorld, view, items, height);
}

void Switch(GLenum capability, bool on) {
    on ? glEnable(capability) : glDisable(capability);
}

void DescribeAttribute(GLuint location, GLint floats, std::size_t offset) {
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, floats, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(offset));
}

template <class T>
void Fill(GLenum target, GLuint buffer, const std::vector<T>& data) {
    glBindBuffer(target, buffer);
    glBufferData(target, static_cast<GLsizeiptr>(data.size() * sizeof(T)), data.data(), GL_STATIC_DRAW);
}

}  // namespace

WorldPass::WorldPass(Gl& gl)
    : gl_(gl),
      program_(gl.Program(kVertexShader, kFragmentShader)),
      transformUniform_(glGetUniformLocation(program_, "transform")),
      tintUniform_(glGetUniformLocation(program_, "tint")),
      uvScaleUniform_(glGetUniformLocation(program_, "uvScale")) {}

WorldPass::~WorldPass() {
    for (const auto& [mesh, buffers] : meshes_) Free(buffers);
}

void WorldPass::Draw(const Camera& camera) {
    camera.scene().onBeforeDraw.Emit();
    std::vector<Item> items;
    Collect(camera.scene().Root(), Mat4(1), camera.ViewMatrix(), items);
    std::ranges::stable_sort(items, {}, &Item::SortKey);

    glUseProgram(program_);
    glActiveTexture(GL_TEXTURE0);
    glFrontFace(GL_CW);
    glDepthFunc(GL_LEQUAL);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    const Mat4 projection = camera.ProjectionMatrix();
    for (const auto& [surface, toView, height] : items) {
        const Mat4 transform = projection * toView;
        glUniformMatrix4fv(transformUniform_, 1, GL_FALSE, &transform[0][0]);
        Apply(surface->material);
        Bind(surface->mesh);
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(surface->mesh->indices.size()), GL_UNSIGNED_SHORT, nullptr);
    }
    glBindVertexArray(0);
    // glClear leaves the depth buffer alone while this mask is off, and a blended surface switches
    // it off. Without this line the next frame could start with old depths.
    glDepthMask(GL_TRUE);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);

    // The weak keys compare by owner, so a new mesh at a reused address is not taken for the old
    // one.
    std::erase_if(meshes_, [](const auto& entry) {
        if (entry.first.expired()) Free(entry.second);
        return entry.first.expired();
    });
}

void WorldPass::Apply(const Material& material) {
    const bool opaque = material.blend == Material::Blend::Opaque;
    Switch(GL_BLEND, !opaque);
    Switch(GL_CULL_FACE, !material.twoSided);
    Switch(GL_DEPTH_TEST, material.depthTest);
    // Blended surfaces do not write depth, or they would hide others that are drawn later but lie
    // behind them.
    glDepthMask(opaque);
    const Vec2 uvScale = gl_.Bind(material.texture).uvScale;
    glUniform2f(uvScaleUniform_, uvScale.x, uvScale.y);
    // With premultiplied colours, light that covers nothing is added.
    const auto [r, g, b, a] = material.color;
    // Colour (1, 0.5, 0) with alpha 0.5 becomes (0.5, 0.25, 0). An additive alpha of 0 makes the
    // background's blend factor 1, so all of it stays.
    glUniform4f(tintUniform_, r * a, g * a, b * a, material.blend == Material::Blend::Additive ? 0 : a);
}

// The vertex array remembers the attributes and the index buffer, so later frames bind nothing
// else. The contents are uploaded only once: a changed shape needs a new Mesh.
void WorldPass::Bind(const MeshPtr& mesh) {
    const auto [entry, isNew] = meshes_.try_emplace(mesh);
    Buffers& uploaded = entry->second;
    if (isNew) glGenVertexArrays(1, &uploaded.vertexArray);
    glBindVertexArray(uploaded.vertexArray);
    if (!isNew) return;

    glGenBuffers(2, uploaded.buffers);
    Fill(GL_ARRAY_BUFFER, uploaded.buffers[0], mesh->vertices);
    Fill(GL_ELEMENT_ARRAY_BUFFER, uploaded.buffers[1], mesh->indices);
    DescribeAttribute(0, 3, offsetof(Vertex, position));
    DescribeAttribute(1, 2, offsetof(Vertex, uv));
    DescribeAttribute(2, 4, offsetof(Vertex, color));
}

void WorldPass::Free(const Buffers& buffers) {
    glDeleteVertexArrays(1, &buffers.vertexArray);
    glDeleteBuffers(2, buffers.buffers);
}

}  // namespace vantor
