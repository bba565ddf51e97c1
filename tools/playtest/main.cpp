// Plays the real game without a window: scenarios, and sweeps over the whole game.

#include <CLI/CLI.hpp>
#include <algorithm>
#include <deque>
#include <stdexcept>

#include "app/options.h"
#include "playtest/crash_trace.h"
#include "playtest/driver.h"
#include "playtest/options.h"
#include "playtest/process.h"
#include "playtest/registry.h"
#include "playtest/report.h"
#include "playtest/script.h"

namespace {

// The exit code for a command line that cannot be used; 1 stands for failures in the report and 0
// for none.
constexpr int kBadUsage = 2;

void AddCommonOptions(CLI::App& app) {
    app.add_option("--seed", runOptions.seed, "Seed of the random generators");
    app.add_option("--now", runOptions.now, "Local time at the start")->capture_default_str();
    app.add_option("--zone", runOptions.zone, "The phone's offset from UTC, as in +07:00")
        ->capture_default_str();
    app.add_option("--device-id", runOptions.deviceId, "The phone's unique id");
    // The other values are stored by the parser itself, but a size has to go through ParseSize
    // first.
    app.add_option_function<std::string>(
        "--size", [](const std::string& text) { runOptions.size = ParseSize(text); },
        "Screen size, as in 1280x720");
    app.add_option("--save", runOptions.save, "Folder of the save (default: a temporary one)");
    app.add_option("--out", runOptions.out, "Folder for pictures");
    app.add_option("--settings", runOptions.settings, "Settings file")->check(CLI::ExistingFile);
    app.add_flag("--dev-keys", runOptions.devKeys, "Give the letters to the developer keys");
    app.add_flag("--verbose", runOptions.verbose, "Print the game's debug log");
}

std::string CommandList() {
    std::vector<std::string> usages;
    for (const Command& command : Registered<Command>()) usages.push_back(command.usage);
    // Commands register themselves from several files, in an order the language leaves open, so
    // the help is sorted to stay the same.
    std::ranges::sort(usages);
    return fmt::format("Commands:\n  {}", fmt::join(usages, "\n  "));
}

void RunScenarios(const std::vector<std::string>& files) {
    // All the scripts are made before the jobs start, and each job then runs the one at its index.
    const std::vector<Script> scripts(files.begin(), files.end());
    const int count = static_cast<int>(scripts.size());
    Report::Set("scenarios", count);
    Report::Set("failedScenarios", FanOut(count, [&](int index) { scripts[index].Run(); }));
}

// The parser keeps references to the values in `options`, so these must stay where they are until
// parsing is over. Each starts as its fallback, which holds if the option is not given.
void AddSweepOptions(CLI::App& command, const Sweep& sweep, SweepOptions& options) {
    for (const auto& [usage, help, fallback] : sweep.options) {
        // "--only SECTION" is split into the name "--only" and a word for the help. A usage
        // without a space is its own name, and that marks it as a flag, stored as "1".
        const std::string name = usage.substr(0, usage.find(' '));
        std::string& value = options.values[name] = fallback;
        if (name == usage) {
            command.add_flag_callback(name, [&value] { value = "1"; }, help);
        } else {
            command.add_option(name, value, help)->capture_default_str();
        }
    }
}

/// Reads the command line and gives the work it asks for, or nothing if it has been answered.
std::function<void()> Parse(int argc, char** argv) {
    CLI::App app{"Plays Kiforge without a window.", "playtest"};
    // With fallthrough, common options such as --seed may also follow the subcommand's name.
    // Subcommands inherit this when they are added, so it is set before any of them.
    app.require_subcommand(1)->fallthrough();
    AddCommonOptions(app);
    std::function<void()> work;

    std::vector<std::string> files;
    CLI::App* run = app.add_subcommand("run", "Plays scenario files; - is the standard input");
    run->add_option("FILE", files)->required();
    // The work runs after this function has returned, so it takes its own copy of the files, made
    // in the callback once they have been parsed.
    run->footer(CommandList())->callback([&] { work = [files] { RunScenarios(files); }; });

    bool full = false;
    CLI::App* list = app.add_subcommand("sweeps", "Lists the sweeps as ./check runs them");
    list->add_flag("--long,!--short", full);
    // Prints during parsing and leaves `work` empty, which tells main that nothing remains to be
    // done.
    list->callback([&] {
        for (const Sweep& sweep : Registered<Sweep>()) {
            fmt::print("{} {}\n", sweep.name, full ? sweep.longRun : sweep.shortRun);
        }
    });

    // A deque, because adding to its end leaves earlier elements in place. A vector could move
    // them while the parser still refers to their values.
    std::deque<SweepOptions> allOptions;
    // Sorted before the loop, as the callbacks keep references to the sweeps and a later sort
    // would change what they refer to.
    std::ranges::sort(Registered<Sweep>(), {}, &Sweep::name);
    for (const Sweep& sweep : Registered<Sweep>()) {
        CLI::App* command = app.add_subcommand(sweep.name, sweep.help);
        SweepOptions& given = allOptions.emplace_back();
        AddSweepOptions(*command, sweep, given);
        command->callback([&] { work = [&sweep, given] { sweep.run(given); }; });
    }

    try {
        // The chosen subcommand's callback runs in here and fills `work`. Success, thrown for
        // --help, is itself a ParseError, so it has to be caught first or help would end as bad
        // usage.
        app.parse(argc, argv);
    } catch (const CLI::Success& help) {
        app.exit(help);
    } catch (const CLI::ParseError& error) {
        throw std::invalid_argument(error.what());
    }
    return work;
}

}  // namespace

int main(int argc, char** argv) {
    TraceCrashes();
    Report::Begin();
    Report::repeat = fmt::format("playtest {}", fmt::join(argv + 1, argv + argc, " "));
    try {
        const auto work = Parse(argc, argv);
        // Help or the list of sweeps has already been printed, so there is no game to prepare and
        // no report to give.
        if (!work) return 0;
        Driver::PrepareProcess();
        // An invalid_argument thrown by the work itself also ends as bad usage. Any other
        // exception becomes a failure in the report, so the summary is still printed and the exit
        // code is 1.
        work();
    } catch (const std::invalid_argument& error) {
        fmt::print(stderr, "playtest: {}\n", error.what());
        RemoveTempFolders();
        return kBadUsage;
    } catch (const std::exception& error) {
        Report::Fail(error.what());
    }
    RemoveTempFolders();
    return Report::Finish() == 0 ? 0 : 1;
}
