/*
 * Brings the menu up and decides what opens by itself. Start loads the player, the tables and the
 * modes in a fixed order behind a cover. After 1.8 seconds CheckOpenNext either starts the first
 * fight or lifts the cover and runs its checks for tutorials, gifts, the challenge and the league
 * invitation. Several of these look at which screens are already open, so their order decides
 * which one goes first. Requests to reopen a screen arrive as flags in VariableSystem and are used
 * up when read.
 */
#include "menu/menu_manager.h"

#include "core/random_by_weight.h"
#include "core/sound_controller.h"
#include "core/time/timer_online_reward.h"
#include "data/data_cache.h"
#include "data/game_data.h"
#include "data/modes/leagues.h"
#include "data/player.h"
#include "engine/base/random.h"
#include "menu/cards/inventory.h"
#include "menu/cards/tutorial_use_card.h"
#include "menu/deep_link.h"
#include "menu/heroes/form_hero.h"
#include "menu/hub/form_menu.h"
#include "menu/hub/form_vs.h"
#include "menu/hub/popup_gift_end_rank.h"
#include "menu/hub/popup_no_coin.h"
#include "menu/new_day.h"
#include "menu/profile/form_update.h"
#include "menu/rewards/login/form_daily_gift.h"
#include "menu/rewards/popup_gift_super_edition.h"
#include "modes/daily/popup_dailly_challenge.h"
#include "modes/league/form_invite_pvp.h"
#include "modes/league/form_pvp.h"
#include "modes/raid/form_ape_planet.h"
#include "modes/story/form_select_hero_story.h"
#include "modes/tower/form_tower_mode.h"
#include "modes/versus/form_verus.h"
#include "online/qx_interface.h"
#include "screens/form_shop.h"
#include "screens/popup_get_coin.h"

REGISTER_COMPONENT(MenuManager);

using namespace VariableSystem;

namespace {

constexpr float kCoverSeconds = 1.8f;
constexpr float kLoginGiftSeconds = 0.6f;
constexpr int kCardTutorialLevel = 7;
constexpr int kChallengeOpensAtLevel = 6;

// Expands to a chain of ||, so it stops at the first open screen.
bool AnyOpen(const auto&... screens) {
    return (screens->isOpened || ...);
}

// Searches from the top league down, so the first one with a match on record is the highest.
// Matches in leagues 0 and 2 give 2. With none at all the result is empty, which keeps "never
// played" apart from league 0.
std::optional<int> HighestLeaguePlayed() {
    // The cast to int lets the index drop to -1 and end the loop. An unsigned one would always
    // pass the test against 0.
    for (int league = static_cast<int>(League::All().size()) - 1; league >= 0; --league) {
        if (SavedCount(KeyData::keyCountMatchLeague + league) > 0) return league;
    }
    return std::nullopt;
}

}  // namespace

void MenuManager::Bind(Binder& layout) {
    Singleton::Bind(layout);
    layout.Value("isTurnOffTutorial", isTurnOffTutorial);
    layout.Field("objLoadingStartGame", objLoadingStartGame);
    layout.Field("formPopupNoCoin", formPopupNoCoin);
    layout.Field("popupNotEnoughSoul", popupNotEnoughSoul);
    layout.Field("popupNotEnoughGems", popupNotEnoughGems);
    layout.Field("objPopupNoCoinPvp", objPopupNoCoinPvp);
    layout.Field("formPopupGetCoin", formPopupGetCoin);
    layout.Field("formPopupGetSoul", formPopupGetSoul);
    layout.Field("popupGetKeys", popupGetKeys);
    layout.Field("popupGiftCampain", popupGiftCampain);
    layout.Field("popupGiftEndRank", popupGiftEndRank);
}

void MenuManager::Awake() {
    Singleton::Awake();
    // Links are listened for from here on, ahead of the loading in Start. Their gifts wait until
    // OnHandlerDeeplink takes them.
    DeepLink::Listen();
}

