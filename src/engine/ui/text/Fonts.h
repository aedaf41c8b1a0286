// The UI's fonts, and which of them shows a given character.
#pragma once

#include <string>

#include "engine/render/canvas/Font.h"
#include "engine/ui/text/TextStyle.h"

namespace vantor::ui {

class Fonts {
public:
    struct Choice {
        Font* font;
        char32_t code;  // the replacement character when no font has the one asked for
        float scale;    // evens out how large the fonts look at one size
    };

    // Opens no file yet.
    explicit Fonts(const std::string& folder);

    Choice Choose(Typeface typeface, bool bold, char32_t code);

private:
    Font sans_;
    Font sansBold_;
    Font serif_;
    Font serifBold_;
    Font serifDigits_;
    Font serifBoldDigits_;
    Font fallback_;
    Font fallbackBold_;
};

}  // namespace vantor::ui
