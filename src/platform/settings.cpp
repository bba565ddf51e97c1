/*
 * Reads the settings from a JSON file in which comments are allowed. Load starts from the
 * defaults, has Read check and store each key through a table of field pointers, and returns the
 * result without touching Current. Complaints are exceptions, to which Load adds the path.
 */
#include "platform/settings.h"

#include <fmt/format.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "platform/links.h"

namespace {

// An Address must pass Links::IsWebAddress unless it is empty; a BaseAddress also gets a closing
// slash.
enum class Form { Text, Address, BaseAddress };

struct TextKey {
    std::string_view name;
    std::string Settings::* field;
    Form form;
};

constexpr TextKey kTextKeys[] = {
    {"backendUrl", &Settings::backendUrl, Form::BaseAddress},
    {"accessKey", &Settings::accessKey, Form::Text},
    {"environment", &Settings::environment, Form::Text},
    {"syncSeparator", &Settings::syncSeparator, Form::Text},
    {"loggerUrl", &Settings::loggerUrl, Form::Address},
    {"boardsUrl", &Settings::boardsUrl, Form::BaseAddress},
    {"webUrl", &Settings::webUrl, Form::BaseAddress},
    {"storeUrl", &Settings::storeUrl, Form::Address},
    {"communityUrl", &Settings::communityUrl, Form::Address},
    {"promotedUrl", &Settings::promotedUrl, Form::Address},
};

void Require(bool holds, const std::string& key, std::string_view complaint) {
    if (!holds)
        throw std::runtime_error(fmt::format("{} {}", nlohmann::json(key).dump(), complaint));
}

void Read(const std::string& key, const nlohmann::json& value, Settings& settings) {
    if (key == "reachable") {
        Require(value.is_boolean() || value.is_null(), key, "must be true, false or null");
        // Null leaves the default in place.
        if (value.is_boolean()) settings.reachable = value.get<bool>();
        return;
    }
    const auto* known = std::ranges::find(kTextKeys, key, &TextKey::name);
    // Must come before `known` is followed, which for an unknown name points past the table.
    Require(known != std::end(kTextKeys), key, "is not a setting");
    Require(value.is_string(), key, "must be a text");
    std::string& text = settings.*known->field = value.get<std::string>();
    if (known->form == Form::Text || text.empty()) return;
    Require(Links::IsWebAddress(text), key, "must be an http or https address");
    // `text` refers to the field itself, so the slash lands in `settings`: an ending of "/api"
    // becomes "/api/".
    if (known->form == Form::BaseAddress && !text.ends_with('/')) text += '/';
}

}  // namespace

Settings& Settings::Current() {
    static Settings settings;
    return settings;
}

Settings Settings::Load(const std::string& path) {
    try {
        std::ifstream file(path);
        // On Linux a directory can be opened as a stream, so it is ruled out separately.
        if (!file || std::filesystem::is_directory(path))
            throw std::runtime_error("cannot be read");
        const auto root = nlohmann::json::parse(file, nullptr, true, /*ignore_comments=*/true);
        if (!root.is_object()) throw std::runtime_error("must hold one JSON object");

        Settings settings;
        for (const auto& [key, value] : root.items()) Read(key, value, settings);
        // Checked after all keys, so a file that omits it is judged by the default.
        Require(settings.environment == "RELEASED" || settings.environment == "DEV", "environment",
                "must be RELEASED or DEV");
        return settings;
    } catch (const std::exception& error) {
        std::string_view reason = error.what();
        // The JSON library starts its messages with a bracketed name and number; only what follows
        // "] " is kept.
        if (reason.starts_with("[json")) reason.remove_prefix(reason.find("] ") + 2);
        throw std::runtime_error(fmt::format("{}: {}", path, reason));
    }
}
