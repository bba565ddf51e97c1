/*
 * Wraps the parser's values in nodes that check the kind on each read and remember their holder. A
 * failed check climbs those links to build the place named in the `JsonError`.
 */
#include "data/tables/json_node.h"

#include <limits>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

void JsonNode::Parse(std::string_view text, const Visitor& visit) {
    nlohmann::json root;
    try {
        root = nlohmann::json::parse(text);
    } catch (const nlohmann::json::exception& error) {
        throw JsonError(error.what());
    }
    // The tree is local to this call and nodes only refer to it, so a visitor must copy whatever
    // it keeps.
    visit(JsonNode(root, nullptr, {}, 0));
}

std::string JsonNode::Quote(std::string_view text) {
    // Invalid UTF-8 is replaced; the default handler would throw.
    return nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

bool JsonNode::AsBool() const {
    if (!value.is_boolean()) Fail("expected true or false");
    return value.get<bool>();
}

int JsonNode::AsInt() const {
    using Limits = std::numeric_limits<int>;
    if (!value.is_number_integer()) Fail("expected a whole number");
    // Compared as a double because reading straight into an int would silently wrap: 3000000000 is
    // refused here. A value written as 2.0 already failed above, as it is not an integer.
    const auto number = value.get<double>();
    if (number < Limits::min() || number > Limits::max()) Fail("the number is too large");
    return value.get<int>();
}

double JsonNode::AsNumber() const {
    if (!value.is_number()) Fail("expected a number");
    return value.get<double>();
}

const std::string& JsonNode::AsText() const {
    if (!value.is_string()) Fail("expected a text");
    return value.get_ref<const std::string&>();
}

size_t JsonNode::CountItems() const {
    if (!value.is_array()) Fail("expected a list");
    return value.size();
}

void JsonNode::ForEachItem(const Visitor& visit) const {
    const size_t count = CountItems();
    for (size_t item = 0; item < count; ++item) visit(JsonNode(value[item], this, {}, item));
}

void JsonNode::ForEachField(const Visitor& visit) const {
    if (!value.is_object()) Fail("expected a record");
    for (auto field = value.begin(); field != value.end(); ++field) {
        visit(JsonNode(field.value(), this, field.key(), 0));
    }
}

void JsonNode::Fail(std::string_view problem) const {
    // The root has no place to name, and `Place` relies on having a parent.
    throw JsonError(parent ? fmt::format("{}: {}", Place(), problem) : std::string(problem));
}

std::string JsonNode::Place() const {
    const std::string step = name.empty() ? fmt::format("row {}", index) : std::string(name);
    // Stops below the root, giving for instance "row 3, giftDaily, value", with rows counted from
    // 0.
    return parent->parent ? fmt::format("{}, {}", parent->Place(), step) : step;
}
