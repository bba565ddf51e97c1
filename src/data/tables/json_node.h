#pragma once

#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

/// A JSON text that is malformed, or does not fit the record it is read into.
class JsonError : public std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// A value within a JSON text that knows where it is, so that every complaint names row and field.
/// It keeps the parser's large header away from the sources that read records.
class JsonNode {
public:
    using Visitor = std::function<void(const JsonNode&)>;

    /// Parses the text and shows its root to `visit`. Nodes are valid only while they are visited.
    static void Parse(std::string_view text, const Visitor& visit);

    /// The text as a JSON string, with its quotes.
    static std::string Quote(std::string_view text);

    // Each throws `JsonError` if the value is of another kind.
    bool AsBool() const;
    int AsInt() const;
    double AsNumber() const;
    const std::string& AsText() const;
    size_t CountItems() const;
    void ForEachItem(const Visitor& visit) const;
    void ForEachField(const Visitor& visit) const;

    /// The name of the field that holds this value.
    std::string_view Name() const { return name; }

    [[noreturn]] void Fail(std::string_view problem) const;

private:
    JsonNode(const nlohmann::json& json, const JsonNode* holder, std::string_view field,
             size_t item)
        : value(json), parent(holder), name(field), index(item) {}

    std::string Place() const;

    const nlohmann::json& value;
    const JsonNode* parent;
    std::string_view name;
    size_t index;
};
