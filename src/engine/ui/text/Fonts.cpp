#include "engine/ui/text/Fonts.h"

namespace vantor::ui {
namespace {

constexpr char32_t kReplacementCharacter = U'\uFFFD';
constexpr float kSerifScale = 1.12f;

}  // namespace

Fonts::Fonts(const std::string& folder)
    : sans_(folder + "/Inter-Regular.otf"),
      sansBold_(folder + "/Inter-SemiBold.otf"),
      serif_(folder + "/EBGaramond08-Regular.otf"),
      serifBold_(folder + "/EBGaramond12-Bold.otf"),
      fallback_(folder + "/DejaVuSans.ttf"),
      fallbackBold_(folder + "/DejaVuSans-Bold.ttf") {}

Fonts::Choice Fonts::Choose(Typeface typeface, bool bold, char32_t code) {
    if (typeface == Typeface::Serif) {
        if (bold && serifBold_.Has(code)) return {&serifBold_, code, kSerifScale};
        if (serif_.Has(code)) return {&serif_, code, kSerifScale};
    }
    for (Font* font : {bold ? &sansBold_ : &sans_, bold ? &fallbackBold_ : &fallback_, &fallback_}) {
        if (font->Has(code)) return {font, code, 1};
    }
    return {&fallback_, kReplacementCharacter, 1};
}

}  // namespace vantor::ui
