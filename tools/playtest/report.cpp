/*
 * Keeps the figures of a run as a journal of JSON lines in a memory file that forked processes
 * inherit. Add, Max, Set and Distinct append one operation each, and Figures replays them in order
 * whenever a total is wanted. Begin has to run before the first entry and the first fork. The
 * failures of one process and its children are counted apart, in ownFailures.
 */
#include "playtest/report.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>

namespace {

using Json = nlohmann::ordered_json;

/// An append-only file in memory, one entry a line, inherited by every child.
int journal = -1;
int ownFailures = 0;

void WriteLine(int descriptor, std::string_view text) {
    // Joined first so that text and newline go out in one write; another process could print
    // between two.
    const std::string line = std::string(text) + '\n';
    if (write(descriptor, line.data(), line.size()) < 0) std::perror("playtest");
}

void Record(std::string_view operation, std::string_view figure, const Json& value) {
    WriteLine(journal, Json::array({operation, figure, value}).dump());
}

Json Figures() {
    Json figures{{"failures", 0}};
    std::set<std::string> seen;
    // Opened anew through /proc, so reading has an offset of its own and starts at the first
    // entry.
    std::ifstream entries(fmt::format("/proc/self/fd/{}", journal));
    // A last line without its newline sets eof and is left out, as it may be half written.
    for (std::string line; std::getline(entries, line) && !entries.eof();) {
        const Json entry = Json::parse(line);
        const std::string operation = entry[0];
        const std::string name = entry[1];
        // The whole line is the key, so an item counts once for each figure: 1 at first, 0 when it
        // comes again.
        double value = operation == "distinct" ? seen.insert(line).second : entry[2].get<double>();
        if (operation == "max") {
            value = std::max(value, figures.value(name, value));
        } else if (operation != "set") {
            value += figures.value(name, 0.0);
        }
        figures[name] = value;
    }
    return figures;
}

}  // namespace

void Report::Fail(std::string_view what) {
    std::string line = fmt::format("FAILED {}{}{}", context, context.empty() ? "" : ": ", what);
    std::ranges::replace(line, '\n', ' ');
    Print(fmt::format("{}  [repeat: {}]", line, repeat));
    Add("failures");
    ++ownFailures;
}

void Report::Print(std::string_view line) {
    std::fflush(stdout);
    WriteLine(STDOUT_FILENO, line);
}

void Report::Add(std::string_view figure, double amount) {
    Record("add", figure, amount);
}

void Report::Max(std::string_view figure, double value) {
    Record("max", figure, value);
}

void Report::Set(std::string_view figure, double value) {
    Record("set", figure, value);
}

void Report::Distinct(std::string_view figure, std::string_view item) {
    Record("distinct", figure, item);
}

double Report::Figure(std::string_view figure) {
    return Figures().value(std::string(figure), 0.0);
}

int Report::OwnFailures() {
    return ownFailures;
}

void Report::AdoptFailures(int count) {
    ownFailures += count;
}

void Report::Begin() {
    journal = memfd_create("report", MFD_CLOEXEC);
    fcntl(journal, F_SETFL, O_APPEND);
}

int Report::Finish() {
    Json figures = Figures();
    for (Json& figure : figures) {
        // Three decimals at most, and whole numbers without a point: 0.12345 gives 0.123, 2.0
        // gives 2.
        const double value = std::round(figure.get<double>() * 1000) / 1000;
        figure = value == std::floor(value) ? Json(static_cast<long long>(value)) : Json(value);
    }
    Print(figures.dump());
    return figures["failures"];
}
