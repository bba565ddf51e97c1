/*
 * Runs the raid, in which each weekday has its own boss with several modes, and health, selection
 * and opened modes are kept in the prefs. Init merges those saves into dataApeMode, moves past
 * beaten modes and then copies the selected level into plain members such as hpMax and rewards.
 * Later calls work on that copy, so a change of mode has to refresh it through GetInforBossOnDay.
 * Fight results go to the prefs and reach the level data at the next Init.
 */
#include "data/modes/data_ape_planet_mode.h"

#include <algorithm>

#include "core/text/key.h"
#include "core/util/text_utils.h"
#include "data/tables/resource_asset.h"
#include "data/variable_system.h"
#include "engine/base/math.h"
#include "online/log_manager.h"
#include "online/qx_interface.h"

BOOST_DESCRIBE_STRUCT(RewardData, (), (typeReward, coinsAdd, coinsPvpAdd, soulId, soulsGift))
BOOST_DESCRIBE_STRUCT(LevelApe, (), (modeApe, maxHp, damage, arrRewards))
BOOST_DESCRIBE_STRUCT(DataApeModeDay, (),
                      (day, charId, nameSkin, keyNameBoss, keyInfoBoss, aiStyle, arrLevelApe))

namespace {

const Table<DataApeModeDay> kDays{"raid"};

// The running total of damage, kept as an integer; HpCollect is its float copy and may be rounded
// once the total is large.
constexpr Saved<std::uint64_t> kDamageDealt{KeyData::keyHpBossApePlanetSaved};

std::string SelectedKey(DayOfWeekApe day) {
    return KeyData::keyModeApeCurrent + ToIndex(day);
}

std::string OpenedKey(DayOfWeekApe day) {
    return KeyData::keyMaxModApeOnDayOpened + fmt::format("_day{}", ToIndex(day));
}

// Health is saved separately for each day and mode, so hurting one boss leaves the others as they
// were.
std::string HealthKey(DayOfWeekApe day, ModeApe mode) {
    return KeyData::keyHPBossApePlanet + fmt::format("_day{}_mode{}", ToIndex(day), ToIndex(mode));
}

std::string FactorKey(DayOfWeekApe day, ModeApe mode) {
    return KeyData::keyHpFactorApeMode + fmt::format("{}_{}", ToIndex(day), ToIndex(mode));
}

}  // namespace

// Sunday, 0 in the calendar, becomes (0 + 6) % 7 = 6 and Monday becomes 0. Adding 6 instead of
// subtracting 1 keeps the value from going negative.
DayOfWeekApe DataApePlanetMode::Today() {
    // The calendar's week starts on Sunday, the raid's on Monday.
    return static_cast<DayOfWeekApe>((VariableSystem::GetNow().DayOfWeek() + 6) % 7);
}

DataApePlanetMode::DataApePlanetMode() : dataApeMode(kDays.Value()) {}

void DataApePlanetMode::GetDayOfWeek() {
    dayCurrent = Today();
}

void DataApePlanetMode::GetInforCountPlay() {
    for (const Saved<int>* count : {&CountFree, &CountVideo, &CountFightPay}) count->WriteBack();
    HpCollect = static_cast<float>(kDamageDealt.Get());
}

void DataApePlanetMode::Init() {
    // Must come first: the key of the selected mode is built from dayCurrent.
    GetDayOfWeek();
    const int selected = ObscuredPrefs::GetInt(SelectedKey(dayCurrent));
    // A saved number outside the modes would break the later lookup by index, so it is brought
    // into range.
    modeApe = static_cast<ModeApe>(std::clamp(selected, 0, ToIndex(ModeApe::Hell)));

    for (DataApeModeDay& day : dataApeMode) {
        day.modeLimitOpened = SavedCount(OpenedKey(day.day));
        for (LevelApe& level : day.arrLevelApe) {
            const int mode = ToIndex(level.modeApe);
            level.statusMode = mode <= day.modeLimitOpened ? StatusMode::Open : StatusMode::Lock;
            // A level with no saved health starts at its full maxHp.
            level.hp = ObscuredPrefs::GetFloat(HealthKey(day.day, level.modeApe), level.maxHp);
            // Only today's levels can become Destroyed; those of other days keep Open or Lock
            // whatever health was saved.
            if (day.day != dayCurrent || level.hp > 0) continue;

            level.statusMode = StatusMode::Destroyed;
            // Only the selected mode moves on when beaten, and Hell has no next one. Since modeApe
            // changes inside the loop, beaten modes in a row are skipped in one pass: with modes 0
            // and 1 beaten and 0 selected, the selection ends at 2. This needs the levels in
            // ascending order.
            if (level.modeApe != modeApe || modeApe == ModeApe::Hell) continue;
            modeApe = static_cast<ModeApe>(mode + 1);
            // The limit only ever rises, so beating an easier mode again does not lock harder
            // ones. It is raised before the next level is visited, which therefore comes out as
            // Open.
            if (day.modeLimitOpened < mode + 1) {
                day.modeLimitOpened = mode + 1;
                ObscuredPrefs::SetInt(OpenedKey(day.day), day.modeLimitOpened);
            }
            ObscuredPrefs::SetInt(SelectedKey(day.day), mode + 1);
        }
    }
    GetInforBossOnDay();
    GetInforCountPlay();
}

