/*
 * Chooses a font, a character code and a scale for one character by trying fonts in a fixed order
 * and taking the first that has it. The serif faces come first when asked for, then the sans, then
 * the fallbacks.
 */
#include "engine/ui/text/Fonts.h"

namespace vantor::ui {
namespace {

constexpr char32_t kReplacementCharacter = U'\uFFFD';
constexpr float kSerifScale = 1.12f;
constexpr float kSerifDigitScale = 0.9f;

// Symbols that only colour fonts have, and what is shown for them.
constexpr std::pair<char32_t, char32_t> kStandIns[] = {{U'❌', U'✗'}, {U'✅', U'✓'}, {U'❗', U'!'}};

}  // namespace

Fonts::Fonts(const std::string& folder)
    : sans_(folder + "/Inter-Regular.otf"),
      sansBold_(folder + "/Inter-SemiBold.otf"),
      serif_(folder + "/EBGaramond08-Regular.otf"),
      serifBold_(folder + "/EBGaramond12-Bold.otf"),
      serifDigits_(folder + "/DejaVuSerif.ttf"),
      serifBoldDigits_(folder + "/DejaVuSerif-Bold.ttf"),
      fallback_(folder + "/DejaVuSans.ttf"),
      fallbackBold_(folder + "/DejaVuSans-Bold.ttf") {}

Fonts::Choice Fonts::Choose(Typeface typeface, bool bold, char32_t code) {
    for (const auto& [symbol, standIn] : kStandIns) {
        if (code == symbol) code = standIn;
    }
    if (typeface == Typeface::Serif) {
        // The serif's own digits are old-style ones, whose 1 reads as a small I.
        if (code >= '0' && code <= '9') return {bold ? &serifBoldDigits_ : &serifDigits_, code, kSerifDigitScale};
        // A character that the bold serif lacks comes from the regular serif: the typeface is kept
        // and the weight given up.
        if (bold && serifBold_.Has(code)) return {&serifBold_, code, kSerifScale};
        if (serif_.Has(code)) return {&serif_, code, kSerifScale};
    }
    for (Font* font : {bold ? &sansBold_ : &sans_, bold ? &fallbackBold_ : &fallback_, &fallback_}) {
        if (font->Has(code)) return {font, code, 1};
    }
    // The font returned is never null, and ShapedText uses it without a test.
    return {&fallback_, kReplacementCharacter, 1};
}

}  // namespace vantor::ui
