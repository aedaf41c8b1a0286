/*
 * Cuts a locale down to its language code and looks that up, ignoring case, in a fixed table of
 * English names.
 */
#include "engine/device/SystemLanguage.h"

#include <utility>

#include "base/Text.h"

namespace vantor {
namespace {

constexpr std::pair<std::string_view, const char*> kLanguages[] = {
    {"ar", "Arabic"},     {"bg", "Bulgarian"},  {"ca", "Catalan"},   {"cs", "Czech"},    {"da", "Danish"},
    {"de", "German"},     {"el", "Greek"},      {"en", "English"},   {"es", "Spanish"},  {"et", "Estonian"},
    {"fi", "Finnish"},    {"fr", "French"},     {"he", "Hebrew"},    {"hi", "Hindi"},    {"hr", "Croatian"},
    {"hu", "Hungarian"},  {"id", "Indonesian"}, {"it", "Italian"},   {"ja", "Japanese"}, {"ko", "Korean"},
    {"lt", "Lithuanian"}, {"lv", "Latvian"},    {"nb", "Norwegian"}, {"nl", "Dutch"},    {"pl", "Polish"},
    {"pt", "Portuguese"}, {"ro", "Romanian"},   {"ru", "Russian"},   {"sk", "Slovak"},   {"sl", "Slovenian"},
    {"sr", "Serbian"},    {"sv", "Swedish"},    {"th", "Thai"},      {"tr", "Turkish"},  {"uk", "Ukrainian"},
    {"vi", "Vietnamese"}, {"zh", "Chinese"},
};

}  // namespace

std::string SystemLanguage(std::string_view locale) {
    // Without a separator find_first_of gives npos and substr keeps the whole text: "pt_BR"
    // becomes "pt", and "de" stays "de".
    const std::string_view language = locale.substr(0, locale.find_first_of("-_"));
    for (const auto& [code, name] : kLanguages) {
        // The whole code must match, so "fil" is not taken for "fi" and ends as "Unknown".
        if (EqualsIgnoreCase(code, language)) return name;
    }
    return "Unknown";
}

}  // namespace vantor
