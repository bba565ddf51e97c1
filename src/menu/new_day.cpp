/*
 * Compares today's day of the year with the stored one and, when they differ, resets counters,
 * gifts, mode allowances and missions in one pass. The new day is stored before the resets begin,
 * so a second call on the same day returns at once.
 */
#include "menu/new_day.h"

#include "data/modes/daily_challenge_data.h"
#include "data/modes/data_ape_planet_mode.h"
#include "data/player.h"
#include "menu/rewards/quests/form_mission.h"

using namespace VariableSystem;

namespace {

constexpr int kVideosInAWeek = 100;

// These point at the saved counters themselves, so the loop in CheckResetNewDay zeroes the
// originals. A counter that should begin each day at 0 needs only an entry here.
constexpr const Saved<int>* kDailyCounters[] = {
    &CoinPvpGiftInDay,   &CoinNormalGiftInPvp,   &IsPlayedChallenge,   &CountWatchAds,
    &IndexJoinPowerMode, &CountMatchWinStory,    &CountSpinLuckyWheel, &CountJoinPowerChallenge,
    &CountJoinApePlanet, &CountJoinPvP,          &CountMatchWinPvp,    &CountMatchWinVersus,
    &CountJoinChallenge, &CountMatchWinChallenge};

void ResetGifts() {
    ObscuredPrefs::Set(KeyData::keyOnlineRewardIndex, 0);
    ObscuredPrefs::Set(KeyData::keyTimerOnlineReward, 0.f);
    ObscuredPrefs::Set(KeyData::keyOnlineRewardDone, 0);
    ObscuredPrefs::Set(KeyData::keyAutoOpenDaily, 0);
    ObscuredPrefs::Set(KeyData::keyDayGiftOnline, SavedCount(KeyData::keyDayGiftOnline) + 1);
    // This count runs on over the days until a reset finds it at 100 or more. It then adds one
    // week and starts from 0 without a carry: 130 videos count as one week, and the other 30 are
    // dropped.
    if (CountWatchAdsAll >= kVideosInAWeek) {
        ++CountWeekAds;
        CountWatchAdsAll = 0;
    }
}

void ResetModes() {
    DailyChallengeData::IsFree = true;
    DailyChallengeData::IdBot = DailyChallengeData::instance->RandomBot();
    IsCanPlayPowerMode = true;
    DataApePlanetMode::CountFree = DataApePlanetMode::kFreeFights;
    DataApePlanetMode::CountVideo = DataApePlanetMode::kVideoFights;
    DataApePlanetMode::VideoWaitEnd = "";
    DataApePlanetMode::instance->ResetHpOnDay();
}

}  // namespace

void NewDay::CheckResetNewDay() {
    if (ObscuredPrefs::GetInt(KeyData::keyResetDay) == DayOfYear()) return;
    ObscuredPrefs::Set(KeyData::keyResetDay, DayOfYear());

    for (const Saved<int>* counter : kDailyCounters) *counter = 0;
    for (int kind = 0; kind < kSoulKinds; ++kind) SoulsBoughtInDay(static_cast<SoulsID>(kind)) = 0;
    ResetGifts();
    ResetModes();
    Player::ResetMissions();
    FormMission::ResetTrack();
}
