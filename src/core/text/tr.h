#pragma once

#include <string>
#include <string_view>

#include <fmt/format.h>

#include "core/text/key.h"
#include "engine/base/strings.h"

/// The text of a name in the player's language.
std::string Tr(std::string_view name);
std::string Tr(Key key);

/// A name that a table gives in English: a card's, a tag's or a chapter's. Its entry is "Name" and
/// the name without its blanks. One that has no entry, such as a fighter's, stays as it is.
std::string TrName(std::string_view name);

/// The text with every `placeholder` replaced: `Tr(Key::UnlockAtLevel, "X", 7)`.
template <class Name, class Value>
std::string Tr(const Name& name, std::string_view placeholder, const Value& value) {
    return ReplaceAll(Tr(name), placeholder, fmt::to_string(value));
}

/// The text, a blank and a number: "Level 7".
template <class Name>
std::string TrNumbered(const Name& name, int number) {
    return Tr(name) + " " + std::to_string(number);
}
