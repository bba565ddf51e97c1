/*
 * Finds templates by the number at the start of their file name. The first request for a folder
 * lists it and keeps the map from number to name; later ones only look it up.
 */
#include "battle/template_list.h"

#include <map>

#include <fmt/format.h>

#include "engine/assets/assets.h"
#include "engine/base/parse.h"

namespace {
const std::map<int, std::string>& NamesIn(std::string_view folder) {
    static StringMap<std::map<int, std::string>> folders;
    if (const auto known = folders.find(folder); known != folders.end()) return known->second;

    constexpr std::string_view kEnding = ".xml";
    std::map<int, std::string> names;
    for (const std::string& file : Assets::List(folder, kEnding)) {
        const std::string name = file.substr(0, file.size() - kEnding.size());
        // Skips the folder and its slash and reads up to the first underscore: `00_some_name`
        // gives 0. Files that do not start with a number are ignored.
        const std::optional<int> number = Parse<int>(Split(name.substr(folder.size() + 1), '_')[0]);
        // `00.xml` and `00_some_name.xml` would both claim 0, so the second one throws.
        if (number && !names.emplace(*number, name).second) {
            throw AssetError(file, 0, "another template has this number");
        }
    }
    return folders[std::string(folder)] = std::move(names);
}
}  // namespace

Blueprint TemplateList::Get(int index, const Blueprint::Parameters& parameters) const {
    const auto& names = NamesIn(folder);
    const auto found = names.find(index);
    if (found == names.end()) throw AssetError(folder, 0, fmt::format("no template {}", index));
    return Blueprint::Load(found->second, parameters);
}

int TemplateList::Count() const {
    // The number of templates, not the highest index plus one: files 0, 1 and 5 give 3.
    return static_cast<int>(NamesIn(folder).size());
}
