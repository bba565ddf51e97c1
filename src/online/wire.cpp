#include "online/wire.h"

#include "engine/base/strings.h"

#include <vector>

namespace {

/// Walks a text without building anything, and stops at a shape that no reply of ours has: copying
/// JSON recurses, so great depth overflows the stack, and ordered keys make a wide object slow.
class ShapeCheck {
public:
    bool start_object(std::size_t) { return Enter(); }
    bool start_array(std::size_t) { return Enter(); }
    bool end_object() { return Leave(); }
    bool end_array() { return Leave(); }
    bool key(auto&) { return ++keysByDepth.back() <= kMaxKeys; }
    bool parse_error(auto&&...) { return false; }

    bool null() { return true; }
    bool boolean(auto) { return true; }
    bool number_integer(auto) { return true; }
    bool number_unsigned(auto) { return true; }
    bool number_float(auto, auto&) { return true; }
    bool string(auto&) { return true; }
    bool binary(auto&) { return true; }

private:
    static constexpr std::size_t kMaxDepth = 16;
    static constexpr int kMaxKeys = 512;

    bool Enter() {
        keysByDepth.push_back(0);
        return keysByDepth.size() <= kMaxDepth;
    }
    bool Leave() {
        keysByDepth.pop_back();
        return true;
    }

    std::vector<int> keysByDepth;
};

}  // namespace

Wire::Json Wire::Parse(std::string_view text) {
    ShapeCheck check;
    return Json::sax_parse(text, &check) ? Json::parse(text) : Json();
}

const Wire::Json& Wire::Member(const Json& object, std::string_view key) {
    static const Json kNull;
    const auto found = object.find(std::string(key));
    return found == object.end() ? kNull : *found;
}

std::string Wire::Text(const Json& value) {
    if (value.is_string()) return value;
    return value.is_number() ? value.dump() : "";
}

std::string Wire::Dump(const Json& value) {
    return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}
