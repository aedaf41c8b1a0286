/*
 * Turns label markup into a flat list of characters, each with its own scale, weight and colour.
 * ParseRichText walks the text once: a recognised tag changes the open styles in OpenTags and
 * yields no character, while the rest become characters in the style then in force. VisibleText
 * runs the same parser and keeps only the codes, so both agree on what a tag is.
 */
#include "engine/ui/text/RichText.h"

#include <algorithm>
#include <charconv>
#include <cstdint>

#include "base/Text.h"

namespace vantor::ui {
namespace {

constexpr std::string_view kLessThan = "<lt>";
// Counts both brackets. It also bounds the search for '>', so a lone '<' does not cause a scan of
// the whole text.
constexpr std::size_t kLongestTag = 32;
constexpr float kSmallestScale = 0.25f;
constexpr float kLargestScale = 8;

// Red, green and blue are lighter than their names, to be readable on dark panels.
constexpr std::pair<std::string_view, std::uint32_t> kNamedColors[] = {
    {"black", 0x000000},  {"blue", 0x6F9BFF},   {"cyan", 0x00FFFF}, {"green", 0x57F273}, {"lightblue", 0xADD8E6},
    {"orange", 0xFF8000}, {"purple", 0xC080F0}, {"red", 0xFF4A40},  {"white", 0xFFFFFF}, {"yellow", 0xFFEB04},
};

std::optional<Color> ParseColor(std::string_view text) {
    for (const auto& [name, rgb] : kNamedColors) {
        if (name == text) return Color::Hex(rgb);
    }
    if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9)) return std::nullopt;
    std::uint32_t value = 0;
    // The digits must reach the end: "#12G456" is refused and not read as 0x12.
    if (std::from_chars(text.begin() + 1, text.end(), value, 16).ptr != text.end()) return std::nullopt;
    // In the long form the last byte is the opacity: #FF000080 gives FF0000 at 128 / 255, about
    // 0.5.
    return text.size() == 7 ? Color::Hex(value) : Color::Hex(value >> 8, static_cast<float>(value & 0xFF) / 255);
}

std::optional<float> ParseScale(std::string_view text) {
    float value = 0;
    const char* end = std::from_chars(text.begin(), text.end(), value).ptr;
    const std::string_view unit(end, text.end());
    // Text that is no number leaves the value at 0 and is refused here. The negated test also
    // refuses "nan", which from_chars accepts.
    if (!(value > 0) || (unit != "em" && unit != "%")) return std::nullopt;
    return std::clamp(unit == "em" ? value : value / 100, kSmallestScale, kLargestScale);
}

// Each kind of tag has a stack of its own, which is why the kinds need not close in order.
class OpenTags {
public:
    // `tag` is what stands between the brackets; false when it is not ours.
    bool Apply(std::string_view tag) {
        // A known tag with an unreadable value, such as <color=pink>, opens nothing and returns
        // false, so it stays visible.
        if (tag == "b") return Open(bold_, std::optional(true));
        if (tag == "/b") return Close(bold_);
        if (tag.starts_with("color=")) return Open(colors_, ParseColor(tag.substr(tag.find('=') + 1)));
        if (tag == "/color") return Close(colors_);
        if (tag.starts_with("size=")) return Open(scales_, ParseScale(tag.substr(tag.find('=') + 1)));
        if (tag == "/size") return Close(scales_);
        return false;
    }

    StyledCharacter Style(char32_t code) const {
        // The innermost tag wins and sizes do not multiply: 2em inside 3em gives 2.
        return {code, scales_.empty() ? 1 : scales_.back(), !bold_.empty(),
                colors_.empty() ? std::nullopt : std::optional(colors_.back())};
    }

private:
    template <class T>
    static bool Open(std::vector<T>& stack, std::optional<T> value) {
        if (value) stack.push_back(*value);
        return value.has_value();
    }

    template <class T>
    static bool Close(std::vector<T>& stack) {
        // A closing tag with nothing open changes no style but still counts as a tag, so it is not
        // shown.
        if (!stack.empty()) stack.pop_back();
        return true;
    }

    std::vector<bool> bold_;
    std::vector<Color> colors_;
    std::vector<float> scales_;
};

}  // namespace

std::string Literal(std::string_view text) {
    // Only '<' can begin a tag, so nothing else needs escaping. Even "<lt>" survives: it becomes
    // "<lt>lt>", which shows as "<lt>".
    return ReplaceAll(text, "<", kLessThan);
}

std::vector<StyledCharacter> ParseRichText(std::string_view text, bool markup) {
    std::vector<StyledCharacter> characters;
    characters.reserve(text.size());
    OpenTags tags;
    while (!text.empty()) {
        if (markup && text.front() == '<') {
            const std::string_view ahead = text.substr(0, kLongestTag);
            if (ahead.starts_with(kLessThan)) {
                characters.push_back(tags.Style('<'));
                text.remove_prefix(kLessThan.size());
                continue;
            }
            if (const std::size_t end = ahead.find('>'); end != ahead.npos && tags.Apply(ahead.substr(1, end - 1))) {
                text.remove_prefix(end + 1);
                continue;
            }
        }
        // A '<' that begins no tag also ends up here. Only that one character is taken, so a tag
        // right behind it still works: "<<b>" shows one '<' and then turns bold.
        characters.push_back(tags.Style(TakeCodePoint(text)));
    }
    return characters;
}

std::string VisibleText(std::string_view text, bool markup) {
    std::string plain;
    for (const StyledCharacter& character : ParseRichText(text, markup)) AppendCodePoint(plain, character.code);
    return plain;
}

}  // namespace vantor::ui
