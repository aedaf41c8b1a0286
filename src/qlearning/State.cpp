/*
 * Hashes, counts and compares the texts of a brain's states.
 */
#include "qlearning/State.h"

#include <algorithm>
#include <functional>

#include "base/Text.h"

namespace vantor::QLearning {

std::size_t State_Class::GetHashCode() const {
    const std::hash<std::string> hashOf;
    std::size_t hash = hashOf(stateString);
    // XOR ignores order, so states that differ only in attribute order share a hash though `==`
    // tells them apart.
    for (const auto& [key, value] : state_attributes) hash ^= hashOf(key) ^ hashOf(value);
    return hash;
}

int State_Class::CountAttribute(std::string_view key, std::string_view value) const {
    const auto matches = [&](const Attribute& pair) { return pair.key == key && pair.value == value; };
    return static_cast<int>(std::ranges::count_if(state_attributes, matches));
}

int CompareTexts(std::string_view a, std::string_view b) {
    const int order = ToLower(a).compare(ToLower(b));
    // The swapped operands put lower case first: "a" comes before "A".
    return order != 0 ? order : b.compare(a);
}

}  // namespace vantor::QLearning
