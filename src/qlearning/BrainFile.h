// What the two brains' files have in common.
#pragma once

#include <algorithm>
#include <string_view>

namespace vantor::QLearning {

inline constexpr std::string_view kNothingToStartFrom =
    "Please ensure their are States and Actions. Or a brain file path set.";
inline constexpr std::string_view kBrainNotWritten = "Not multithread, are we???";

// Calls visit(line) for each line, without its line ending.
template <class Visit>
void ForEachLine(std::string_view text, Visit visit) {
    while (!text.empty()) {
        std::string_view line = text.substr(0, text.find('\n'));
        text.remove_prefix(std::min(line.size() + 1, text.size()));
        if (line.ends_with('\r')) line.remove_suffix(1);
        visit(line);
    }
}

}  // namespace vantor::QLearning
