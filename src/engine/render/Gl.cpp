#include "engine/render/Gl.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <stdexcept>

#include "base/Log.h"

namespace vantor {
namespace {

Image WhitePixel() {
    Image image(1, 1);
    image.pixels.assign(4, 0xFF);
    return image;
}

void Attach(GLuint program, GLenum kind, const char* source) {
    const char* pieces[] = {"#version 300 es\nprecision highp float;\n", source};
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 2, pieces, nullptr);
    glCompileShader(shader);
    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    char message[1024] = "";
    glGetShaderInfoLog(shader, sizeof message, nullptr, message);
    glAttachShader(program, shader);
    glDeleteShader(shader);
    if (!compiled) throw std::runtime_error(std::string("A shader does not compile: ") + message);
}

// Filtering straight colours would bleed the colour of transparent pixels into the edges.
void Premultiply(Image& image) {
    for (std::size_t i = 0; i < image.pixels.size(); i += 4) {
        const unsigned alpha = image.pixels[i + 3];
        if (alpha == 0xFF) continue;
        for (std::size_t c = i; c < i + 3; ++c) image.pixels[c] = (image.pixels[c] * alpha + 127) / 255;
    }
}

// The next smaller level of a mipmap: each pixel the mean of up to 2x2 (premultiplied) pixels.
Image Halved(const Image& image) {
    Image half(std::max(1, image.width / 2), std::max(1, image.height / 2));
    const int stepX = image.width > 1 ? 1 : 0;
    const int stepY = image.height > 1 ? 1 : 0;
    for (int y = 0; y < half.height; ++y) {
        for (int x = 0; x < half.width; ++x) {
            const std::uint8_t* corners[] = {image.At(2 * x, 2 * y), image.At(2 * x + stepX, 2 * y),
                                             image.At(2 * x, 2 * y + stepY), image.At(2 * x + stepX, 2 * y + stepY)};
            for (int c = 0; c < 4; ++c) {
                half.At(x, y)[c] =
                    static_cast<std::uint8_t>((corners[0][c] + corners[1][c] + corners[2][c] + corners[3][c] + 2) / 4);
            }
        }
    }
    return half;
}

void UploadLevel(int level, const Image& image) {
    glTexImage2D(GL_TEXTURE_2D, level, GL_RGBA8, image.width, image.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 image.pixels.data());
}

// The software renderer compiles a shader of its own for each way in which a picture's sides are or are not powers
// of two. A mipmapped side that is one is stored this much longer, its edge repeated, which gives every such picture
// the same shader. As the extra length halves with each level, the first five levels draw exactly as before.
constexpr int kPowerOfTwoPadding = 16;

int StoredLength(int length, const Texture& texture) {
    const bool powerOfTwo = (length & (length - 1)) == 0;
    return texture.mipmaps && !texture.repeat && powerOfTwo ? length + kPowerOfTwoPadding : length;
}

// Uploads the picture into the top left corner of a level of that size, its last column and row repeated to fill the
// rest, which samples as clamping to its edge does.
void UploadPadded(int level, const Image& image, glm::ivec2 size) {
    if (size == glm::ivec2(image.width, image.height)) return UploadLevel(level, image);
    Image padded(size.x, size.y);
    for (int y = 0; y < size.y; ++y) {
        const std::uint8_t* row = image.At(0, std::min(y, image.height - 1));
        std::uint8_t* to = padded.At(0, y);
        std::copy_n(row, std::size_t{4} * image.width, to);
        for (int x = image.width; x < size.x; ++x) std::copy_n(row + 4 * (image.width - 1), 4, to + 4 * x);
    }
    UploadLevel(level, padded);
}

Gl::Uploaded Upload(Image image, const Texture& texture) {
    Premultiply(image);
    const glm::ivec2 size(image.width, image.height);
    const glm::ivec2 stored(StoredLength(size.x, texture), StoredLength(size.y, texture));
    GLuint id = 0;
    glGenTextures(1, &id);
    glBindTexture(GL_TEXTURE_2D, id);
    UploadPadded(0, image, stored);
    // The software renderer's glGenerateMipmap compiles shaders for each picture, which made the first frame of
    // the table take half a second; averaging here takes a few milliseconds.
    for (int level = 1; texture.mipmaps && (stored.x >> (level - 1) > 1 || stored.y >> (level - 1) > 1); ++level) {
        if (image.width > 1 || image.height > 1) image = Halved(image);
        UploadPadded(level, image, glm::max(stored >> level, 1));
    }
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, texture.mipmaps ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T}) {
        glTexParameteri(GL_TEXTURE_2D, axis, texture.repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE);
    }
    return {id, Vec2(size) / Vec2(stored)};
}

}  // namespace

// Repeated like the felt, so that plain surfaces share its shader.
Gl::Gl(Log& log) : log_(log), white_(MakeTexture({.load = WhitePixel, .mipmaps = false, .repeat = true})) {}

Gl::~Gl() {
    for (const GLuint program : programs_) glDeleteProgram(program);
    for (const auto& [texture, uploaded] : textures_) glDeleteTextures(1, &uploaded.id);
}

unsigned Gl::Program(const char* vertexSource, const char* fragmentSource) {
    const GLuint program = programs_.emplace_back(glCreateProgram());
    Attach(program, GL_VERTEX_SHADER, vertexSource);
    Attach(program, GL_FRAGMENT_SHADER, fragmentSource);
    glLinkProgram(program);
    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    char message[1024] = "";
    glGetProgramInfoLog(program, sizeof message, nullptr, message);
    if (!linked) throw std::runtime_error(std::string("A shader program does not link: ") + message);
    return program;
}

Gl::Uploaded Gl::Bind(const TexturePtr& texture) {
    if (!texture) return Bind(white_);
    if (const auto known = textures_.find(texture); known != textures_.end()) {
        glBindTexture(GL_TEXTURE_2D, known->second.id);
        return known->second;
    }
    Image image = WhitePixel();
    try {
        image = texture->load();
    } catch (const std::exception& error) {
        log_.Error("[Gl] {}", error.what());
    }
    return textures_[texture] = Upload(std::move(image), *texture);
}

void Gl::CollectGarbage() {
    std::erase_if(textures_, [](const auto& entry) {
        if (entry.first.expired()) glDeleteTextures(1, &entry.second.id);
        return entry.first.expired();
    });
}

}  // namespace vantor
