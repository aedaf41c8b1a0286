// One font file: its measures in ems, which hold at every size, and its glyphs as pictures.
// The file is opened when it is first asked something. A file that cannot be opened simply has no glyphs.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>

#include "engine/render/canvas/Bitmap.h"

namespace vantor {

class Font {
public:
    explicit Font(std::string file);
    ~Font();

    // The same for every Font of one file.
    std::size_t Id() const { return id_; }
    bool Has(char32_t code) { return MetricsOf(code).present; }
    float Advance(char32_t code) { return MetricsOf(code).advance; }
    float Kerning(char32_t left, char32_t right);

    // Small text looks uneven when every glyph starts on a whole pixel, so a glyph of `pixelSize` comes in this many
    // phases, each shifted right by one more fraction of a pixel.
    static int PhaseCount(float pixelSize);
    Bitmap Rasterize(char32_t code, float pixelSize, int phase);

private:
    class Face;
    struct Metrics {
        bool present = false;
        float advance = 0;
    };

    const Metrics& MetricsOf(char32_t code);
    Face& Opened(std::unique_ptr<Face>& face);

    std::string file_;
    std::size_t id_;
    std::unique_ptr<Face> measuring_;
    std::unique_ptr<Face> drawing_;
    std::unordered_map<char32_t, Metrics> metrics_;
    std::unordered_map<std::uint32_t, float> kerning_;
};

}  // namespace vantor
