/*
 * A brain's file is read whole and handed over line by line, and a damaged one is copied aside
 * before the caller may overwrite it.
 */
#include "qlearning/BrainFile.h"

#include <stdexcept>

#include "base/Files.h"
#include "base/Log.h"

namespace vantor::QLearning {

int ReadBrainLines(Files& files, const Log& log, const std::string& name, bool& leaveAlone,
                   const std::function<void(std::string_view line)>& read) {
    // Set first, so that an exception from Read, or one from the parser that is not a
    // std::runtime_error, leaves the file protected.
    leaveAlone = true;
    const std::string text = files.Read(name).value_or("");
    int lines = 0;
    int damaged = 0;
    std::string firstDamage;
    ForEachLine(text, [&](std::string_view line) {
        ++lines;
        try {
            read(line);
        } catch (const std::runtime_error& error) {
            // Only the first damage is kept for the log; lines count from 1.
            if (++damaged == 1) firstDamage = fmt::format("line {}: {}", lines, error.what());
        }
    });
    if (damaged == 0) {
        leaveAlone = false;
        return 0;
    }
    const std::string damage = fmt::format("{} of the {} lines of {} could not be read ({}) and were left out", damaged,
                                           lines, files.PathOf(name), firstDamage);
    try {
        const std::string copy = SetAside(files, name, text);
        log.Warning("[Brain] {}; the file is kept as {}", damage, files.PathOf(copy));
        // Cleared only once the copy exists; if SetAside throws, the flag stays set.
        leaveAlone = false;
    } catch (const FileError& error) {
        log.Error("[Brain] {}; the file cannot be kept aside ({}), so it is left as it is and not written again",
                  damage, error.what());
    }
    return damaged;
}

}  // namespace vantor::QLearning