void MenuManager::Start() {
    GameData::LoadPlayer();
    formMenu->Init();
    GameData::LoadTables();
    // Has to run before the timer's Init below, so that the online reward starts from today's
    // boxes and not from yesterday's.
    NewDay::CheckResetNewDay();
    SoundController::Instance()->PlayMusic(true);
    TimerOnlineReward::Instance()->Init();
    GameData::LoadModes();
    // Behind the cover, so that opening the bag has no cells to build.
    formInventory->Init();
    // The hub has been open since Init above. This refreshes it again, now that the tables and
    // modes are loaded.
    formMenu->Open();
    // Once open and shut, so that its cells are built and the first hero is chosen.
    formHero->Open();
    formHero->Close();
    if (isTurnOffTutorial) ObscuredPrefs::Set(KeyData::keyTutorialInGame, 1);

    QX_Interface::configApplied.Connect(*this, [this] { OnConfigApplied(); });
    FormShop::onClose.Connect(*this, [this] { formTutorialCards->OnNextGuide(); });
    After(kCoverSeconds, [this] { CheckOpenNext(); });
}

void MenuManager::CheckUpdateVersion() {
    // The exchange runs only when an update is due, and returns the flag's old value. The first
    // such call gets false and opens the form, and later ones get true and do nothing.
    if (FormUpdate::IsDue() && !std::exchange(VariableSystem::IsCheckShowUpdate, true)) {
        formUpdate->Open();
    }
}

void MenuManager::OnConfigApplied() {
    // The hero data is fetched before the hub redraws, because the avatar is looked up in the hero
    // table.
    DataCache::GetDataChar();
    formMenu->Init();
    Reload();
}

void MenuManager::CheckOpenNext() {
    // Only a player who is still at level 1 with the in-game tutorial key at 0 goes straight into
    // the fight. The return then skips all the checks below and leaves the cover up.
    if (ObscuredPrefs::GetInt(KeyData::keyTutorialInGame) == 0 && LevelMax == 1) {
        StartFirstFight();
        return;
    }
    objLoadingStartGame->SetActive(false);
    // Comes before the checks, so that they see these screens as open. CheckCardTutorial, for one,
    // gives way to any open form but the hub.
    ReopenRequestedScreens();
    CheckCardTutorial();

    formMenu->OnCheckShowNotifyQuest();
    // While the card tutorial is up, neither the daily gift nor a link's gift cuts in. The link's
    // gift also needs the upgrade tutorial's key at 1, and is not taken until then.
    if (!formTutorialCards->isOpened) {
        CheckDailyGift();
        if (ObscuredPrefs::GetInt(KeyData::keyTutorialUpgrade) == 1) OnHandlerDeeplink();
    }
    OnCheckGiftSuperEdition();
    Player::OnCheckAchievement();
    formPvp->CheckOpenLeauges();
    CheckDailyChallenge();
    formMenu->OnCheckShowDailyChangllenge();
    GetStrongestHeroBP();
    if (!AnyOpen(formUpdate, popupDaillyChallenge, formTowerMode, formShop, formTutorialCards))
        CheckShowInvitePvp();
}

// Sets the level and the enemy before it opens the intro, since FormVS reads the enemy as soon as
// it opens. No hero is set here, because FormVS falls back to the first one by itself.
void MenuManager::StartFirstFight() const {
    IsTutorialIngame = true;
    levelStoryCurrent = DataCache::arrLevelData.at(0);
    objLoadingStartGame->SetActive(true);
    charEnemySelected = CharacterID::SasukeShippuden;
    DataCache::enemyDataSelected = DataCache::lstEnemyData.at(DataCache::kTrainingEnemyRow);
    formVS->Open();
}

void MenuManager::CheckDailyChallenge() const {
    if (IsPlayedChallenge != 0 || LevelMax < kChallengeOpensAtLevel) return;
    // A screen opened by an earlier check counts too, so a daily gift that has just come up holds
    // the challenge back.
    if (AnyOpen(formDailyGift, formShop, formHero, formVerus, formPvp, formTutorialCards,
                formApePlanet))
        return;
    popupDaillyChallenge->Open();
}

