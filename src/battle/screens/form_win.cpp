/*
 * Settles a won fight once and then offers the ways on. Opening works out the base coins for the
 * mode, pays them, fills the score and title and lets the shared result screen present itself;
 * only then may a story win raise the highest level. The pop-ups follow after a short delay. The
 * base amount stays in `coinAdd`, because both video rewards are worked out from it later, and
 * `isAddMaxLevel` tells the next button whether the level has already moved on.
 */
#include "battle/screens/form_win.h"

#include "battle/fighter/fight.h"
#include "battle/sound_control_in_game.h"
#include "core/text/tr.h"
#include "core/util/formats.h"
#include "data/data_cache.h"
#include "data/heroes/heroes.h"
#include "data/player.h"
#include "engine/base/random.h"
#include "engine/ui/text.h"
#include "online/qx_interface.h"
#include "screens/form_rate.h"
#include "screens/popup_get_coin.h"

REGISTER_COMPONENT(FormWin);

namespace {
constexpr Saved<int> kHighestDps{"highestDPS", 0, kAnyAmount};
constexpr int kLastLoggedLevel = 100;
// Integer division makes the steps: levels below 20 take the first praise, 20 to 39 the second,
// and from 160 on the index stays at 8, the last entry.
constexpr int kLevelsPerPraise = 20;
constexpr Key kPraise[] = {Key::Notbad,  Key::Good,      Key::ThatsGreat,
                           Key::SoCool,  Key::Amazing,   Key::Unblievable,
                           Key::Perfect, Key::Doyouknow, Key::Godlike};

std::string CheckShowText(int level) {
    return Tr(kPraise[std::min<size_t>(level / kLevelsPerPraise, std::size(kPraise) - 1)]);
}

/// The share of players said to have been left behind.
float PercentBeaten(int level) {
    // Levels 1 and 2 have fixed values, and the line starts at level 3 with 1.76 + 0.2 * 2 = 2.16.
    // It meets the cap of 99.99 at level 493.
    if (level <= 2) return level < 2 ? 1.f : 1.76f;
    return std::clamp(1.76f + 0.2f * static_cast<float>(level - 1), 1.f, 99.99f);
}

// Makes replaying a level pay less. For a level worth 100 coins the first win gives 100, the
// second 50 and each later one 10, all before doubling.
float ShareOfCoins(int earlierWins) {
    if (earlierWins <= 0) return 1;
    return earlierWins == 1 ? 0.5f : 0.1f;
}

/// The first two wins bring the bonus offer, and then every second or third.
bool TakeBonusTurn(int wins) {
    // The test for equality works because the win count goes up by one for each call. Once the
    // flag is set, a win after the second is due only when it hits the drawn number exactly.
    const bool isDue =
        wins < 3 || !VariableSystem::IsRdShowX2 || wins == VariableSystem::IndexShowx2;
    // The first win draws nothing, since the second is due anyway. From the second on, each due
    // win draws the next one, counted from the current total.
    if (isDue && wins >= 2) {
        VariableSystem::IsRdShowX2 = true;
        VariableSystem::IndexShowx2 = ToInt(wins + 1.0 + Random::Range(1, 3));
    }
    return isDue;
}
}  // namespace

void FormWin::Bind(Binder& layout) {
    ResultScreen::Bind(layout);
    layout.Field("txtTitlePass", txtTitlePass);
    layout.Field("objNewRecord", objNewRecord);
    layout.Field("popupGiftRandom", popupGiftRandom);
    layout.Field("objbtnUpgrade", objbtnUpgrade);
    layout.Field("objbtnVerusMenu", objbtnVerusMenu);
    layout.Field("objbtnRematch", objbtnRematch);
    layout.Field("objbtnNext", objbtnNext);
    layout.Handler("OnClickNext", &FormWin::OnClickNext);
    layout.Handler("OnClickOpenRewardRd", &FormWin::OnClickOpenRewardRd);
    layout.Handler("OnClickRematch", [] { Leave("Gameplay"); });
    layout.Handler("OnClickUpgrade", [] {
        // Set before leaving, so that the wish is already in place when the menu scene comes up.
        VariableSystem::isOpenShopHeroFromGame = true;
        Leave("Menu");
    });
    layout.Handler("OnClickVerusMenu", [] {
        VariableSystem::isOpenVerusMode = true;
        Leave("Menu");
    });
}

void FormWin::Open() {
    // The flag is set on the first pass, so opening the screen again only shows it: no second
    // payment, count, log or unlock.
    if (std::exchange(isPaid, true)) return FormBase::Open();
    const bool isStory = IsMode(GameMode::Story), isVersus = IsMode(GameMode::Versus);
    if (isStory) coinAdd = WinStory();
    if (isVersus) coinAdd = WinVersus();

    // Every win is paid double.
    const int paid = ToInt(2.0 * coinAdd);
    // Only `paid` is doubled. `coinAdd` keeps the single amount for the log and for the video
    // rewards.
    VariableSystem::AddCoins(paid);
    VariableSystem::LogResource(
        "source", fmt::format("wingame_{}", EnumName(VariableSystem::gameMode)), coinAdd);
    txtCoin->SetText(std::to_string(paid));
    ShowScore();

    objbtnUpgrade->SetActive(!isVersus);
    objbtnNext->SetActive(!isVersus);
    objbtnVerusMenu->SetActive(isVersus);
    objbtnRematch->SetActive(isVersus);
    // Must be read before `CheckUnlockNewLevel` raises `LevelMax` and `levelCurrent`. `Present`
    // also needs the old level, for its label, stars and log.
    const bool isTopLevel = VariableSystem::levelCurrent == VariableSystem::LevelMax;
    Present(isTopLevel ? PassLevelStatus::Pass : PassLevelStatus::Repass);
    if (isStory && isTopLevel) CheckUnlockNewLevel();
    FightSound().PlaySoundUI(SoundControlInGame::kWinScreen);
    // The count of wins and the offers wait until the result has been on display for a moment.
    After(0.7f, [this] { CheckCountMatchWin(); });
}

