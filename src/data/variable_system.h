#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "data/enums.h"
#include "data/fighter_ids.h"
#include "data/modes/league_match.h"
#include "data/save/key_data.h"
#include "data/save/saved.h"
#include "engine/base/signal.h"
#include "engine/time/calendar.h"

struct EnemyData;
struct ItemProgress;
struct League;
struct LevelData;

struct MissionProgress {
    int Id = 0;
    int ValProgress = 0;
    bool IsClaimed = false;
};

struct ArchieProgress {
    int ID = 0;
    int ValProgress = 0;
    bool IsClaimed = false;
};

/// The player's saved state, and the hand-off area in which the menus describe the next fight.
/// It lives as long as the process. Every change of a `Saved` row is in the save when the step
/// ends.
namespace VariableSystem {

inline constexpr int levelStoryLimit = 221;

int CountHeroRows();
inline constexpr SavedRange kHeroRow{.rows = CountHeroRows};

// Settings.
inline constexpr SavedFlag IsSound{"isSound", true};
inline constexpr SavedFlag IsMusic{"isMusic", true};
/// 1 low, 0 medium, 2 high, -1 unchosen.
inline constexpr Saved<int> Quality{"QualityGame", -1, {-1, 2}};

// Goods. Change coins, gems and souls through the functions below, which tell whoever shows them.
inline constexpr Saved<int> Coins{"Coins", 600, kAnyAmount};
inline constexpr Saved<int> Gems{"keyGems", 0, kAnyAmount};
inline constexpr Saved<int> SlotIventory{"keySlotInventory", 128, {1, 256}};

// Heroes, by their row in the hero table.
inline constexpr Saved<int> IDSelected{"idHeroSelected_", 0, kHeroRow};
inline constexpr Saved<int> IDHeroPvpSelected{"keyIdHeroSelectedPvp", 0, kHeroRow};
inline constexpr Saved<int> IdHeroSelectFirstGame{"IdHeroSelectFirstGame", 0, kHeroRow};
/// The strongest that a league admits.
inline constexpr Saved<int> IdHeroStrongest{"keyIDHeroStrongest", 0, kHeroRow};
inline constexpr Saved<int> IdHeroStrongestAll{"keyIDHeroStrongestAll", 0, kHeroRow};
inline constexpr Saved<int> StrongestHeroBP{KeyData::keyStrongestHeroBP, 0, kAnyAmount};
inline constexpr Saved<std::string> NameHeroStrongest{"keyNameHeroStrongest", "Yoku Normal"};

// Story and the win screen.
/// The highest open level, from 1.
inline constexpr Saved<int> LevelMax{"levelStoryMax_", 1, {1, levelStoryLimit}};
inline constexpr Saved<int> StarCollect{"keyStarCollect"};
inline constexpr Saved<int> CountMatchWin{"keyCountMatchWin"};
/// The random gift was offered.
inline constexpr SavedFlag IsRdShowX2{"keyRdShowX2", false, SavedFlag::Reads::AnyButZero};
inline constexpr Saved<int> IndexShowx2{KeyData::keyCountIndShowX2};  ///< the win of its next offer

// Leagues.
inline constexpr Saved<double> PointPvp{"keyPvpPointNewSeason", 0, kAnyAmount};
inline constexpr Saved<int> CoinNormalGiftInPvp{"keyCoinGiftInPvpDay"};  ///< coins won today
inline constexpr Saved<int> CoinPvpGiftInDay{"keyPvpCoinGiftInDay"};     ///< gems won today
inline constexpr Saved<int> TotalCoinInPvp{"keyTotalCoinInPvp", 0, {.most = 1e9}};
inline constexpr Saved<int> TypeRateLike{"keyTypeRateLike"};
inline constexpr Saved<int> TypeRateDislike{"keyTypeRateDislike"};
inline constexpr Saved<int> TypeRateReport{"keyTypeRateReport"};

/// Today's challenge: 0 not taken up, 1 its pop-up was answered, 2 won.
inline constexpr Saved<int> IsPlayedChallenge{KeyData::keyIsPlayedChallenge, 0, {0, 2}};

// Tower.
inline constexpr SavedRange kFloor{0, 9999};
inline constexpr Saved<int> IndexFloorPowerChallenge{"keyFloorCurrent", 0, kFloor};
inline constexpr Saved<int> IndexFloorSaved{KeyData::keyFloorSave, 0, kFloor};  ///< highest reached
inline constexpr Saved<bool> IsCanPlayPowerMode{"keyIsCanPlayPCMode", true};
inline constexpr Saved<int> IndexJoinPowerMode{"keyIndexJoinPowerMode"};  ///< runs started today

// Videos, launches and promotion.
inline constexpr Saved<int> CountWatchAds{"countwatchads"};        ///< today
inline constexpr Saved<int> CountWatchAdsAll{"countwatchadsall"};  ///< toward the mark of 100
/// How often that mark was reached. It multiplies the gifts.
inline constexpr Saved<int> CountWeekAds{"countweekadsAll", 0, {0, 9999}};
inline constexpr Saved<int> CountOpenGame{"keyCountOpenGame"};
inline constexpr Saved<int> CountMatchShowPush{"keyCountMatchPush"};
inline constexpr Saved<int> CountDayEvent3Day{"keyCountdayEvent3Day"};
inline constexpr Saved<bool> IsChangeTemplate3Day{"keyIsChangeTemplate3Day"};

// Counted today.
inline constexpr Saved<int> CountMatchWinStory{"CountMatchWinStory"};
inline constexpr Saved<int> CountSpinLuckyWheel{"CountSpinLuckyWheel"};
inline constexpr Saved<int> CountJoinPowerChallenge{"CountJoinPowerChallenge"};
inline constexpr Saved<int> CountJoinApePlanet{"CountJoinApePlanet"};
inline constexpr Saved<int> CountJoinPvP{"CountJoinPvP"};
inline constexpr Saved<int> CountMatchWinPvp{"CountMatchWinPvp"};
inline constexpr Saved<int> CountMatchWinVersus{"CountMatchWinVersus"};
inline constexpr Saved<int> CountJoinChallenge{"CountJoinChallenge"};
inline constexpr Saved<int> CountMatchWinChallenge{"CountMatchWinChallenge"};

// One row for each kind. `SoulsID::NOTHING` has none.
const Saved<int>& Souls(SoulsID kind);
const Saved<int>& SoulsBoughtInDay(SoulsID kind);
const Saved<int>& ChestKeys(KeyType kind);

// Lists, saved as JSON text in the plain store. `Cards` and `Player` hold the rules that change
// them.
inline std::vector<std::shared_ptr<ItemProgress>> LstItem;
inline std::vector<MissionProgress> MissionProgresses;
inline std::vector<ArchieProgress> AchievementProgresses;

// The next or current fight. Not saved.
inline GameMode gameMode = GameMode::Story;
inline DifficultMode diffMode = DifficultMode::Easy;
inline int levelCurrent = 1;
inline std::shared_ptr<LevelData> levelStoryCurrent;
inline std::shared_ptr<EnemyData> enemySelected;
inline CharacterID charEnemySelected = CharacterID::GokuNormal;
inline int idEnemyVerus = 0;
inline int coinRewardVerus = 0;
inline float factorIncVerus = 0;
inline int idMapSelected = 0;
inline bool IsSelectedMap = false;
inline bool IsTutorialIngame = false;
inline LeagueMatch leagueMatch;
inline bool IsMatchInvitePvp = false;
inline int IdPlayRaidBoss = 1;  ///< which daily-challenge entry of the menu was pressed

// A result screen asks the menu to open one of its screens; the menu clears the request.
inline bool isOpenShopHeroFromGame = false;
inline bool isOpenPowerChallengeMode = false;
inline bool isOpenApeMode = false;
inline bool isOpenVerusMode = false;
inline bool isOpenPvpModeFormGame = false;

// What has already happened since the game started.
inline bool IsCheckShowUpdate = false;
inline bool IsLogLoadTime = false;
inline bool isShowPush = false;

inline RankID RankHeroStrongest = RankID::E;  ///< as of the last `GetStrongestHeroBP`
inline int CountHeroUnlocked = 0;             ///< as of the last `GetCountHeroesUnlocked`

inline Signal<> onChangedCoin;
inline Signal<> onChangedGems;

/// The menu's start-up: loads the lists, resets the fight's set-up and counts the launch.
void Init();

/// For a late configuration reply: as `Init`, but keeps the fight the player may have chosen by
/// now, and the card objects that an open screen may hold.
void Reload();

/// Balances stay within 0 and the largest `int`.
void AddCoins(int coins);
void SpendCoins(int coins);
void AddGems(int gems);
void SpendGems(int gems);

int GetCountSouls(SoulsID kind);
void AddSouls(SoulsID kind, int count);    ///< also counts toward the kind's achievement
void SpendSouls(SoulsID kind, int count);  ///< the caller checks the balance

void AddItem(std::shared_ptr<ItemProgress> card);
void RemoveItem(const std::shared_ptr<ItemProgress>& card);
void SaveItem();
void AddSlot(int moreSlot);

/// Tells the event logger of coins gained ("source") or spent ("sink"), if there are any.
void LogResource(std::string_view flowType, std::string_view itemType, int amount);

/// Recounts, and returns, `CountHeroUnlocked`.
int GetCountHeroesUnlocked();

/// Finds the strongest owned hero and saves its row, name and battle power.
void GetStrongestHeroBP();

/// The row of the strongest owned hero that the league admits, or 0 if it admits none.
int GetStrongestHeroBP(const League& league);

/// Opens the next level for a player who had finished a shorter story.
void CheckLevelNewUpdate();

/// The clock of every daily rule: the device's local time.
DateTime GetNow();
int GetDay();        ///< of the month, from 1
int GetDayOfWeek();  ///< 0 for Sunday
int DayOfYear();

/// Seconds in one of the unit; 1 for a unit that is none of the three.
float GetTimeFactor(TimeType unit);
float TimeConvertToSeconds(float time, TimeType unit);

// A number of seconds split into whole days, the hours of the day, the minutes of the hour and
// the seconds of the minute. A negative number gives negative parts.
int GetDaysWithTotalTime(double seconds);
int GetHoursWithTotalTime(double seconds);
int GetMinutesWithTotalTime(double seconds);
int GetSecondsWithTotalTime(double seconds);

}  // namespace VariableSystem
