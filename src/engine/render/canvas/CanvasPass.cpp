/*
 * Walks a draw list back to front and collects its triangles in mesh_, which Flush sends to OpenGL
 * with at most one draw call per batch. Glyphs and images are looked up in two caches of atlas
 * places; on a miss the picture is made and Store copies it into the atlas texture. When the atlas
 * runs full in the middle of a frame, Store flushes the triangles collected so far before it is
 * emptied, since they still refer to its old contents. The atlas texture must stay bound
 * throughout, because uploads go to whichever texture is bound.
 */
#include "engine/render/canvas/CanvasPass.h"

#include <GLES3/gl3.h>

#include <algorithm>

#include "engine/render/Gl.h"
#include "engine/render/canvas/Font.h"

namespace vantor {
namespace {

// The atlas starts small. When it runs full it is emptied, as much of it is then what is no longer shown; only when
// it runs full again within this many frames is it made large, which takes four times the memory.
constexpr int kSmallAtlas = 1024;
constexpr int kLargeAtlas = 2048;
constexpr int kFramesBeforeGrowing = 100;
// Anything larger is stretched.
constexpr float kLargestPicture = 768;
constexpr float kLargestGlyph = 256;

// Maps pixels with y pointing down to clip space with y pointing up: on a screen of 800 by 600,
// (0, 0) becomes (-1, 1) and (800, 600) becomes (1, -1).
constexpr const char* kVertexShader = R"(
uniform vec2 screen;
uniform float atlasSide;
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 texel;
layout(location = 2) in vec4 color;
out vec2 uv;
out vec4 tint;
void main() {
    uv = texel / atlasSide;
    tint = color;
    gl_Position = vec4((position / screen * 2.0 - 1.0) * vec2(1.0, -1.0), 0.0, 1.0);
})";

constexpr const char* kTexturedShader = R"(
uniform sampler2D atlas;
in vec2 uv;
in vec4 tint;
out vec4 pixel;
void main() { pixel = texture(atlas, uv) * tint; })";

constexpr const char* kPlainShader = R"(
in vec4 tint;
out vec4 pixel;
void main() { pixel = tint; })";

void Attribute(GLuint location, GLint count, GLenum type, std::size_t offset) {
    glEnableVertexAttribArray(location);
    // Bytes are normalised, so 255 reaches the shader as 1.0, while floats pass unchanged. The
    // call also ties the attribute to the array buffer bound at this moment.
    glVertexAttribPointer(location, count, type, type != GL_FLOAT, sizeof(CanvasMesh::Vertex),
                          reinterpret_cast<void*>(offset));
}

template <class T>
void Stream(GLenum target, GLuint buffer, const std::vector<T>& data) {
    glBindBuffer(target, buffer);
    glBufferData(target, static_cast<GLsizeiptr>(data.size() * sizeof(T)), data.data(), GL_STREAM_DRAW);
}

void Upload(glm::ivec2 place, glm::ivec2 size, const std::vector<std::uint8_t>& rgba) {
    glTexSubImage2D(GL_TEXTURE_2D, 0, place.x, place.y, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
}

}  // namespace

CanvasPass::CanvasPass(Gl& gl) : textured_(Compile(gl, kTexturedShader)), plain_(Compile(gl, kPlainShader)) {
    glGenTextures(1, &texture_);
    glBindTexture(GL_TEXTURE_2D, texture_);
    for (const GLenum filter : {GL_TEXTURE_MIN_FILTER, GL_TEXTURE_MAG_FILTER})
        glTexParameteri(GL_TEXTURE_2D, filter, GL_LINEAR);
    for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T})
        glTexParameteri(GL_TEXTURE_2D, axis, GL_CLAMP_TO_EDGE);
    ResetAtlas(kSmallAtlas);
    // ResetAtlas has just set this to 0, with which an overflow soon after the start would grow
    // the atlas at once. This way the first one only empties it.
    framesSinceReset_ = kFramesBeforeGrowing;

    glGenVertexArrays(1, &vertexArray_);
    glGenBuffers(2, buffers_);
    glBindVertexArray(vertexArray_);
    glBindBuffer(GL_ARRAY_BUFFER, buffers_[0]);
    Attribute(0, 2, GL_FLOAT, offsetof(CanvasMesh::Vertex, position));
    Attribute(1, 2, GL_FLOAT, offsetof(CanvasMesh::Vertex, texel));
    Attribute(2, 4, GL_UNSIGNED_BYTE, offsetof(CanvasMesh::Vertex, rgba));
    glBindVertexArray(0);
}