int FormWin::WinStory() {
    const int level = VariableSystem::levelCurrent;
    QX_Interface::current->LogPassLevel(level);
    txtTitlePass->SetText(CheckShowText(level) + " " +
                          WithPercent(Tr(Key::TitleWinWorld), "1%", PercentBeaten(level), "%"));
    ++VariableSystem::CountMatchWinStory;
    Player::ReportMission(MissionType::WinStory);

    // Each level has its own counter. It is read before it is raised, so the first win finds 0 and
    // earns the full share.
    const std::string winsKey = "countMatchInLevel_" + std::to_string(level);
    const int earlierWins = SavedCount(winsKey);
    ObscuredPrefs::Set(winsKey, ToInt(earlierWins + 1.0));
    return ToInt(static_cast<float>(VariableSystem::levelStoryCurrent->coinAdd) *
                 ShareOfCoins(earlierWins));
}

int FormWin::WinVersus() {
    txtTitlePass->SetText(Tr(Key::TitleWinVersus));
    ++VariableSystem::CountMatchWinVersus;
    Player::ReportMission(MissionType::WinModeVersus);
    return VariableSystem::coinRewardVerus;
}

void FormWin::ShowScore() {
    const int score = ToInt(Fight().DamagePerSecond());
    txtScore->SetText(Utils::formatStringWithDot(score));
    // The badge has to be decided before the record is overwritten, or the score would be compared
    // with itself. Equalling the record does not count as a new one.
    objNewRecord->SetActive(score > kHighestDps);
    if (score > kHighestDps) kHighestDps = score;
}

// Runs only after a story win on the highest open level. Below the limit it opens the next one:
// passing level 7 makes both `LevelMax` and `levelCurrent` 8. At the limit the level stays and
// only the passed mark is stored.
void FormWin::CheckUnlockNewLevel() {
    const int level = VariableSystem::LevelMax;
    if (level < VariableSystem::levelStoryLimit) {
        const std::string event = "pass_level_" + std::to_string(level);
        // The stored flag keeps the event from being logged again for the same level, and levels
        // above 100 are not logged at all.
        if (level <= kLastLoggedLevel && !PlayerPrefs::Get(event, false)) {
            QX_Interface::AnalyticsLogEvent(event);
            PlayerPrefs::Set(event, true);
        }
        ++VariableSystem::LevelMax;
    } else {
        ObscuredPrefs::Set(KeyData::keyPassLevelLimited, VariableSystem::levelStoryLimit);
    }
    // Tells `OnClickNext` not to add another level. At the limit this also makes the next button
    // start the last level again.
    isAddMaxLevel = true;
    VariableSystem::levelCurrent = VariableSystem::LevelMax;
    DataCache::SaveLevelData(VariableSystem::levelCurrent);
    Heroes::UnlockStoryHeroes();
}

// The order matters: `OnCheckPush` gives way to a rating form that is open, so the rating has to
// be opened first.
void FormWin::CheckCountMatchWin() {
    const int wins = ++VariableSystem::CountMatchWin;
    if (FormRate::IsDue(wins)) Fight().formRate->Open();
    if (TakeBonusTurn(wins)) popupGiftRandom->SetActive(true);
    OnCheckPush();
}

void FormWin::OnClickNext() {
    // After replaying level 5 with level 10 open, this moves on to 6. Setting the flag here means
    // that a second press cannot skip a level.
    if (!std::exchange(isAddMaxLevel, true)) ++VariableSystem::levelCurrent;
    // Levels count from 1 and the table from 0. The opponent is looked up after the level has been
    // set, and its character is then taken from that opponent.
    VariableSystem::levelStoryCurrent =
        DataCache::arrLevelData.at(VariableSystem::levelCurrent - 1);
    DataCache::enemyDataSelected = VariableSystem::enemySelected =
        DataExtenstions::GetEnemyByLevel();
    VariableSystem::charEnemySelected = VariableSystem::enemySelected->charId;
    Leave("Gameplay");
}

void FormWin::CallbackWatchAds() {
    VariableSystem::AddCoins(coinAdd);
    txtCoin->SetText(std::to_string(ToInt(2.0 * coinAdd)));
    VariableSystem::LogResource("source", "x2coinendgame", coinAdd);
}

void FormWin::OnClickOpenRewardRd() {
    PlaySoundClick();
    QX_Interface::current->ShowRewardAds(
        *this, [this] { CallbackOpenRewardRd(); }, "rewardads_giftendgame",
        VariableSystem::LevelMax);
}

void FormWin::CallbackOpenRewardRd() {
    // The gift is 0.7 to 1.2 times the undoubled coins, so a win worth 100 gives about 70 to 120.
    // The lower bound grants at least one coin even when the win was worth nothing.
    const int amount =
        ToInt(std::clamp(Random::Range(0.7f, 1.2f) * static_cast<float>(coinAdd), 1.f, 20000.f));
    VariableSystem::AddCoins(amount);
    VariableSystem::LogResource("source", "x2coinendgame", amount);
    popupGiftRandom->SetActive(false);
    Fight().popupGetGift->Init(amount);
}
