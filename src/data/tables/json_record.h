// Records to and from JSON. A record is a struct with a BOOST_DESCRIBE_STRUCT line; its fields may
// be numbers, flags, texts, named enumerations, vectors, arrays, shared pointers and other records.
// A field that the text leaves out keeps its initial value.
#pragma once

#include <algorithm>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>

#include <fmt/format.h>
#include <boost/describe.hpp>
#include <boost/mp11/algorithm.hpp>

#include "data/tables/json_node.h"
#include "engine/base/enum.h"

namespace JsonRecord {

/// A table is written by hand: its enumerations go by name, and an unknown field is a slip. A save
/// may come from another version: its enumerations go by number, and unknown fields are skipped.
enum class Dialect { Table, Save };

template <class T>
concept Record = boost::describe::has_describe_members<T>::value;

template <class T>
concept SharedPointer = std::is_same_v<T, std::shared_ptr<typename T::element_type>>;

template <Record T, class Visit>
void ForEachMember(Visit visit) {
    boost::mp11::mp_for_each<boost::describe::describe_members<T, boost::describe::mod_public>>(
        visit);
}

int ReadEnum(const JsonNode& node, const EnumInfo& members, Dialect dialect);

template <class T>
void Read(const JsonNode& node, T& value, Dialect dialect) {
    if constexpr (std::is_same_v<T, bool>) {
        value = node.AsBool();
    } else if constexpr (std::is_same_v<T, int>) {
        value = node.AsInt();
    } else if constexpr (std::is_floating_point_v<T>) {
        // Infinity could not be written back.
        constexpr double kMost = std::numeric_limits<T>::max();
        value = static_cast<T>(std::clamp(node.AsNumber(), -kMost, kMost));
    } else if constexpr (std::is_same_v<T, std::string>) {
        value = node.AsText();
    } else if constexpr (NamedEnum<T>) {
        value = static_cast<T>(ReadEnum(node, DescribeEnum(value), dialect));
    } else if constexpr (SharedPointer<T>) {
        value = std::make_shared<typename T::element_type>();
        Read(node, *value, dialect);
    } else if constexpr (Record<T>) {
        node.ForEachField([&](const JsonNode& field) {
            bool isKnown = false;
            ForEachMember<T>([&](auto member) {
                if (isKnown || field.Name() != member.name) return;
                isKnown = true;
                Read(field, value.*member.pointer, dialect);
            });
            if (!isKnown && dialect == Dialect::Table) field.Fail("no such field");
        });
    } else if constexpr (requires { value.clear(); }) {
        value.clear();
        node.ForEachItem([&](const JsonNode& item) {
            typename T::value_type element{};
            Read(item, element, dialect);
            value.push_back(std::move(element));
        });
    } else {
        if (node.CountItems() != value.size()) {
            node.Fail(fmt::format("expected {} entries", value.size()));
        }
        auto element = value.begin();
        node.ForEachItem([&](const JsonNode& item) { Read(item, *element++, dialect); });
    }
}

/// Throws `JsonError`.
template <class T>
T FromText(std::string_view text, Dialect dialect) {
    T value{};
    JsonNode::Parse(text, [&](const JsonNode& root) { Read(root, value, dialect); });
    return value;
}

/// Appends the value as a save holds it.
template <class T>
void Write(const T& value, std::string& text) {
    const auto separate = [&text] {
        if (text.back() != '{' && text.back() != '[') text += ',';
    };
    if constexpr (std::is_arithmetic_v<T>) {
        text += fmt::to_string(value);
    } else if constexpr (std::is_same_v<T, std::string>) {
        text += JsonNode::Quote(value);
    } else if constexpr (std::is_enum_v<T>) {
        Write(ToIndex(value), text);
    } else if constexpr (SharedPointer<T>) {
        Write(*value, text);
    } else if constexpr (Record<T>) {
        text += '{';
        ForEachMember<T>([&](auto member) {
            separate();
            text += fmt::format("\"{}\":", member.name);
            Write(value.*member.pointer, text);
        });
        text += '}';
    } else {
        text += '[';
        for (const typename T::value_type& element : value) {
            separate();
            Write(element, text);
        }
        text += ']';
    }
}

}  // namespace JsonRecord
