#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace REVozAvev {

/// Named whole numbers, in the backend's order. The game keeps them and reads none.
using AttributesUser = std::vector<std::pair<std::string, int>>;

/// The record that the user sync exchanges with the backend. It is not the player's progress.
struct User {
    std::string player_id;
    std::string fb_id;
    std::string sync_hash;
    std::string checksum;
    AttributesUser attrs;

    /// Gives nothing unless the text is a JSON object.
    static std::optional<User> Parse(std::string_view text);
    std::string ToJson() const;
};

/// The stored record; a missing or unreadable one is replaced by an empty one.
namespace UserDataManager {

inline constexpr const char* userdataKey = "user_keydata";

User user();
void SetUser(const User& record);

}  // namespace UserDataManager
}  // namespace REVozAvev
