/*
 * Cuts the text first and makes it literal last, so the limit counts the characters of the input
 * and not what escaping adds.
 */
#include "shell/ForeignText.h"

#include <algorithm>

#include "base/Text.h"
#include "engine/ui/text/RichText.h"

namespace vantor {

std::string OneShortLine(std::string_view text, std::size_t maxCharacters) {
    std::string line = FirstCodePoints(text, maxCharacters);
    // Both sizes are in bytes, so a smaller one means that something was cut.
    if (line.size() < text.size()) line += "…";
    std::ranges::replace_if(line, [](unsigned char byte) { return byte < ' '; }, ' ');
    return line;
}

std::string ForeignText(std::string_view text, std::size_t maxCharacters) {
    return ui::Literal(OneShortLine(text, maxCharacters));
}

}  // namespace vantor
