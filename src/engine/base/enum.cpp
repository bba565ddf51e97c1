/*
 * Turns the text of an enumerator list into name and value pairs, then searches them both ways.
 * The names are views into that text, so it must outlive the object, as the literal made by
 * NAMED_ENUM does.
 */
#include "engine/base/enum.h"

#include <algorithm>

#include "engine/base/parse.h"
#include "engine/base/strings.h"

EnumInfo::EnumInfo(std::string_view declaration) {
    int next = 0;
    for (const std::string_view entry : Split(declaration, ',')) {
        const size_t equals = entry.find('=');
        const std::string_view name = Trim(entry.substr(0, equals));
        if (name.empty()) continue;
        // "C, B, A = 5, S" gives 0, 1, 5 and 6. Anything but a decimal number here makes value()
        // throw.
        if (equals != std::string_view::npos) next = Parse<int>(entry.substr(equals + 1)).value();
        members.push_back({name, next++});
    }
}

std::string_view EnumInfo::NameOf(int value) const {
    const auto index = static_cast<size_t>(value);
    // Finds members numbered from 0 without gaps at once. A negative value wraps to a huge index
    // and falls through to the search.
    if (index < members.size() && members[index].value == value) return members[index].name;
    const auto found = std::ranges::find(members, value, &Member::value);
    return found == members.end() ? std::string_view() : found->name;
}

std::optional<int> EnumInfo::ValueOf(std::string_view name) const {
    const auto found = std::ranges::find(members, name, &Member::name);
    return found == members.end() ? std::nullopt : std::optional(found->value);
}
