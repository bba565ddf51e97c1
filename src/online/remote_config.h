#pragma once

#include <optional>
#include <string>
#include <string_view>

/// The values that the backend can tune, with those that hold until it first answers.
struct DataRemote {
    float version_IOS = 1;
    float version_Adr = 1;
    int coinAddPush = 3000;
    bool isForReview_NewVersion = true;
    bool isForReview_OldVersion = false;
    bool isChangeModeFake_NewVersion = true;
    bool isChangeModeFake_OldVersion = false;
    int template1_rankA = 129;
    int template1_rankS = 194;
    int template1_rankSL = 95;
    int template2_rankA = 27;
    int template2_rankS = 184;
    int template2_rankSL = 123;
    int timeSpinWait = 5;
    int timeWatchAdsFreeCoin = 1;
    int indexShowAdsPowerMode = 2;
    std::string adr_namePush;
    std::string adr_linkPush;
    std::string adr_linkIconPush;
    std::string ios_namePush;
    std::string ios_linkPush;
    std::string ios_linkIconPush;
    bool adr_isOpenShowPush = false;
    bool ios_isOpenShowPush = false;
    float version_AdrForReview = 1;
    float version_IosForReview = 1;
    bool turnOnGiftcode = false;
};

/// The backend's reply, and the record that is stored.
struct RemoteConfigData {
    std::string code;
    std::string msg;
    DataRemote data;

    /// A key that `data` lacks reads as zero, not as its default. Gives nothing if there is no
    /// `data` object, or a value is of the wrong type or a number its field cannot hold.
    static std::optional<RemoteConfigData> Parse(std::string_view text);
    std::string ToJson() const;
};

/// The last configuration received, kept across starts. `NetManager::OnCallback` tells of a new
/// one.
namespace RemoteConfigManager {

inline constexpr const char* REMOTE_CONFIG_KEY = "sc_remote_config";

RemoteConfigData Config();
void SetConfig(const RemoteConfigData& config);

}  // namespace RemoteConfigManager
