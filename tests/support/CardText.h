// Cards written as text, for tables of cases.
#pragma once

#include <array>
#include <ostream>
#include <string_view>

#include "rules/Card.h"

namespace vantor {

inline void PrintTo(Card card, std::ostream* out) {
    *out << card.Name();
}

namespace test {

// One character a card, from "23456789TJQKA". Repeats of a value take the suits in order: hearts, diamonds, ...
inline Cards CardsOf(std::string_view values) {
    std::array<int, kValuesPerSuit> seen{};
    Cards cards;
    for (const char value : values) {
        const auto index = std::string_view("23456789TJQKA").find(value);
        cards.push_back({seen.at(index)++ * kValuesPerSuit + static_cast<int>(index)});
    }
    return cards;
}

}  // namespace test
}  // namespace vantor
