#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "data/enums.h"
#include "data/fighter_ids.h"
#include "data/save/saved.h"

enum class Key;

NAMED_ENUM(DayOfWeekApe, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday, Sunday);
NAMED_ENUM(ModeApe, Normal, Hard, Hell);
enum class StatusMode { Lock, Open, Destroyed };

/// One reward for destroying a raid boss; never keys.
struct RewardData {
    TypeReward typeReward = TypeReward::Coins;
    int coinsAdd = 0;
    int coinsPvpAdd = 0;  ///< gems
    SoulsID soulId = SoulsID::Soul1;
    int soulsGift = 0;
};

/// One difficulty of a day's boss.
struct LevelApe {
    ModeApe modeApe = ModeApe::Normal;
    float maxHp = 0;
    int damage = 0;
    std::vector<RewardData> arrRewards;

    float hp = 0;  ///< left
    StatusMode statusMode = StatusMode::Lock;
};

struct DataApeModeDay {
    DayOfWeekApe day = DayOfWeekApe::Monday;
    CharacterID charId = CharacterID::GokuNormal;
    std::string nameSkin;  ///< the number of the boss's skin
    Key keyNameBoss{};
    Key keyInfoBoss{};
    AIStyle aiStyle = AIStyle::None;
    std::array<LevelApe, 3> arrLevelApe;

    int modeLimitOpened = 0;  ///< the highest difficulty ever opened
};

/// The raid: a boss for each day of the week in three difficulties. The boss keeps its wounds all
/// day, so that several fights wear it down, and destroying it opens the next difficulty.
class DataApePlanetMode {
public:
    static inline std::shared_ptr<DataApePlanetMode> instance;

    // Fights left today.
    static constexpr int kFreeFights = 3;
    static constexpr int kVideoFights = 6;
    static constexpr Saved<int> CountFree{"keyCountFreeApe", kFreeFights, {0, kFreeFights}};
    static constexpr Saved<int> CountVideo{"keyCountVideoApe", kVideoFights, {0, kVideoFights}};
    static constexpr Saved<int> CountFightPay{"keyCountFightPayApe"};
    /// When the next video fight may begin, as `DateTime` text; empty if at once.
    static constexpr Saved<std::string> VideoWaitEnd{"keytimeVideoAdsTurnApe"};

    std::vector<DataApeModeDay> dataApeMode;  ///< by `DayOfWeekApe`

    // Today's boss in the selected difficulty, as of the last `Init` or `OnSelectMode`.
    DayOfWeekApe dayCurrent = DayOfWeekApe::Monday;
    ModeApe modeApe = ModeApe::Normal;
    CharacterID charId = CharacterID::GokuNormal;
    Key nameBoss{};
    AIStyle aiStyle = AIStyle::None;
    float hpBossCurrent = 0;
    float hpMax = 0;
    int damage = 0;
    std::vector<RewardData> rewards;

    float HpCollect = 0;  ///< all the damage ever dealt to raid bosses

    DataApePlanetMode();

    /// Loads every boss's state, and moves on from a difficulty that has been destroyed.
    void Init();

    /// Sets `dayCurrent` by the game clock.
    void GetDayOfWeek();

    /// Loads the fights left today and the damage ever dealt.
    void GetInforCountPlay();

    void OnSelectMode(ModeApe mode);

    /// For a new day: heals today's boss and selects its first difficulty.
    void ResetHpOnDay();

    /// The boss's health for a fight. The configured factor scales it, and stays as it was when the
    /// boss was last seen unhurt.
    struct Health {
        float current = 0;
        float max = 0;
    };
    Health ScaledHealth() const;

    /// The health left as a fraction if `isFilling`, otherwise in percent.
    float GetPercentHp(bool isFilling) const;

    const DataApeModeDay& Boss() const { return dataApeMode.at(ToIndex(dayCurrent)); }
    /// The raid's day by the game clock.
    static DayOfWeekApe Today();
    /// The name of the look that a day's boss wears: the look of its skin.
    static std::string LookOf(const DataApeModeDay& day);
    /// The number of the skin of today's boss.
    int IdSkinOzaru() const;

    void OnGetGiftReward() const;
    void SaveHPAttack(float hpLeft) const;
    void AddHpSaved(std::uint64_t damageDealt);

private:
    void GetInforBossOnDay();
};
