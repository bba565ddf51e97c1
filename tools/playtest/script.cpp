/*
 * Turns a scenario into commands that are looked up and checked before the first of them runs,
 * then plays them in a chain of child processes. Each child replays the lasting commands of
 * earlier lines, goes on from the first unplayed line, and stops once the driver's end callback
 * asks for another launch. Position, clock and that request pass from child to child in one shared
 * record.
 */
#include "playtest/script.h"

#include <algorithm>
#include <fstream>
#include <iomanip>
#include <sstream>
#include <stdexcept>

#include "playtest/driver.h"
#include "playtest/options.h"
#include "playtest/process.h"
#include "playtest/report.h"

namespace {

std::vector<std::string> SplitWords(const std::string& line) {
    std::vector<std::string> words;
    std::istringstream rest(line);
    // A # starts a comment only where a word would begin, so a#b stays one word.
    while (!(rest >> std::ws).eof() && rest.peek() != '#') {
        const bool quoted = rest.peek() == '"';
        rest >> std::quoted(words.emplace_back());
        if (quoted && !rest) throw std::invalid_argument("a quote is not closed");
    }
    return words;
}

const Command& FindCommand(const std::string& name, std::size_t argumentCount) {
    const auto& commands = Registered<Command>();
    const auto found = std::ranges::find(commands, name, &Command::Name);
    if (found == commands.end()) throw std::invalid_argument("unknown command \"" + name + '"');

    // Each space in the usage stands for one argument and each [ for an optional one: "name A [B]"
    // takes one or two. A trailing "..." lifts the upper limit.
    const std::size_t most = std::ranges::count(found->usage, ' ');
    const std::size_t least = most - std::ranges::count(found->usage, '[');
    if (argumentCount < least || (argumentCount > most && !found->usage.ends_with("..."))) {
        throw std::invalid_argument("usage: " + found->usage);
    }
    return *found;
}

}  // namespace

/// What one launch's process leaves for the next.
struct Script::Progress {
    // An index into `lines`, which leaves out blank and comment lines, not a line number of the
    // file.
    std::size_t nextLine = 0;
    // The instant and the zone, so that a zone that a line changed lasts across launches.
    DateTime utc;
    TimeSpan utcOffset;
    bool goOn = false;
};

Script::Script(std::string file) : path(std::move(file)) {
    std::ifstream input(path == "-" ? "/dev/stdin" : path);
    int number = 0;
    for (std::string text; std::getline(input, text);) {
        ++number;
        try {
            std::vector<std::string> words = SplitWords(text);
            if (words.empty()) continue;
            const Command& command = FindCommand(words.front(), words.size() - 1);
            words.erase(words.begin());
            lines.push_back({number, &command, {std::move(words)}});
        } catch (const std::invalid_argument& error) {
            throw std::invalid_argument(fmt::format("{}:{}: {}", path, number, error.what()));
        }
    }
    // A file that does not open yields no lines, so it ends up here too.
    if (lines.empty()) throw std::invalid_argument(path + ": cannot be read, or holds no command");
}

void Script::Run(const std::string& command) const {
    Report::repeat = runOptions.CommandLine(command.empty() ? "run " + path : command);
    const Shared<Progress> progress;
    do {
        // A flag left set by the last child would keep the next from playing any line, and this
        // loop would never end.
        progress->goOn = false;
        InChild([&] { RunOneLaunch(*progress); });
    } while (progress->goOn && progress->nextLine < lines.size());
}

void Script::RunOneLaunch(Progress& progress) const {
    Driver driver;
    if (progress.nextLine > 0) Calendar::Pin(progress.utc + progress.utcOffset, progress.utcOffset);
    for (std::size_t index = 0; index < progress.nextLine; ++index) {
        if (lines[index].command->lasting)
            lines[index].command->run(driver, lines[index].arguments);
    }
    driver.onEnd = [&] {
        progress.utc = Calendar::UtcNow();
        // Local time less UTC: 14:00 against 12:00 gives two hours.
        progress.utcOffset = Calendar::Now() - progress.utc;
        progress.goOn = true;
    };

    while (progress.nextLine < lines.size() && !progress.goOn) {
        // Moves on before the command runs, so a line that ends the launch is not played again by
        // the next child.
        const Line& line = lines[progress.nextLine++];
        Report::context = fmt::format("{}:{}", path, line.number);
        NoteContext();
        line.command->run(driver, line.arguments);
    }
}
