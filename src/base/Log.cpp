#include "base/Log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/rotating_file_sink.h>
#include <spdlog/sinks/stdout_sinks.h>

#include <algorithm>
#include <memory>

namespace vantor {
namespace {

constexpr std::size_t kLogFileBytes = std::size_t{1024} * 1024;

spdlog::level::level_enum ToSpdlog(LogLevel level) {
    constexpr spdlog::level::level_enum kLevels[] = {spdlog::level::info, spdlog::level::warn, spdlog::level::err};
    return kLevels[static_cast<int>(level)];
}

LogSink MakeSink(spdlog::sink_ptr target, LogLevel lowest, const char* pattern) {
    const auto logger = std::make_shared<spdlog::logger>("", std::move(target));
    logger->set_pattern(pattern);
    logger->set_level(ToSpdlog(lowest));
    logger->flush_on(spdlog::level::info);
    // A full disk is no reason to flood the console.
    logger->set_error_handler([](const std::string&) {});
    return [logger](LogLevel level, std::string_view message) {
        if (!logger->should_log(ToSpdlog(level))) return;
        // Messages quote other players, who must not be able to send commands to a terminal.
        std::string printable(message);
        std::ranges::replace_if(printable, [](unsigned char c) { return c < ' ' && c != '\n' && c != '\t'; }, '?');
        logger->log(ToSpdlog(level), spdlog::string_view_t(printable));
    };
}

}  // namespace

LogSink ConsoleSink(LogLevel lowest) {
    return MakeSink(std::make_shared<spdlog::sinks::stderr_sink_st>(), lowest, "[%l] %v");
}

LogSink FileSink(const std::string& path) {
    return MakeSink(std::make_shared<spdlog::sinks::rotating_file_sink_st>(path, kLogFileBytes, 1), LogLevel::Info,
                    "%Y-%m-%d %H:%M:%S.%e [%l] %v");
}

void Log::Write(LogLevel level, std::string_view message) const {
    for (const LogSink& sink : sinks_) sink(level, message);
}

void Log::Format(LogLevel level, fmt::string_view format, fmt::format_args args) const {
    if (!sinks_.empty()) Write(level, fmt::vformat(format, args));
}

}  // namespace vantor
