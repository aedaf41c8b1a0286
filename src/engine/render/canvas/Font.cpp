/*
 * Measures glyphs and renders them through SDL_ttf. Measures come from a face kept at one large
 * size and are cached per character and pair, failures included. Rasterize uses a second face,
 * whose size changes with the text, draws the glyph enlarged and lets Reduce average it down; its
 * results are not cached here.
 */
#include "engine/render/canvas/Font.h"

#include <algorithm>
#include <cmath>

#include <SDL_ttf.h>
#include <glm/common.hpp>

namespace vantor {
namespace {

// SDL_ttf measures in whole pixels; at this size they are fine enough to stand for ems.
constexpr int kMeasuringSize = 1000;

// Limiting this to ASCII lets Kerning store each character in one byte, both in its map key and in
// the text it measures.
bool IsKerned(char32_t code) {
    return (code >= 'A' && code <= 'Z') || (code >= 'a' && code <= 'z') || code == '.' || code == ',';
}

// Plain division rounds towards zero, which would put the pixels on both sides of the pen into
// cell 0. Here -1 / 4 gives (-1 - 3) / 4 = -1. The divisor must be positive.
int FloorDivide(int value, int divisor) {
    return (value - (value < 0 ? divisor - 1 : 0)) / divisor;
}

// Reduces an 8-bit coverage picture, whose pen is at `pen`, by `factor` and crops it to its ink.
Bitmap Reduce(const SDL_Surface& source, glm::ivec2 pen, int factor) {
    const auto forEachInk = [&](auto&& visit) {
        for (int y = 0; y < source.h; ++y) {
            const auto* row = static_cast<const std::uint8_t*>(source.pixels) + y * source.pitch;
            for (int x = 0; x < source.w; ++x) {
                if (row[x]) visit(glm::ivec2(FloorDivide(x - pen.x, factor), FloorDivide(y - pen.y, factor)), row[x]);
            }
        }
    };
    glm::ivec2 low(INT32_MAX);
    glm::ivec2 high(INT32_MIN);
    forEachInk([&](glm::ivec2 at, int) {
        low = glm::min(low, at);
        high = glm::max(high, at);
    });
    // Without ink, as for a space, `high` is still at its lowest value.
    if (high.x < low.x) return {};

    Bitmap bitmap{high - low + 1, low, {}};
    std::vector<int> sums(static_cast<std::size_t>(bitmap.size.x * bitmap.size.y));
    forEachInk([&](glm::ivec2 at, int ink) { sums[(at.y - low.y) * bitmap.size.x + at.x - low.x] += ink; });
    // Each cell gets its mean coverage: at factor 4 a full one sums to 16 * 255 and yields 255.
    // The same value in all four channels is white with premultiplied alpha.
    for (const int sum : sums)
        bitmap.rgba.insert(bitmap.rgba.end(), 4, static_cast<std::uint8_t>(sum / (factor * factor)));
    return bitmap;
}

}  // namespace

class Font::Face {
public:
    explicit Face(const std::string& file) : started_(TTF_Init() == 0) {
        if (started_) font_ = TTF_OpenFont(file.c_str(), size_);
        if (font_) TTF_SetFontHinting(font_, TTF_HINTING_NONE);
    }
    Face(const Face&) = delete;
    Face& operator=(const Face&) = delete;
    // SDL_ttf counts its initialisations, so each face undoes only its own, and the font must be
    // closed first.
    ~Face() {
        if (font_) TTF_CloseFont(font_);
        if (started_) TTF_Quit();
    }

    // Null when the file could not be opened.
    TTF_Font* AtSize(int size) {
        if (font_ && size != size_) TTF_SetFontSize(font_, size_ = size);
        return font_;
    }

private:
    bool started_;
    int size_ = kMeasuringSize;
    TTF_Font* font_ = nullptr;
};

Font::Font(std::string file) : file_(std::move(file)), id_(std::hash<std::string>()(file_)) {}
// Defined here because Face is incomplete in the header and unique_ptr needs it whole to delete
// it.
Font::~Font() = default;

Font::Face& Font::Opened(std::unique_ptr<Face>& face) {
    if (!face) face = std::make_unique<Face>(file_);
    return *face;
}

const Font::Metrics& Font::MetricsOf(char32_t code) {
    const auto [entry, isNew] = metrics_.try_emplace(code);
    if (!isNew) return entry->second;
    TTF_Font* font = Opened(measuring_).AtSize(kMeasuringSize);
    int advance = 0;
    if (font && TTF_GlyphIsProvided32(font, code) &&
        TTF_GlyphMetrics32(font, code, nullptr, nullptr, nullptr, nullptr, &advance) == 0) {
        entry->second = {true, static_cast<float>(advance) / kMeasuringSize};
    }
    return entry->second;
}

// SDL_ttf's kerning query ignores OpenType tables, which its shaper does read, so the pair is measured instead.
// The spaces keep overhanging ink out of the width.
float Font::Kerning(char32_t left, char32_t right) {
    // Has also proves that the font opened, so the size query below never gets a null font.
    if (!IsKerned(left) || !IsKerned(right) || !Has(left) || !Has(right)) return 0;
    const auto [entry, isNew] = kerning_.try_emplace(left << 8 | right);
    if (!isNew) return entry->second;
    const char pair[] = {' ', static_cast<char>(left), static_cast<char>(right), ' ', '\0'};
    int width = 0;
    if (TTF_SizeUTF8(Opened(measuring_).AtSize(kMeasuringSize), pair, &width, nullptr) == 0) {
        // If the text measures 1730 pixels, both letters advance 0.65 and a space 0.25, the
        // kerning is 1.73 - 1.3 - 0.5 = -0.07 em.
        entry->second = static_cast<float>(width) / kMeasuringSize - Advance(left) - Advance(right) - 2 * Advance(' ');
    }
    return entry->second;
}

int Font::PhaseCount(float pixelSize) {
    return pixelSize <= 20 ? 4 : pixelSize <= 56 ? 2 : 1;
}

Bitmap Font::Rasterize(char32_t code, float pixelSize, int phase) {
    // The number of phases is also the enlargement, so one phase is exactly one enlarged pixel.
    const int factor = PhaseCount(pixelSize);
    TTF_Font* font = Opened(drawing_).AtSize(std::max(1, static_cast<int>(std::lround(pixelSize * factor))));
    int left = 0;
    int top = 0;
    if (!font || TTF_GlyphMetrics32(font, code, &left, nullptr, nullptr, &top, nullptr) != 0) return {};
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> coverage(
        TTF_RenderGlyph32_Shaded(font, code, {255, 255, 255, 255}, {0, 0, 0, 255}), SDL_FreeSurface);
    if (!coverage) return {};
    // Moving the pen left by `phase` enlarged pixels moves the ink right: at factor 4 and phase 1,
    // ink 3 pixels from the pen counts as 4 and falls into cell 1 instead of 0.
    return Reduce(*coverage, {std::max(0, -left) - phase, std::max(TTF_FontAscent(font), top)}, factor);
}

}  // namespace vantor
