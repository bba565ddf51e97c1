/*
 * Compares rows of text gathered during a run with a table kept in the project, or writes them
 * into it. Add may be called in many forked processes, as each appends to its own file in a
 * temporary folder made by the constructor. Settle reads those files once, so it has to run after
 * the last Add. It groups rows by their leading words and then either updates the table or reports
 * new, changed and missing groups.
 */
#include "playtest/fingerprint.h"

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>

#include "engine/assets/assets.h"
#include "playtest/process.h"
#include "playtest/report.h"

namespace {

namespace fs = std::filesystem;

using Rows = std::map<std::string, std::vector<std::string>>;

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kSanitized = true;
#else
constexpr bool kSanitized = false;
#endif
#else
constexpr bool kSanitized = false;
#endif

/// The tables lie beside the assets, which a build only links to.
fs::path ProjectPath(const std::string& file) {
    // Resolving links first matters: the two steps up then start from the real file and lead from
    // a/b/theme.xml to a.
    return fs::canonical(Assets::Path("theme.xml")).parent_path().parent_path() / file;
}

std::vector<std::string> ReadLines(const fs::path& path) {
    std::vector<std::string> lines;
    std::ifstream input(path);
    for (std::string line; std::getline(input, line);) {
        // Lines starting with '#' are dropped from the played rows as well as from the table, so
        // no row may begin with that sign.
        if (!line.empty() && line[0] != '#') lines.push_back(line);
    }
    return lines;
}

/// The shortest way from `was` to `now`, line by line: "was" lines that go, "now" lines that come.
std::vector<std::string> Difference(const std::vector<std::string>& was,
                                    const std::vector<std::string>& now) {
    const std::size_t rows = was.size(), columns = now.size();
    std::vector<std::vector<int>> common(rows + 1, std::vector<int>(columns + 1));
    // Each cell holds how many lines the rest of `was` from i and the rest of `now` from j can
    // keep in common. It needs the cells below and to the right, so filling starts at the end, and
    // the extra row and column of zeros stand for an empty rest.
    for (std::size_t i = rows; i-- > 0;) {
        for (std::size_t j = columns; j-- > 0;) {
            common[i][j] = was[i] == now[j] ? common[i + 1][j + 1] + 1
                                            : std::max(common[i + 1][j], common[i][j + 1]);
        }
    }
    std::vector<std::string> lines, gone, come;
    // Changes are held back until a common line or the end, so that a changed block shows all its
    // old lines before its new ones.
    const auto flush = [&] {
        for (const std::string& line : gone) lines.push_back("  was  " + line);
        for (const std::string& line : come) lines.push_back("  now  " + line);
        gone.clear();
        come.clear();
    };
    std::size_t i = 0, j = 0;
    while (i < rows || j < columns) {
        if (i < rows && j < columns && was[i] == now[j]) {
            flush();
            ++i, ++j;
        } else if (j == columns || (i < rows && common[i + 1][j] >= common[i][j + 1])) {
            // An old line goes if that keeps at least as many matches as skipping the new one.
            // From "a, b" to "b, c" this gives "was a", passes over b and ends with "now c".
            gone.push_back(was[i++]);
        } else {
            come.push_back(now[j++]);
        }
    }
    flush();
    return lines;
}

/// The key with single blanks, for a message.
std::string Named(const std::string& key) {
    std::string name;
    for (const char letter : key) {
        if (letter != ' ' || (!name.empty() && name.back() != ' ')) name += letter;
    }
    return name;
}

}  // namespace

Fingerprint::Fingerprint(std::string file, std::string heading, int words)
    : path(std::move(file)), header(std::move(heading)), keyWords(words), folder(NewTempFolder()) {}

bool Fingerprint::Compares() {
    return !kSanitized;
}

std::string Fingerprint::Key(const std::string& row) const {
    // Keeps the row's text up to the end of the last key word, blanks included: with two words,
    // "ab  cd 7" gives "ab  cd". Different padding therefore makes a different key, and a row with
    // too few words is its own key.
    std::size_t end = 0;
    for (int word = 0; word < keyWords && end != std::string::npos; ++word) {
        end = row.find_first_not_of(' ', end);
        end = end == std::string::npos ? end : row.find(' ', end);
    }
    return row.substr(0, end);
}

void Fingerprint::Add(const std::string& row) const {
    // The process number keeps forked processes out of each other's files. The file is closed
    // again after each row, so rows already added outlive a process that is killed.
    std::ofstream(fs::path(folder) / fmt::format("{}.txt", getpid()), std::ios::app) << row << '\n';
}

void Fingerprint::Settle(bool accept, bool whole) const {
    Rows played, table;
    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(folder)) files.push_back(entry.path());
    // A folder is listed in no fixed order. Sorting decides how rows that share a key but come
    // from different processes are joined.
    std::ranges::sort(files);
    for (const fs::path& file : files) {
        for (const std::string& row : ReadLines(file)) played[Key(row)].push_back(row);
    }
    const fs::path tablePath = ProjectPath(path);
    for (const std::string& row : ReadLines(tablePath)) table[Key(row)].push_back(row);

    if (accept) {
        // A whole run replaces the table, dropping rows that were not played; a partial one
        // replaces only the keys it played.
        if (whole) table.clear();
        for (auto& [key, rows] : played) table[key] = rows;
        fs::create_directories(tablePath.parent_path());
        std::ofstream output(tablePath);
        output << header;
        // The map is sorted by key, so the order in which rows were played does not reorder the
        // table.
        for (const auto& [key, rows] : table) {
            for (const std::string& row : rows) output << row << '\n';
        }
        Report::Set("acceptedRows", static_cast<double>(played.size()));
        return;
    }
    if (!Compares()) {
        Report::Print(path + " is compared only in the release build");
        return;
    }
    Report::context.clear();
    int differing = 0;
    const auto differ = [&](const std::string& what, const std::vector<std::string>& lines) {
        ++differing;
        Report::Fail(fmt::format("{}: {}", path, what));
        for (const std::string& line : lines) Report::Print(line);
    };
    for (const auto& [key, rows] : played) {
        const auto old = table.find(key);
        if (old == table.end()) {
            differ("a new row " + Named(key), Difference({}, rows));
        } else if (old->second != rows) {
            differ("the row " + Named(key) + " differs", Difference(old->second, rows));
        }
    }
    // After a partial run an absent row may simply not have been played, so only a whole run can
    // call it missing.
    if (whole) {
        for (const auto& [key, rows] : table) {
            if (!played.contains(key))
                differ("the row " + Named(key) + " is missing", Difference(rows, {}));
        }
    }
    Report::Set("comparedRows", static_cast<double>(played.size()));
    if (differing > 0) {
        Report::Print(
            fmt::format("if the game is meant to do so, accept it: {} --accept", Report::repeat));
    }
}

std::string Rounded(double value, double step) {
    // Rounds to the nearest multiple of the step and prints as many decimals as the step has, up
    // to six: 1.26 with a step of 0.05 is 25.2 steps, so 25, and gives "1.25".
    const double steps = std::round(value / step);
    int decimals = 0;
    // The small tolerance keeps a product that lands just under 1 from adding a decimal.
    for (double unit = step; unit < 1 - 1e-9 && decimals < 6; unit *= 10) ++decimals;
    // A small negative value rounds to minus zero, which would print as "-0.00"; this makes it
    // plain zero.
    const double rounded = steps == 0 ? 0 : steps * step;
    return fmt::format("{:.{}f}", rounded, decimals);
}
