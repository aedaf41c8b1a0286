// Names for enumerations whose values are consecutive.
#pragma once

#include <initializer_list>
#include <string>

namespace vantor {

// `names` start at the number `first`. A value without a name, as a file may hold one, is written as its number.
template <class Enum>
std::string EnumName(Enum value, int first, std::initializer_list<const char*> names) {
    const int number = static_cast<int>(value);
    const bool named = number >= first && number < first + static_cast<int>(names.size());
    return named ? names.begin()[number - first] : std::to_string(number);
}

}  // namespace vantor
