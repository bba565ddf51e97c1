/*
 * Sends each line to the redirect if one is set, otherwise to a logger on standard error that is
 * built at first use. The verbose switch is only stored here; the Debug template tests it before
 * it formats.
 */
#include "engine/base/log.h"

#include <atomic>

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_sinks.h>

namespace {
std::atomic<bool> isVerbose = false;
std::atomic<int> errorCount = 0;
std::function<void(Log::Level, std::string_view)> redirected;

spdlog::logger& StandardError() {
    static spdlog::logger logger = [] {
        spdlog::logger made("kiforge", std::make_shared<spdlog::sinks::stderr_sink_mt>());
        made.set_pattern("%n: %l: %v");
        // A new spdlog logger starts at info and would drop debug lines.
        made.set_level(spdlog::level::debug);
        return made;
    }();
    return logger;
}
}  // namespace

void Log::SetVerbose(bool verbose) {
    isVerbose = verbose;
}

bool Log::IsVerbose() {
    return isVerbose;
}

void Log::Redirect(std::function<void(Level, std::string_view)> sink) {
    redirected = std::move(sink);
}

int Log::ErrorCount() {
    return errorCount;
}

void Log::Write(Level level, std::string_view line) {
    // Counted before the redirect, so redirected errors count too.
    if (level == Level::Error) ++errorCount;
    if (redirected) return redirected(level, line);
    // Indexed by Level, so the order must match that enumeration.
    constexpr spdlog::level::level_enum kLevels[] = {spdlog::level::debug, spdlog::level::warn,
                                                     spdlog::level::err};
    StandardError().log(kLevels[static_cast<int>(level)], line);
}

void Log::CurrentException(std::string_view where) {
    try {
        // Rethrows the exception in hand to learn its type. Outside a handler this would end the
        // program.
        throw;
    } catch (const std::exception& error) {
        Error("{}: {}", where, error.what());
    } catch (...) {
        Error("{}: unknown exception", where);
    }
}
