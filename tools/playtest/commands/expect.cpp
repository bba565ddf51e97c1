// The commands that read and write probes.

#include <cmath>
#include <compare>

#include "playtest/registry.h"
#include "playtest/report.h"

namespace {

// The first registered probe whose prefix begins the name wins, so where one prefix begins
// another, the order of registration decides. "hero.hp" finds the probe "hero.".
const Probe& FindProbe(const std::string& name) {
    for (const Probe& probe : Registered<Probe>()) {
        if (name.starts_with(probe.prefix)) return probe;
    }
    throw Failure("unknown probe {}", name);
}

// Hands the probe what follows its prefix, so "hero.hp" is read as "hp". An empty optional means
// absent, which is not the same as an empty string.
std::optional<std::string> Read(Driver& driver, const std::string& name) {
    const Probe& probe = FindProbe(name);
    return probe.read(driver, name.substr(probe.prefix.size()));
}

/// Two numbers compare as numbers, unless they are too long for a double to tell apart.
bool Equal(const std::string& actual, const std::string& wanted) {
    // A double holds each whole number exactly up to 2^53, about 9.007e15. Above that, two
    // different long ids could round to the same double and pass as equal, so they are compared as
    // text. Checking the left side is enough, as a larger right side differs from a small left one
    // anyway.
    constexpr double kLargestExact = 9e15;
    if (actual == "true" && wanted == "1") return true;
    if (actual == "false" && wanted == "0") return true;
    const auto left = ParseNumber(actual);
    const auto right = ParseNumber(wanted);
    return left && right && std::abs(*left) < kLargestExact ? left == right : actual == wanted;
}

bool Holds(const std::string& actual, const std::string& operation, const std::string& wanted) {
    if (operation == "==") return Equal(actual, wanted);
    if (operation == "!=") return !Equal(actual, wanted);
    if (operation == "contains") return actual.find(wanted) != std::string::npos;
    if (operation == "lacks") return actual.find(wanted) == std::string::npos;

    const auto left = ParseNumber(actual);
    const auto right = ParseNumber(wanted);
    // Unordered makes all four tests below false, so a value that is no number fails the
    // expectation whichever way it is compared.
    const std::partial_ordering order =
        left && right ? *left <=> *right : std::partial_ordering::unordered;
    if (operation == "<") return order < 0;
    if (operation == "<=") return order <= 0;
    if (operation == ">") return order > 0;
    if (operation == ">=") return order >= 0;
    throw Failure("unknown comparison {}", operation);
}

void Expect(Driver& driver, const Arguments& words) {
    const std::optional<std::string> actual = Read(driver, words[0]);
    const bool wantsAbsent = words[1] == "absent";
    // Wrong in two ways: "absent" followed by a value, or another operation without one.
    if (wantsAbsent == words.Has(2)) throw Failure("every comparison but absent takes a value");
    // An absent probe satisfies "absent" alone; even "!=" and "lacks" fail on it, as there is no
    // value to compare.
    if (wantsAbsent ? !actual : actual && Holds(*actual, words[1], words[2])) return;
    throw Failure("expected {}, but it is {}", fmt::join(words.words, " "),
                  actual ? '"' + *actual + '"' : "absent");
}

void Print(Driver& driver, const Arguments& words) {
    Report::Print(fmt::format("{} = {}", words[0], Read(driver, words[0]).value_or("(absent)")));
}

// Writes numbers only, and only to probes registered with a write function; the others are
// readings and are refused by name.
void Put(Driver& driver, const Arguments& words) {
    const Probe& probe = FindProbe(words[0]);
    if (!probe.write) throw Failure("{} cannot be set", words[0]);
    probe.write(driver, words[0].substr(probe.prefix.size()), words.Number(1));
}

const Register<Command> commands{
    {"expect PROBE OP [VALUE]", Expect},
    {"print PROBE", Print},
    {"put PROBE VALUE", Put},
};

}  // namespace
