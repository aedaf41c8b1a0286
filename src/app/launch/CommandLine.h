// The options of `vantor` and `vantor-drive`.
#pragma once

#include <cstdint>
#include <functional>
#include <glm/vec2.hpp>
#include <optional>
#include <string>

namespace vantor {

struct LaunchOptions {
    std::string serverUrl;  // empty: the services run inside this process
    std::string caFile;
    std::string dataDir;
    glm::ivec2 size{540, 960};
    bool dev = false;
    bool verbose = false;

    // vantor-drive only.
    bool scripted = false;
    std::optional<std::uint64_t> seed;
    double speed = 1;
};

enum class Program { Game, Drive };

// Reads the command line and calls `run`. Gives the exit code; a failure is one line on standard error.
int RunProgram(Program program, int argc, char** argv, const std::function<void(const LaunchOptions&)>& run);

}  // namespace vantor