CanvasPass::~CanvasPass() {
    glDeleteVertexArrays(1, &vertexArray_);
    glDeleteBuffers(2, buffers_);
    glDeleteTextures(1, &texture_);
}

CanvasPass::Program CanvasPass::Compile(Gl& gl, const char* fragmentSource) {
    const GLuint id = gl.Program(kVertexShader, fragmentSource);
    // The plain fragment shader does not read uv, so the linker may drop atlasSide. Its location
    // is then -1, which glUniform1f ignores.
    return {id, glGetUniformLocation(id, "screen"), glGetUniformLocation(id, "atlasSide")};
}

void CanvasPass::Draw(const DrawList& list, glm::ivec2 size) {
    size_ = size;
    ++framesSinceReset_;
    glViewport(0, 0, size.x, size.y);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_SCISSOR_TEST);
    // Colours are premultiplied, so the source is added as it is and only what lies beneath is
    // dimmed by alpha.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, texture_);
    glBindVertexArray(vertexArray_);

    // The mesh keeps its clip rectangle when cleared, so without this a frame would begin with the
    // last clip of the frame before.
    mesh_.Add(DrawClip{Rect::Between({0, 0}, size)});
    for (const DrawItem& item : list.items) std::visit([this](const auto& one) { Add(one); }, item);
    Flush();

    glBindVertexArray(0);
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_BLEND);
}

void CanvasPass::Add(const DrawGlyph& glyph) {
    const float shown = glyph.size * glyph.scale;
    // Put this way round, the test drops NaN as well as glyphs smaller than a pixel.
    if (!(shown >= 1)) return;
    // While text grows or shrinks it is stretched from the next larger of a few sizes, not made anew in every frame.
    const bool atRest = std::abs(glyph.scale - 1) < 0.001f && glyph.rotation == 0 && shown <= kLargestGlyph;
    // Sizes away from rest go up to the next half power of two: 30 pixels use a picture of 32, and
    // 20 use one of about 22.6. An animation thus needs only a few pictures.
    const float size = atRest ? glyph.size : std::min(std::exp2(std::ceil(std::log2(shown) * 2) / 2), kLargestGlyph);

    Vec2 pen = glyph.pen;
    int phase = 0;
    if (atRest) {
        const auto phases = static_cast<float>(Font::PhaseCount(size));
        // Rounding to a phase comes before the floor, so that the phase stays below the count.
        // With 4 phases 10.3 becomes 10.25, which is pixel 10 and phase 1, while 10.9 becomes 11
        // and phase 0.
        const float x = std::round(pen.x * phases) / phases;
        pen = {std::floor(x), std::round(pen.y)};
        phase = static_cast<int>((x - pen.x) * phases);
    }

    const std::tuple key(glyph.font->Id(), glyph.code, size, phase);
    auto known = glyphs_.find(key);
    // Store may reset the atlas and clear this map, so the entry is added after it returns and
    // `known` is replaced. Empty sprites are kept too, which saves rasterising a space again and
    // again.
    if (known == glyphs_.end())
        known = glyphs_.emplace(key, Store(glyph.font->Rasterize(glyph.code, size, phase))).first;
    const auto& [texels, offset] = known->second;
    const float stretch = atRest ? 1 : shown / size;
    mesh_.AddPicture(pen, Rect::Between(offset * stretch, (offset + texels.Size()) * stretch), glyph.rotation, texels,
                     glyph.color);
}

void CanvasPass::Add(const DrawImage& image) {
    const Rect& rect = image.shape.rect;
    if (rect.IsEmpty()) return;
    // The rest size decides, so a picture that is being scaled is not loaded anew in every frame.
    // A rest size of 1536 by 512 is made at 768 by 256.
    const Vec2 made = image.restSize * std::min(kLargestPicture / std::max(image.restSize.x, image.restSize.y), 1.0f);
    const glm::ivec2 box = glm::max(glm::round(made), 1.0f);

    const std::tuple key(image.file, box.x, box.y);
    auto known = images_.find(key);
    if (known == images_.end()) known = images_.emplace(key, Store(LoadBitmap(image.file, box))).first;
    const Rect& texels = known->second.texels;
    if (texels.IsEmpty()) return;

    // The scale is found without the frame and applied with it, so the picture itself fills the
    // shape and the frame hangs over. A 50 by 50 picture has 52 by 52 texels; in a shape of 200 by
    // 100 the scale is 2 and the quad 104 by 104.
    const Vec2 room = rect.Size() / texels.Grown(-1).Size();
    const Vec2 size = texels.Size() * std::min(room.x, room.y);
    Rect shown = Rect::Around({0, 0}, size);
    // Moves the top left corner to a whole pixel, so that an unscaled picture is not blurred by
    // filtering. The result is again relative to the centre.
    if (image.shape.rotation == 0)
        shown = Rect::Around(glm::round(rect.Center() - size / 2.0f) + size / 2.0f - rect.Center(), size);
    mesh_.AddPicture(rect.Center(), shown, image.shape.rotation, texels, image.tint);
}

