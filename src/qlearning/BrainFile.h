// What the two brains' files have in common.
#pragma once

#include <algorithm>
#include <functional>
#include <string>
#include <string_view>

namespace vantor {
class Files;
class Log;
}  // namespace vantor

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

// Gives each line of a brain's file to read(line), which throws std::runtime_error for a damaged one. A damaged line
// costs only itself: the others are read, the damage is logged, and the file is kept beside itself (SetAside) before
// a save can replace it. Returns the number of damaged lines. `leaveAlone` says that the file must not be written
// again: it could not be read (the FileError goes to the caller) or not be kept aside.
int ReadBrainLines(Files& files, const Log& log, const std::string& name, bool& leaveAlone,
                   const std::function<void(std::string_view line)>& read);

}  // namespace vantor::QLearning
