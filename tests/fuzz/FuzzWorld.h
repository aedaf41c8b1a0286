// What every fuzz target runs on: a virtual clock, files in memory, a fixed random source, and a log that can stop
// the run at the first error, which a reader of outside bytes should answer with a refusal, not with a failure.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "base/Runtime.h"
#include "base/VirtualTime.h"

namespace vantor::fuzz {

struct World {
    explicit World(bool errorsAreFaults = false) {
        if (errorsAreFaults) {
            log.AddSink([](LogLevel level, std::string_view) {
                if (level == LogLevel::Error) __builtin_trap();
            });
        }
    }

    VirtualClock clock;
    Log log;
    MemoryFiles files;
    Random random{1};
    Loop loop{clock, log};
    Runtime runtime{loop, clock, log, files, random};
};

inline std::string_view AsText(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

// The lines of a text, without their ends.
inline std::vector<std::string_view> Lines(std::string_view text) {
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        lines.push_back(text.substr(0, end));
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    }
    return lines;
}

}  // namespace vantor::fuzz
