#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <utility>

#include <fmt/format.h>

#include "engine/base/enum.h"
#include "playtest/registry.h"
#include "playtest/report.h"

/// One part of `playtest content`. It runs in a process of its own, with an empty world, and may
/// throw. Any source under tools/playtest adds its own:
/// `const Register<ContentCheck> checks{{"wheel", CheckWheel}};`
struct ContentCheck {
    std::string name;
    std::function<void()> run;
};

/// Reports a failure unless `holds`. The check goes on.
template <class... Args>
void Require(bool holds, fmt::format_string<Args...> otherwise, Args&&... args) {
    if (!holds) Report::Fail(fmt::format(otherwise, std::forward<Args>(args)...));
}

void RequirePicture(std::string_view name);

/// Calls `check(row, index)` for each row of a table, so that its failures name file and row.
/// `count` is the number of rows that the code relies on, or `kAnyCount` for one or more.
inline constexpr int kAnyCount = -1;
template <class Rows, class Check>
void EachRow(std::string_view table, const Rows& rows, int count, Check check) {
    const std::string file = fmt::format("tables/{}.json", table);
    Report::context = file;
    const int size = static_cast<int>(rows.size());
    Require(count == kAnyCount ? size > 0 : size == count, "the game cannot do with {} rows", size);
    for (int index = 0; index < size; ++index) {
        Report::context = fmt::format("{}: row {}", file, index);
        check(rows[index], index);
    }
    Report::context = file;
}

/// For a table that is indexed by an enumeration.
template <NamedEnum E>
void RequireAt(E member, int index) {
    Require(ToIndex(member) == index, "{} belongs in row {}", EnumName(member), ToIndex(member));
}

template <NamedEnum E>
int CountOf() {
    return static_cast<int>(EnumValues<E>().size());
}