void DataApePlanetMode::GetInforBossOnDay() {
    // Days and levels are found by position, so the table must list the days from Monday and each
    // day's levels in ModeApe order.
    const DataApeModeDay& day = dataApeMode.at(ToIndex(dayCurrent));
    charId = day.charId;
    nameBoss = day.keyNameBoss;
    aiStyle = day.aiStyle;

    const LevelApe& level = day.arrLevelApe.at(ToIndex(modeApe));
    hpBossCurrent = level.hp;
    hpMax = level.maxHp;
    damage = level.damage;
    rewards = level.arrRewards;
}

void DataApePlanetMode::OnSelectMode(ModeApe mode) {
    modeApe = mode;
    // Saved under the day, so that the next Init on the same day restores the choice.
    ObscuredPrefs::SetInt(SelectedKey(dayCurrent), ToIndex(mode));
    GetInforBossOnDay();
}

// Writes to the prefs alone; the loaded levels and hpBossCurrent keep their old values until Init
// runs again. It asks for today's date itself instead of using dayCurrent, which may still hold an
// earlier day. The opened modes are kept.
void DataApePlanetMode::ResetHpOnDay() {
    const DayOfWeekApe today = Today();
    ObscuredPrefs::SetInt(SelectedKey(today), ToIndex(ModeApe::Normal));
    for (const LevelApe& level : dataApeMode.at(ToIndex(today)).arrLevelApe) {
        ObscuredPrefs::SetFloat(HealthKey(today, level.modeApe), level.maxHp);
    }
}

// Fixes the health factor for as long as a boss is hurt. With hpMax 1000 and a configured factor
// of 2, an unhurt boss has 2000 of 2000 and the 2 is saved. If 1500 is left and the configuration
// then changes to 3, the maximum stays 2000 instead of jumping to 3000. Saved health of a hurt
// boss is taken as already scaled.
DataApePlanetMode::Health DataApePlanetMode::ScaledHealth() const {
    const std::string key = FactorKey(dayCurrent, modeApe);
    const float configured = QX_Interface::current->factorHpBossApeMode;
    const bool isUnhurt = hpBossCurrent == hpMax;
    if (isUnhurt) ObscuredPrefs::SetFloat(key, configured);
    const float max = hpMax * ObscuredPrefs::GetFloat(key, configured);
    return {.current = isUnhurt ? max : hpBossCurrent, .max = max};
}

float DataApePlanetMode::GetPercentHp(bool isFilling) const {
    const Health health = ScaledHealth();
    // For 1500 of 2000 this gives 0.75 to fill a bar, or 75 as a percentage.
    return Ratio(health.current, health.max) * (isFilling ? 1.f : 100.f);
}

int DataApePlanetMode::IdSkinOzaru() const {
    return Utils::GetInt(Boss().nameSkin);
}

// Uses the same nameSkin that IdSkinOzaru reads as a number, so the text has to serve both.
std::string DataApePlanetMode::LookOf(const DataApeModeDay& day) {
    return "raid_" + day.nameSkin;
}

// Pays the rewards of the mode last copied by GetInforBossOnDay. Nothing here records the payment,
// so each call pays again.
void DataApePlanetMode::OnGetGiftReward() const {
    for (const RewardData& reward : rewards) {
        switch (reward.typeReward) {
        case TypeReward::Souls: VariableSystem::AddSouls(reward.soulId, reward.soulsGift); break;
        case TypeReward::CoinPvp:
            // The CoinPvp reward is credited as gems, though it is logged as "coinPvp".
            VariableSystem::AddGems(reward.coinsPvpAdd);
            LogManager::LogResource("source", "killbossapeplanet", "", "coinPvp",
                                    reward.coinsPvpAdd, VariableSystem::LevelMax);
            break;
        case TypeReward::Coins:
            VariableSystem::AddCoins(reward.coinsAdd);
            VariableSystem::LogResource("source", "killbossapeplanet", reward.coinsAdd);
            break;
        case TypeReward::Key: break;
        }
    }
}

void DataApePlanetMode::SaveHPAttack(float hpLeft) const {
    // Leaves hpBossCurrent unchanged. A value of 0 or less is what makes Init mark the level as
    // Destroyed on the same day.
    ObscuredPrefs::SetFloat(HealthKey(dayCurrent, modeApe), hpLeft);
}

void DataApePlanetMode::AddHpSaved(std::uint64_t damageDealt) {
    kDamageDealt += damageDealt;
    // Read back from the saved total rather than added to separately, so that rounding in the
    // float does not build up.
    HpCollect = static_cast<float>(kDamageDealt.Get());
}
