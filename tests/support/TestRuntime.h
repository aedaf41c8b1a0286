// A runtime on a virtual clock, with files in memory, a seeded random source and a log that remembers.
#pragma once

#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "base/Runtime.h"
#include "base/Text.h"
#include "base/VirtualTime.h"

namespace vantor::test {

// A log that keeps its lines.
class RecordingLog : public Log {
public:
    struct Line {
        LogLevel level;
        std::string text;
    };

    RecordingLog() {
        AddSink([this](LogLevel level, std::string_view text) { lines.push_back({level, std::string(text)}); });
    }
    RecordingLog(const RecordingLog&) = delete;
    RecordingLog& operator=(const RecordingLog&) = delete;

    int Count(std::string_view piece) const {
        int count = 0;
        for (const Line& line : lines) count += Contains(line.text, piece) ? 1 : 0;
        return count;
    }
    bool Has(std::string_view piece) const { return Count(piece) > 0; }

    // The lines from a level upwards, as one text: EXPECT_EQ(log.Text(LogLevel::Error), "") shows what went wrong.
    std::string Text(LogLevel lowest = LogLevel::Info) const {
        std::string text;
        for (const Line& line : lines) text += line.level >= lowest ? line.text + "\n" : "";
        return text;
    }

    std::vector<Line> lines;
};

class TestRuntime {
public:
    explicit TestRuntime(std::uint64_t seed = 1) : random(seed) {}

    void RunFor(double seconds) { RunVirtuallyFor(loop, clock, seconds); }
    bool RunUntil(const std::function<bool()>& condition, double limitSeconds = 3600) {
        return RunVirtuallyUntil(loop, clock, condition, limitSeconds);
    }
    void RunFrames(int count = 1) {
        for (int i = 0; i < count; ++i) {
            clock.Advance(Loop::kFrameSeconds);
            loop.Tick();
        }
    }

    // Runs until the task is done and gives its result, or throws its failure.
    template <class T>
    T Await(const Task<T>& task, double limitSeconds = 3600) {
        task.Observe();
        if (!RunUntil([&] { return task.IsDone(); }, limitSeconds)) throw std::logic_error("The task never ended.");
        return task.Result();
    }

    VirtualClock clock;
    RecordingLog log;
    MemoryFiles files;
    Random random;
    Loop loop{clock, log};
    Runtime runtime{loop, clock, log, files, random};
};

}  // namespace vantor::test
