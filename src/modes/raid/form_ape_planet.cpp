/*
 * Shows the raid's state and starts its fights. `Open` draws the week, then the boss and its
 * difficulty, then the fights left, all read from `DataApePlanetMode`; the screen keeps no copy of
 * that state, so a change there needs a redraw. `Update` follows the wait between video fights
 * against the clock. Both ways to join take one fight off its count and end in `ChooseHero`, which
 * sets the boss as the enemy and passes on to the hero screen.
 */
#include "modes/raid/form_ape_planet.h"

#include <cmath>

#include "core/text/tr.h"
#include "core/util/formats.h"
#include "core/widgets/item_tab.h"
#include "data/data_cache.h"
#include "data/data_extenstions.h"
#include "data/modes/data_ape_planet_mode.h"
#include "data/variable_system.h"
#include "engine/anim/figure.h"
#include "engine/draw/stage.h"
#include "engine/scene/binder.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "menu/menu_manager.h"
#include "menu/profile/boards/form_leaderboard_ape.h"
#include "modes/raid/item_gamemode_ape.h"
#include "modes/raid/item_gift_ape_planet.h"
#include "modes/raid/popup_raid_info.h"
#include "modes/story/form_select_hero_story.h"
#include "online/qx_interface.h"

REGISTER_COMPONENT(FormApePlanet);

namespace {
// Stands for the total in the label; the number of fights left comes from `CountFree`.
constexpr int kFreeFightsShown = 4;
// 15 minutes. `Update` writes the hour as a fixed 0, so a wait of an hour or more would need
// another format.
constexpr int kVideoWaitSeconds = 900;
constexpr float kRoarDelay = 2;
constexpr float kRoarSeconds = 0.85f;
constexpr float kUnhurtMargin = 0.01f;

DataApePlanetMode& Raid() {
    return *DataApePlanetMode::instance;
}

bool IsBossAlive() {
    return Raid().hpBossCurrent > 0;
}

/// Not above zero if no wait is stored, it is over, or it cannot be read.
TimeSpan VideoWait() {
    const std::optional<DateTime> end = DateTime::Parse(DataApePlanetMode::VideoWaitEnd.Get());
    return end ? *end - VariableSystem::GetNow() : TimeSpan{};
}
}  // namespace

void FormApePlanet::Bind(Binder& layout) {
    FormBase::Bind(layout);
    layout.Value("arenas", arenas);
    layout.Field("objBg", objBg);
    layout.Field("itemTabs", itemTabs);
    layout.Field("figureBoss", figureBoss);
    layout.Field("txtNameBoss", txtNameBoss);
    layout.Field("txtHpBoss", txtHpBoss);
    layout.Field("imgFillHpBoss", imgFillHpBoss);
    layout.Field("arrItemGameMode", arrItemGameMode);
    layout.Field("arrItemGiftApe", arrItemGiftApe);
    layout.Field("objFree", objFree);
    layout.Field("objVideoAndPay", objVideoAndPay);
    layout.Field("objTimerVideo", objTimerVideo);
    layout.Field("imgBtnFree", imgBtnFree);
    layout.Field("imgBtnVideo", imgBtnVideo);
    layout.Field("txtCountFree", txtCountFree);
    layout.Field("txtCountVideo", txtCountVideo);
    layout.Field("txtTimeVideo", txtTimeVideo);
    layout.Handler("OnClickSelect", &FormApePlanet::OnClickSelect);
    layout.Handler("OnClickFreeJoin", &FormApePlanet::OnClickFreeJoin);
    layout.Handler("OnClickVideoJoin", &FormApePlanet::OnClickVideoJoin);
    layout.Handler("OnClickShowDesBoss", &FormApePlanet::OnClickShowDesBoss);
    layout.Handler("OnClickOpenLeaderboard", &FormApePlanet::OnClickOpenLeaderboard);
}

void FormApePlanet::Open() {
    FormBase::Open();
    ShowWeek();
    ShowDifficulty();
    InitTypePlay();
}

// Tabs and arenas are both indexed by the day, so the layout must list them in the order of the
// days. `at` throws if today has no arena.
void FormApePlanet::ShowWeek() {
    const int today = ToIndex(Raid().dayCurrent);
    for (int day = 0; day < std::ssize(itemTabs); ++day) {
        if (day == today) {
            itemTabs[day]->OnSelect(Colors::kGold, Colors::kInk);
        } else {
            itemTabs[day]->OnDeselect(Colors::kViolet, Colors::kWhite);
        }
    }
    objBg->SetArena(Blueprint::Load("arenas/" + arenas.at(today)));
    txtNameBoss->SetText(Utf8::ToUpper(Tr(Raid().nameBoss)));
    // Takes the finished text from the label, so the label has to be set first.
    popupDes->SetNameBoss(txtNameBoss->GetText());
    figureBoss->SetLook(DataApePlanetMode::LookOf(Raid().Boss()));
}