// The transparent frame keeps the neighbours out when a picture is stretched or turned.
CanvasPass::Sprite CanvasPass::Store(const Bitmap& bitmap) {
    if (bitmap.rgba.empty()) return {};
    const glm::ivec2 size = bitmap.size + 2;
    std::optional<glm::ivec2> place = atlas_.Reserve(size);
    if (!place) {
        Flush();
        ResetAtlas(framesSinceReset_ < kFramesBeforeGrowing ? kLargeAtlas : atlas_.Side());
        place = atlas_.Reserve(size);
        if (!place) return {};
    }
    std::vector<std::uint8_t> framed(std::size_t{4} * size.x * size.y);
    for (int y = 0; y < bitmap.size.y; ++y) {
        // The vector starts as zeros, which makes the frame transparent; each row goes one down
        // and one to the right. For a picture 10 wide, row 0 starts at byte 4 * (12 + 1) = 52.
        std::copy_n(&bitmap.rgba[4 * y * bitmap.size.x], 4 * bitmap.size.x, &framed[4 * ((y + 1) * size.x + 1)]);
    }
    Upload(*place, size, framed);
    return {Rect::Between(*place, *place + size), bitmap.offset - 1};
}

// The caches must go together with the atlas, as their places mean nothing in the new one. The new
// texture's contents are undefined, so the white corner is written again for the shapes that are
// drawn as textured.
void CanvasPass::ResetAtlas(int side) {
    atlas_ = Atlas(side);
    framesSinceReset_ = 0;
    glyphs_.clear();
    images_.clear();
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, side, side, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    Upload({0, 0}, glm::ivec2(Atlas::kWhiteSide),
           std::vector<std::uint8_t>(4 * Atlas::kWhiteSide * Atlas::kWhiteSide, 0xFF));
}

void CanvasPass::Flush() {
    Stream(GL_ARRAY_BUFFER, buffers_[0], mesh_.Vertices());
    Stream(GL_ELEMENT_ARRAY_BUFFER, buffers_[1], mesh_.Indices());
    // Uniforms belong to a program, so both need them, and the atlas may have changed its side
    // since the last flush.
    for (const Program& program : {textured_, plain_}) {
        glUseProgram(program.id);
        glUniform2f(program.screenUniform, static_cast<float>(size_.x), static_cast<float>(size_.y));
        glUniform1f(program.atlasUniform, static_cast<float>(atlas_.Side()));
    }
    const auto& batches = mesh_.Batches();
    for (std::size_t i = 0; i < batches.size(); ++i) {
        const auto& [mode, clip, first] = batches[i];
        if (clip.IsEmpty()) continue;
        // A batch ends where the next one starts: with first indices 0 and 30 and 42 indices in
        // all, the draws take 30 and 12.
        const std::size_t end = i + 1 < batches.size() ? batches[i + 1].firstIndex : mesh_.Indices().size();
        const glm::ivec2 low = glm::round(clip.Min());
        const glm::ivec2 high = glm::round(clip.Max());
        // OpenGL counts from the bottom: on a screen 600 high, a clip from y 100 to 150 starts at
        // 450.
        glScissor(low.x, size_.y - high.y, high.x - low.x, high.y - low.y);
        glUseProgram(mode == CanvasMesh::Mode::Textured ? textured_.id : plain_.id);
        mode == CanvasMesh::Mode::Opaque ? glDisable(GL_BLEND) : glEnable(GL_BLEND);
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(end - first), GL_UNSIGNED_INT,
                       reinterpret_cast<void*>(first * sizeof(std::uint32_t)));
    }
    mesh_.Clear();
}

}  // namespace vantor
