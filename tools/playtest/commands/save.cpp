// Writing and reading the save.

#include "engine/base/parse.h"
#include "platform/save_store.h"
#include "playtest/driver.h"
#include "playtest/registry.h"
#include "playtest/report.h"

namespace {

// Parse gives an empty result for text it cannot read, and the Failure then quotes that text. The
// test asks whether there is a value, not what it is, so a parsed 0 or false is returned like any
// other.
template <class T>
PrefValue ValueAs(const std::string& text) {
    if (const auto value = Parse<T>(text)) return *value;
    throw Failure("\"{}\" is not of that type", text);
}

// The type word decides which alternative the PrefValue holds: 5 given as int is kept as an int,
// as float it is a float. Text needs no parsing and passes through unchanged.
PrefValue TypedValue(const std::string& type, const std::string& text) {
    if (type == "int") return ValueAs<int>(text);
    if (type == "bool") return ValueAs<bool>(text);
    if (type == "float") return ValueAs<float>(text);
    if (type == "double") return ValueAs<double>(text);
    if (type == "u64") return ValueAs<std::uint64_t>(text);
    if (type == "text") return text;
    throw Failure("a type is int, bool, float, double, text or u64");
}

template <PrefStore kStore>
void Write(Driver& driver, const Arguments& words) {
    // Converted before the save is opened, so a wrong type or value throws before anything is
    // written.
    const PrefValue value = TypedValue(words[1], words[2]);
    driver.WithSave([&] { SaveStore::Set(kStore, words[0], value); });
}

template <PrefStore kStore>
std::optional<std::string> Read(Driver& driver, const std::string& key) {
    // Stays empty if the store has no such key, which tells a missing key from an empty text.
    std::optional<std::string> text;
    driver.WithSave([&] {
        if (const PrefValue* value = SaveStore::Find(kStore, key)) {
            text = std::visit([](const auto& held) { return fmt::to_string(held); }, *value);
        }
    });
    return text;
}

const Register<Command> commands{
    {"set KEY TYPE VALUE", Write<PrefStore::Obscured>},
    {"set-plain KEY TYPE VALUE", Write<PrefStore::Plain>},
};

const Register<Probe> probes{
    {"save:", Read<PrefStore::Obscured>},
    {"plain:", Read<PrefStore::Plain>},
};

}  // namespace
