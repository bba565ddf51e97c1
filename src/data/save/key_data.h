#pragma once

#include <string>
#include <string_view>

/// The text of a preference key. Adding a number or a text makes a key of a family, as in
/// `KeyData::keyStarOnLevel + 3`.
struct PrefKey {
    std::string_view text;

    constexpr operator std::string_view() const { return text; }
    std::string operator+(std::string_view suffix) const {
        return std::string(text).append(suffix);
    }
    std::string operator+(int suffix) const { return *this + std::to_string(suffix); }
};

/// Keys of the obscured store that are used outside `VariableSystem`, whose rows carry their own,
/// and the few of its rows that are also read by name. Players' saves hold these texts: never
/// correct one.
namespace KeyData {

// The day and its gifts.
inline constexpr PrefKey keyResetDay{"keyResetDay"};  ///< day of the year of the last reset
inline constexpr PrefKey keyPrevDay{"keyPrevDay"};    ///< day of the year of the last login gift
inline constexpr PrefKey keygiftDailyPresent{"keygiftDailyPresent"};
inline constexpr PrefKey keyAutoOpenDaily{"keyAutoOpenDaily"};
inline constexpr PrefKey keyDayGiftOnline{"keyDayGiftOnline"};
inline constexpr PrefKey keyTimerOnlineReward{"keyTimerOnlineReward"};  ///< float, seconds
inline constexpr PrefKey keyOnlineRewardDone{"keyTimerOnlineRewardDone"};
inline constexpr PrefKey keyOnlineRewardIndex{"keytimerOnlineRewardIndex"};
inline constexpr PrefKey keyIsPlayedChallenge{"keyIsPlayedChallenge"};

// Settings and tutorials.
inline constexpr PrefKey keyLanguage{"keyLanguage"};
inline constexpr PrefKey keyTutorialInGame{"keyTutorialInGame"};
inline constexpr PrefKey keyTutorialUpgrade{"keyTutorialUpgrade"};
inline constexpr PrefKey keyTutorialVersus{"keyTutorialVersus"};

// Profile and leagues.
inline constexpr PrefKey keyNamePlayer{"keyNamePlayer"};
inline constexpr PrefKey keyIDNational{"keyIDNational"};
inline constexpr PrefKey keyIdAvtSelected{"keyAvtSelected"};
inline constexpr PrefKey keyCountMatchLeague{"keyCountMatchLeague"};        ///< + league
inline constexpr PrefKey keyCountMatchWinLeague{"keyCountMatchWinLeague"};  ///< + league
inline constexpr PrefKey keyEndSeasonPvp{"keyEndSeasonPvp"};                ///< + season
inline constexpr PrefKey keyCountMatchWinSeason{"keyCountMatchWinSeason"};  ///< + "2_" + league
inline constexpr PrefKey keyCountMatchPlayedSeason{"keyCountMatchPlayedSeason"};  ///< likewise

// Story and star pass.
inline constexpr PrefKey keyStarOnLevel{"keyStarOnLevel"};          ///< + level number less one
inline constexpr PrefKey keyShowTalkAtLevel{"keyShowTalkAtLevel"};  ///< + level number
inline constexpr PrefKey keyShowTalkAfterLevel{"keyShowTalkAfterLevel"};  ///< likewise
inline constexpr PrefKey keyPassLevelLimited{"keyPassLevelLimited"};
inline constexpr PrefKey keyGetFreeBattlePass{"keyGetFreeBattlePass"};    ///< + step, bool
inline constexpr PrefKey keyGetGloryBattlePass{"keyGetGloryBattlePass"};  ///< + step, bool

// Read by name as well as through their rows.
inline constexpr PrefKey keyCountIndShowX2{"keyCountIndexShowX2"};
inline constexpr PrefKey keyStrongestHeroBP{"StrongestHeroBP"};

// Tower.
inline constexpr PrefKey keyFloorSave{"keyFloorSaved"};
inline constexpr PrefKey keyCoinTowerGifted{"CoinPCGifted_"};       ///< + floor, bool
inline constexpr PrefKey keySoulTowerGifted{"isGiftedSoulStage_"};  ///< + floor, bool
inline constexpr PrefKey keySavedLstItem{"keySavedLstItem"};        ///< int, run items kept
inline constexpr PrefKey keyLstItem{"keyListItem"};                 ///< + index, int `ItemPCMode`

// Raid: `DataApePlanetMode` composes the keys of a day and a difficulty.
inline constexpr PrefKey keyHPBossApePlanet{"keyHPBossApePlanet"};
inline constexpr PrefKey keyHpBossApePlanetSaved{"keyHpBossApePlanetSaved"};
inline constexpr PrefKey keyMaxModApeOnDayOpened{"keyMaxModApeOnDayOpened"};
inline constexpr PrefKey keyModeApeCurrent{"keyModeApeCurrent"};
inline constexpr PrefKey keyHpFactorApeMode{"keyHpFactorApeMode"};

}  // namespace KeyData