// The boss stands, charges after two seconds and drops back into its stance 0.85 seconds later.
// `ShowDifficulty` calls this, so choosing a difficulty plays it again.
void FormApePlanet::OnOpenBoss() {
    figureBoss->Play("stance");
    figureBoss->Queue("ki_charge_a", true, kRoarDelay);
    figureBoss->Queue("stance", true, kRoarSeconds);
}

void FormApePlanet::ShowDifficulty() {
    const DataApePlanetMode& raid = Raid();
    // The button is found by the difficulty's own number, not by its place in the list.
    for (const LevelApe& level : raid.Boss().arrLevelApe) {
        arrItemGameMode.at(ToIndex(level.modeApe))
            ->Show(level.statusMode, level.modeApe == raid.modeApe);
    }
    imgFillHpBoss->SetFill(raid.GetPercentHp(true));
    // A boss that is as good as unhurt shows the health that it will start the fight with.
    const bool isUnhurt = std::abs(raid.hpBossCurrent - raid.hpMax) <= kUnhurtMargin;
    // With a maximum of 1,000 and a factor of 1.5, an unhurt boss shows 1,500. A wounded one shows
    // its stored health without the factor.
    const float shown =
        isUnhurt ? raid.hpMax * QX_Interface::current->factorHpBossApeMode : raid.hpBossCurrent;
    txtHpBoss->SetText(Utils::ToShortFormat(std::trunc(shown)));
    // Grey goes with the refusal in the two join handlers, which test the boss's health
    // themselves.
    imgBtnFree->grey = imgBtnVideo->grey = !IsBossAlive();
    ItemGiftApePlanet::Fill(arrItemGiftApe, raid.rewards);
    OnOpenBoss();
}

void FormApePlanet::InitTypePlay() {
    const int countFree = DataApePlanetMode::CountFree;
    const int countVideo = DataApePlanetMode::CountVideo;
    // One of the two panels is visible at a time: the video fights appear when the free ones have
    // run out.
    objFree->SetActive(countFree > 0);
    objVideoAndPay->SetActive(countFree <= 0);
    txtCountFree->SetText(fmt::format("{}/{}", countFree, kFreeFightsShown));
    txtCountVideo->SetText(fmt::format("{}/{}", countVideo, DataApePlanetMode::kVideoFights));
}

void FormApePlanet::Update() {
    const TimeSpan wait = VideoWait();
    objTimerVideo->SetActive(wait.ticks > 0);
    if (wait.ticks > 0) {
        // 754 seconds read "0:12:34".
        txtTimeVideo->SetText(fmt::format("0:{:02}:{:02}", wait.Minutes(), wait.Seconds()));
    } else {
        DataApePlanetMode::VideoWaitEnd = "";
    }
}

// `mode` is a place in the boss's list of difficulties. A locked or destroyed one is ignored.
void FormApePlanet::OnClickSelect(int mode) {
    const LevelApe& level = Raid().Boss().arrLevelApe.at(mode);
    if (level.statusMode != StatusMode::Open) return;
    Raid().OnSelectMode(level.modeApe);
    ShowDifficulty();
}

void FormApePlanet::OnClickFreeJoin() {
    if (!IsBossAlive()) return;
    PlaySoundClick();
    // The fight is spent on the click, before a hero is chosen.
    --DataApePlanetMode::CountFree;
    ChooseHero();
}

void FormApePlanet::OnClickVideoJoin() {
    // A running wait or a fallen boss ignores the click without a sound; with no video fights left
    // the click is heard but shows no video.
    if (VideoWait().ticks > 0 || !IsBossAlive()) return;
    PlaySoundClick();
    if (DataApePlanetMode::CountVideo <= 0) return;
    // Nothing is spent yet: the count and the wait change in the callback.
    QX_Interface::current->ShowRewardAds(
        *this, [this] { OnCallbackWatchAds(); }, "rewardads_playapeplanet",
        VariableSystem::LevelMax);
}

void FormApePlanet::OnCallbackWatchAds() {
    --DataApePlanetMode::CountVideo;
    // Stored as text, the end of the wait is what `VideoWait` parses and compares with the clock.
    DataApePlanetMode::VideoWaitEnd =
        VariableSystem::GetNow().AddSeconds(kVideoWaitSeconds).ToString();
    ChooseHero();
}

void FormApePlanet::ChooseHero() {
    // The enemy and its data must come from the same character and are set before the hero screen
    // opens.
    VariableSystem::charEnemySelected = Raid().charId;
    DataCache::enemyDataSelected = DataExtenstions::GetEnemyData(Raid().charId);
    Menu().formSelectHeroStory->Open();
    Close();
}

void FormApePlanet::OnClickShowDesBoss() {
    popupDes->Open();
}

void FormApePlanet::OnClickOpenLeaderboard() {
    PlaySoundClick();
    formLbApe->Open();
}
