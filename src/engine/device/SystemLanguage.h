// The language of a locale, in English.
#pragma once

#include <string>
#include <string_view>

namespace vantor {

// "German" for "de-AT" or "de_AT"; "Unknown" for a language that is not in the table.
std::string SystemLanguage(std::string_view locale);

}  // namespace vantor
