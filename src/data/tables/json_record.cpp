/*
 * Turns a JSON value into an enumeration's number: saves hold the number, which must belong to a
 * member, and tables the member's name.
 */
#include "data/tables/json_record.h"

int JsonRecord::ReadEnum(const JsonNode& node, const EnumInfo& members, Dialect dialect) {
    if (dialect == Dialect::Save) {
        if (members.NameOf(node.AsInt()).empty()) node.Fail("no member has this number");
        return node.AsInt();
    }
    const std::optional<int> value = members.ValueOf(node.AsText());
    if (!value) node.Fail(fmt::format("no member is named \"{}\"", node.AsText()));
    return *value;
}
