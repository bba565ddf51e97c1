#pragma once

#include <fmt/format.h>

#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

/// Thrown to end a scenario, or one job of a sweep, as failed.
struct Failure : std::runtime_error {
    template <class... Args>
    explicit Failure(fmt::format_string<Args...> text, Args&&... args)
        : std::runtime_error(fmt::format(text, std::forward<Args>(args)...)) {}
};

/// The failures and figures of a run. Every forked process adds to the same report, and what it
/// added stands even if it is killed.
namespace Report {

/// What this process is doing, put before each failure, and the command that repeats it.
inline std::string context;
inline std::string repeat;

/// Prints one line and counts a failure. The run goes on.
void Fail(std::string_view what);

/// Prints a line in one piece, however many processes are printing.
void Print(std::string_view line);

/// Figures for the last line: a sum, a maximum, a plain value, and a count of different items.
void Add(std::string_view figure, double amount = 1);
void Max(std::string_view figure, double value);
void Set(std::string_view figure, double value);
void Distinct(std::string_view figure, std::string_view item);

/// A figure as it stands, from all processes; 0 if nothing was reported.
double Figure(std::string_view figure);

/// How many failures this process and its ended children have counted.
int OwnFailures();
void AdoptFailures(int count);

/// Called once before any fork.
void Begin();
/// Prints the last line and gives the number of failures.
int Finish();

}  // namespace Report
