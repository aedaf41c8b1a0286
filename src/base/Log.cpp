#include "base/Log.h"

#include <fcntl.h>
#include <spdlog/logger.h>
#include <spdlog/sinks/rotating_file_sink.h>
#include <spdlog/sinks/stdout_sinks.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <memory>

#include "base/Text.h"

namespace vantor {
namespace {

constexpr std::size_t kLogFileBytes = std::size_t{1024} * 1024;
constexpr std::size_t kLongestLine = 16 * 1024;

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
        // Messages quote other players, who must not be able to send commands to a terminal, nor write lines of
        // their own into the log.
        std::string printable(message);
        std::ranges::replace_if(printable, [](unsigned char c) { return c < ' ' && c != '\t'; }, '?');
        logger->log(ToSpdlog(level), spdlog::string_view_t(printable));
    };
}

// The log tells what its player did, so it is theirs alone, whatever the umask. The sink would make the file with
// the umask's rights, at first and after each rotation; the file is made, or narrowed, just before.
spdlog::file_event_handlers OwnerOnly() {
    spdlog::file_event_handlers handlers;
    handlers.before_open = [](const spdlog::filename_t& path) {
        const int file = open(path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR);
        if (file < 0) return;  // the sink's own open reports it
        fchmod(file, S_IRUSR | S_IWUSR);
        close(file);
    };
    return handlers;
}

}  // namespace

LogSink ConsoleSink(LogLevel lowest) {
    return MakeSink(std::make_shared<spdlog::sinks::stderr_sink_st>(), lowest, "[%l] %v");
}

LogSink FileSink(const std::string& path) {
    return MakeSink(std::make_shared<spdlog::sinks::rotating_file_sink_st>(path, kLogFileBytes, 1, false, OwnerOnly()),
                    LogLevel::Info, "%Y-%m-%d %H:%M:%S.%e [%l] %v");
}

void Log::Write(LogLevel level, std::string_view message) const {
    // Lines quote what others sent, which may be megabytes; the callers that expect that cut it shorter themselves.
    if (message.size() > kLongestLine) {
        const std::string cut = QuoteForLog(message, kLongestLine);
        for (const LogSink& sink : sinks_) sink(level, cut);
        return;
    }
    for (const LogSink& sink : sinks_) sink(level, message);
}

void Log::Format(LogLevel level, fmt::string_view format, fmt::format_args args) const {
    if (!sinks_.empty()) Write(level, fmt::vformat(format, args));
}

}  // namespace vantor
