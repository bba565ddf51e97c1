#pragma once

#include <exception>
#include <functional>
#include <string>
#include <string_view>
#include <utility>

#include <fmt/format.h>

/// The game's log, on standard error. An error is a fault in the game: tests fail on any.
namespace Log {
enum class Level { Debug, Warning, Error };

/// Debug lines are dropped unless this is on.
void SetVerbose(bool verbose);
bool IsVerbose();
/// Sends every line to `sink` in place of standard error; an empty sink undoes that.
void Redirect(std::function<void(Level, std::string_view)> sink);
/// How many errors this process has logged.
int ErrorCount();
void Write(Level level, std::string_view line);

template <class... Args>
void Debug(fmt::format_string<Args...> format, Args&&... args) {
    if (IsVerbose()) Write(Level::Debug, fmt::vformat(format, fmt::make_format_args(args...)));
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Warning, fmt::vformat(format, fmt::make_format_args(args...)));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Error, fmt::vformat(format, fmt::make_format_args(args...)));
}

/// Logs the exception being handled as an error of `where`.
void CurrentException(std::string_view where);
}  // namespace Log

/// Runs a handler so that an exception ends only that handler.
template <class Handler>
void Guarded(std::string_view where, Handler&& handler) {
    try {
        std::forward<Handler>(handler)();
    } catch (...) {
        Log::CurrentException(where);
    }
}
