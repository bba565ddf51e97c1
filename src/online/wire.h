#pragma once

#include <boost/describe.hpp>
#include <boost/mp11.hpp>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

/// JSON as the servers speak it. This header is heavy: include it from sources only.
namespace Wire {

using Json = nlohmann::ordered_json;

/// A reply's JSON, or null if it is none or is nested deeper than any reply of ours.
Json Parse(std::string_view text);

/// The member `key` of an object, or null.
const Json& Member(const Json& object, std::string_view key);

/// A text as it stands and a number as its digits; anything else is empty.
std::string Text(const Json& value);

/// Broken UTF-8 is replaced, so that no name can make this throw.
std::string Dump(const Json& value);

/// Calls `visit(name, field)` for each described field of `record`, base fields first.
template <class Record, class Visit>
void ForEachField(Record& record, Visit visit) {
    using namespace boost::describe;
    boost::mp11::mp_for_each<
        describe_members<std::remove_const_t<Record>, mod_public | mod_inherited>>(
        [&](auto field) { visit(field.name, record.*field.pointer); });
}

template <class Record>
Json Encode(const Record& record) {
    Json object = Json::object();
    ForEachField(record, [&](const char* name, const auto& field) { object[name] = field; });
    return object;
}

}  // namespace Wire
