#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class Driver;

/// The words that follow a command. Reading one as a number fails the run if it is none.
struct Arguments {
    std::vector<std::string> words;

    bool Has(std::size_t index) const { return index < words.size(); }
    const std::string& operator[](std::size_t index) const { return words.at(index); }
    double Number(std::size_t index) const;
    double Number(std::size_t index, double fallback) const;
};

/// `text` as a number, if it is one from end to end.
std::optional<double> ParseNumber(std::string_view text);

/// A line of a scenario.
struct Command {
    /// The name and its arguments, as in "await CLASS [SECONDS]". Lines are checked against it.
    std::string usage;
    std::function<void(Driver&, const Arguments&)> run;
    /// It changes the phone's surroundings, so it is run again before each later launch.
    bool lasting = false;

    std::string_view Name() const { return std::string_view(usage).substr(0, usage.find(' ')); }
};

/// A family of values that `expect` and `print` read, and perhaps `put` writes.
struct Probe {
    /// What the names begin with, as in "save:" or "hero."; the functions get the rest.
    std::string prefix;
    /// Gives nothing when the value is absent.
    std::function<std::optional<std::string>(Driver&, const std::string& name)> read;
    std::function<void(Driver&, const std::string& name, double value)> write;
};

/// A sweep's own options, by name with the dashes. A flag that is set reads "1".
struct SweepOptions {
    std::map<std::string, std::string> values;

    bool Has(const std::string& name) const { return !values.at(name).empty(); }
    const std::string& Text(const std::string& name) const { return values.at(name); }
    int Int(const std::string& name) const;
};

/// A subcommand of `playtest` that checks the game at large.
struct Sweep {
    struct Option {
        /// "--form ID" takes a value; "--no-upgrades" is a flag.
        std::string usage;
        std::string help;
        std::string fallback;
    };

    std::string name;
    std::string help;
    std::vector<Option> options;
    /// The arguments that `./check` and `./check --long` give it.
    std::string shortRun;
    std::string longRun;
    /// Runs before any launch, so it may fork. It reports through `Report`.
    std::function<void(const SweepOptions&)> run;
};

template <class Entry>
std::vector<Entry>& Registered() {
    static std::vector<Entry> entries;
    return entries;
}

/// Adds commands, probes or sweeps from the file that defines them:
/// `const Register<Command> commands{{"wait SECONDS", Wait}, {"tree", Tree}};`
template <class Entry>
struct Register {
    Register(std::initializer_list<Entry> entries) {
        Registered<Entry>().insert(Registered<Entry>().end(), entries);
    }
};
