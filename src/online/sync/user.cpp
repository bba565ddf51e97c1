/*
 * Turns a user record into JSON and back, and keeps one copy of it in PlayerPrefs as that same
 * JSON.
 */
#include "online/sync/user.h"

#include "engine/base/parse.h"
#include "online/wire.h"
#include "platform/prefs.h"

namespace REVozAvev {

BOOST_DESCRIBE_STRUCT(User, (), (player_id, fb_id, sync_hash, checksum))

std::optional<User> User::Parse(std::string_view text) {
    const Wire::Json root = Wire::Parse(text);
    if (!root.is_object()) return std::nullopt;
    User record;
    // A missing field becomes empty, and a number is kept as its digits.
    Wire::ForEachField(record, [&](const char* name, std::string& field) {
        field = Wire::Text(Wire::Member(root, name));
    });
    if (const Wire::Json& block = Wire::Member(root, "attrs"); block.is_object()) {
        for (const auto& [name, value] : block.items()) {
            // A value that does not parse as an int becomes 0, so its name and place are kept.
            record.attrs.emplace_back(name, ::Parse<int>(Wire::Text(value)).value_or(0));
        }
    }
    return record;
}

std::string User::ToJson() const {
    Wire::Json root = Wire::Encode(*this);
    // With no attributes this stays null, which Parse reads back as an empty list.
    Wire::Json& block = root["attrs"];
    for (const auto& [name, value] : attrs) block[name] = value;
    return Wire::Dump(root);
}

User UserDataManager::user() {
    if (auto stored = User::Parse(PlayerPrefs::GetString(userdataKey))) return *stored;
    SetUser({});
    return {};
}

void UserDataManager::SetUser(const User& record) {
    PlayerPrefs::SetString(userdataKey, record.ToJson());
}

}  // namespace REVozAvev
