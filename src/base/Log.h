// The three-level log. A message alone is taken as it stands; with arguments it is a fmt format.
#pragma once

#include <fmt/core.h>

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace vantor {

enum class LogLevel { Info, Warning, Error };

using LogSink = std::function<void(LogLevel, std::string_view)>;

// Standard error, from `lowest` upwards.
LogSink ConsoleSink(LogLevel lowest);
// A file that is rotated once it holds a megabyte; one older file is kept. Throws when it cannot be opened.
LogSink FileSink(const std::string& path);

class Log {
public:
    void AddSink(LogSink sink) { sinks_.push_back(std::move(sink)); }

    void Write(LogLevel level, std::string_view message) const;
    void Info(std::string_view message) const { Write(LogLevel::Info, message); }
    void Warning(std::string_view message) const { Write(LogLevel::Warning, message); }
    void Error(std::string_view message) const { Write(LogLevel::Error, message); }

    template <class First, class... Rest>
    void Info(fmt::format_string<const First&, const Rest&...> format, const First& first, const Rest&... rest) const {
        Format(LogLevel::Info, format, fmt::make_format_args(first, rest...));
    }
    template <class First, class... Rest>
    void Warning(fmt::format_string<const First&, const Rest&...> format, const First& first,
                 const Rest&... rest) const {
        Format(LogLevel::Warning, format, fmt::make_format_args(first, rest...));
    }
    template <class First, class... Rest>
    void Error(fmt::format_string<const First&, const Rest&...> format, const First& first, const Rest&... rest) const {
        Format(LogLevel::Error, format, fmt::make_format_args(first, rest...));
    }

private:
    void Format(LogLevel level, fmt::string_view format, fmt::format_args args) const;

    std::vector<LogSink> sinks_;
};

}  // namespace vantor
