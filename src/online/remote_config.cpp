/*
 * Converts the remote configuration between JSON and structs and keeps it as text in the
 * preferences. ToJson writes the same "code", "msg" and "data" layout that Parse reads, so the two
 * must change together. Server replies and the stored text both pass through Parse.
 */
#include "online/remote_config.h"

#include <limits>

#include "online/wire.h"
#include "platform/prefs.h"

// These names serve as the JSON keys. A field left out of the list is neither read nor written.
BOOST_DESCRIBE_STRUCT(DataRemote, (),
                      (version_IOS, version_Adr, coinAddPush, isForReview_NewVersion,
                       isForReview_OldVersion, isChangeModeFake_NewVersion,
                       isChangeModeFake_OldVersion, template1_rankA, template1_rankS,
                       template1_rankSL, template2_rankA, template2_rankS, template2_rankSL,
                       timeSpinWait, timeWatchAdsFreeCoin, indexShowAdsPowerMode, adr_namePush,
                       adr_linkPush, adr_linkIconPush, ios_namePush, ios_linkPush, ios_linkIconPush,
                       adr_isOpenShowPush, ios_isOpenShowPush, version_AdrForReview,
                       version_IosForReview, turnOnGiftcode))

namespace {

/// A number that its field cannot hold would be read as some other number.
template <class T>
bool Fits(const Wire::Json& value) {
    // Has to come first, because bool counts as an arithmetic type too and would otherwise be
    // accepted as a number.
    if constexpr (std::is_same_v<T, bool>) {
        return value.is_boolean();
    } else if constexpr (std::is_arithmetic_v<T>) {
        if (!value.is_number()) return false;
        const double number = value.get<double>();
        // For a 32-bit int, 3000000000 is refused. `lowest` is needed because `min` of a floating
        // type is its smallest positive value.
        return number >= static_cast<double>(std::numeric_limits<T>::lowest()) &&
               number <= static_cast<double>(std::numeric_limits<T>::max());
    } else {
        return value.is_string();
    }
}

}  // namespace

std::optional<RemoteConfigData> RemoteConfigData::Parse(std::string_view text) {
    const Wire::Json root = Wire::Parse(text);
    const Wire::Json& values = Wire::Member(root, "data");
    if (!values.is_object()) return std::nullopt;

    RemoteConfigData config{Wire::Text(Wire::Member(root, "code")),
                            Wire::Text(Wire::Member(root, "msg"))};
    bool valid = true;
    // One value of the wrong type or range rejects the whole configuration. A null is accepted and
    // sets the field to 0, false or empty text, not to the struct's own default.
    Wire::ForEachField(config.data, [&]<class T>(const char* name, T& field) {
        const Wire::Json& value = Wire::Member(values, name);
        valid = valid && (value.is_null() || Fits<T>(value));
        field = Fits<T>(value) ? value.get<T>() : T{};
    });
    return valid ? std::optional(config) : std::nullopt;
}

std::string RemoteConfigData::ToJson() const {
    return Wire::Dump({{"code", code}, {"msg", msg}, {"data", Wire::Encode(data)}});
}

RemoteConfigData RemoteConfigManager::Config() {
    if (auto stored = RemoteConfigData::Parse(PlayerPrefs::GetString(REMOTE_CONFIG_KEY))) {
        return *stored;
    }
    // Stores the defaults when the saved text cannot be read, so later calls find a readable
    // configuration.
    SetConfig({});
    return {};
}

// Raises no signal; CallbackSuccess does that after storing.
void RemoteConfigManager::SetConfig(const RemoteConfigData& config) {
    PlayerPrefs::SetString(REMOTE_CONFIG_KEY, config.ToJson());
}