void MenuManager::ReopenRequestedScreens() const {
    // Each exchange clears its flag while reading it, so one request opens its screen once. It
    // stands first in this condition, so the request is used up even when the tutorial keys or the
    // level turn it down.
    if (std::exchange(isOpenShopHeroFromGame, false) &&
        (ObscuredPrefs::GetInt(KeyData::keyTutorialUpgrade) == 1 ||
         (LevelMax > kCardTutorialLevel && TutorialUseCard::IsTutorialCardPassed()))) {
        formHero->Open();
        formHero->CheckTutorial();
    }
    if (std::exchange(isOpenVerusMode, false)) formVerus->Open();
    if (std::exchange(isOpenPvpModeFormGame, false)) {
        formPvp->Open();
        gameMode = GameMode::Pvp;
    }
    if (std::exchange(isOpenPowerChallengeMode, false)) {
        formTowerMode->Open();
        gameMode = GameMode::PowerChallenge;
    }
    if (std::exchange(isOpenApeMode, false)) {
        formApePlanet->Open();
        gameMode = GameMode::ApePlanet;
    }
}

void MenuManager::CheckCardTutorial() const {
    // Owning any card counts as having passed, so a player who already has some is not led through
    // the tutorial.
    if (!LstItem.empty()) TutorialUseCard::SetTutorialCardPassed();
    // LevelMax 7 is still too early, and 8 is the first that qualifies. The daily challenge, by
    // contrast, includes its own level 6.
    if (isTurnOffTutorial || LevelMax <= kCardTutorialLevel) return;
    if (TutorialUseCard::IsTutorialCardPassed()) return;
    // It points at the hub's buttons, so the hub must be all that is open.
    for (const FormBase* screen : World::Root().GetComponentsInChildren<FormBase>()) {
        if (screen->isOpened && screen != formMenu.Get()) return;
    }
    formTutorialCards->Open();
}

void MenuManager::CheckDailyGift() {
    if (FormDailyGift::IsClaimedToday() || ObscuredPrefs::GetInt(KeyData::keyAutoOpenDaily) != 0)
        return;
    // Saved before the form opens, so that it does not come up by itself again until the key is
    // back at 0.
    ObscuredPrefs::Set(KeyData::keyAutoOpenDaily, 1);
    FormBase::PlaySoundClick();
    formDailyGift->Open();
    After(kLoginGiftSeconds, [this] { formDailyGift->GetGift(); });
}

// Depends on the day's gift being claimed. If CheckDailyGift has only just opened that form, its
// claim is still 0.6 seconds away, so this check finds it unclaimed and opens nothing.
void MenuManager::OnCheckGiftSuperEdition() const {
    if (QX_Interface::current->IsSuperEdition && !PopupGiftSuperEdition::isGiftedSuperEdition &&
        ObscuredPrefs::GetInt(KeyData::keyTutorialUpgrade) == 1 &&
        FormDailyGift::IsClaimedToday()) {
        popupGiftSuperEdition->Open();
    }
}

void MenuManager::CheckShowInvitePvp() {
    const std::optional<int> league = HighestLeaguePlayed();
    // A player with no league match on record is never invited. For the others an even draw
    // decides, so about half of the visits bring no invitation.
    if (!league || RandomByWeight::RandomTwoElement(50, 50) == 0) return;
    // The league is copied into the task, because the local variable is gone when it runs. The
    // screens are looked at again at that point, since the player may have opened one during the
    // wait.
    After(static_cast<float>(Random::Range(2, 7)), [this, id = *league] {
        if (!AnyOpen(formVerus, formPvp, formVS, formSelectHeroStory)) formInvitePvp->Init(id);
    });
}

void MenuManager::OnHandlerDeeplink() const {
    for (const DeepLink::Gift& gift : DeepLink::TakeGifts()) {
        // The coins and gems are added here because the popup only displays them. With no gifts
        // waiting the loop does not run, and no popup opens.
        AddCoins(gift.coins);
        AddGems(gift.gems);
        popupGiftCampain->Init(gift.coins, gift.gems, gift.campaign);
    }
}
