// From the last blow to the result screen, and the revive in between.
#include "battle/camera_controller.h"
#include "battle/enemy/enemy_controller.h"
#include "battle/fighter/fight.h"
#include "battle/hero/char_controller.h"
#include "battle/screens/form_lose.h"
#include "battle/screens/form_save_me.h"
#include "battle/screens/form_text_notify.h"
#include "battle/screens/form_win.h"
#include "engine/physics/rigidbody.h"
#include "engine/ui/widget.h"
#include "modes/daily/form_result_challenge_daily.h"
#include "modes/league/form_result_pvp.h"
#include "modes/raid/form_result_ape_planet.h"
#include "modes/tower/form_result_power_challenge.h"
#include "platform/device.h"

namespace {
// From a maximum of 200, the hero comes back with 100 in Challenge, 200 in PowerChallenge and 60
// elsewhere.
float ShareOfHealthAfterRevive() {
    if (IsMode(GameMode::Challenge)) return 0.5f;
    return IsMode(GameMode::PowerChallenge) ? 1.f : 0.3f;
}

/// The marker over the hero's head stays out of a close-up, as in the entrance: so near, it would
/// rise into the heads-up display.
void CloseUp(CameraController& camera, FighterBase& hero, TargetType side) {
    hero.marker->SetActive(false);
    // Both flags are written each time, so moving from one fighter to the other also drops the
    // first.
    camera.isShowTarget1 = side == TargetType::Player;
    camera.isShowTarget2 = side == TargetType::Enemy;
    camera.isZoomIn = true;
    camera.isCheckLimit = false;
}
}  // namespace

void GameManager::Score(bool won) {
    // The first call decides the outcome. A later one changes neither isWinMatched nor the mission
    // result.
    if (std::exchange(isCheckedResultStar, true)) return;
    isWinMatched = won;
    if (IsMode(GameMode::Story)) OnResultMission();
}

void GameManager::OnWin() {
    Score(true);
    StartSequence(IEShowWin());
}

void GameManager::OnLose() {
    Score(false);
    StartSequence(IEShowLose());
}

// Holds on the beaten opponent from 0.1 to 1.6 seconds, then turns to the hero. PowerChallenge
// climbs on instead and opens no result here.
Sequence GameManager::IEShowWin() {
    co_await Seconds{0.1f};
    cameraController->isDualTarget = false;
    CloseUp(*cameraController, *charController, TargetType::Enemy);
    co_await Seconds{1.5f};
    if (IsMode(GameMode::PowerChallenge)) {
        co_await ClimbToNextFloor();
    } else {
        CloseUp(*cameraController, *charController, TargetType::Player);
        // When there is talking to show, the banner and the result are not started from here.
        if (!OnCheckShowTalking(false)) ShowTextAndPopupWin();
    }
}

void GameManager::ShowTextAndPopupWin() {
    StartSequence(IEShowTextAndPopupWin());
}

Sequence GameManager::IEShowTextAndPopupWin() {
    co_await Seconds{1};
    co_await ShowBanner(Banner::Win, 1.5f, 0.8f);
    OpenResult(true);
}

// The hero is shown for 1.5 seconds and the opponent for 1, so the banner starts 2.6 seconds after
// the loss.
Sequence GameManager::IEShowLose() {
    co_await Seconds{0.1f};
    CloseUp(*cameraController, *charController, TargetType::Player);
    co_await Seconds{1.5f};
    CloseUp(*cameraController, *charController, TargetType::Enemy);
    co_await Seconds{1};
    co_await ShowBanner(Banner::Lose, 1.5f, 0.8f);
    OpenResult(false);
}

void GameManager::OpenResult(bool won) {
    // However often the end is played, a fight pays and counts once.
    if (std::exchange(isResultShown, true)) return;
    // Modes with a result screen of their own are settled first; what remains shares the plain win
    // and lose forms.
    if (IsMode(GameMode::Pvp)) return OpenLeagueResult(won);
    if (IsMode(GameMode::Challenge)) return formResultChallenge->Init(won);
    if (IsMode(GameMode::ApePlanet)) return formresultApe->Init(won);
    if (IsMode(GameMode::PowerChallenge)) return formResultPCMode->Open();
    if (won) {
        formWin->Open();
    } else {
        formLose->Open();
    }
}

bool GameManager::CheckConnection() {
    return Device::IsReachable();
}

void GameManager::OpenLeagueResult(bool won) {
    // A league win without a connection is passed on as a loss, along with a notice. The
    // connection is not asked about after a loss, so a loss shows no such notice.
    const bool isForfeit = won && !CheckConnection();
    formResultPvp->Init(won && !isForfeit);
    if (isForfeit) popupDisconnect->Open();
}

void GameManager::OpenSaveMe() {
    // The flag is up at once, while the form waits 1.5 seconds.
    isSaveMe = true;
    After(1.5f, [this] { formSaveMe->Open(); });
}

void GameManager::OnOpenAreyouReady() {
    formSaveMe->StopCount();
    formSaveMe->Close();
    objPnAreyouready->SetActive(true);
}

// Undoes what the defeat set. Clearing isEndMatch matters beyond this class: while it is set, hits
// on the opponent take no health.
void GameManager::OnSaveMe() {
    objPnAreyouready->SetActive(false);
    isStartMatch = true;
    isEndMatch = false;

    CharController& hero = *charController;
    hero.Hp = hero.MaxHp * ShareOfHealthAfterRevive();
    hero.isDie = false;
    // No gravity and both axes frozen keep the body from falling on after the revive.
    hero.rigidbody2D->gravityScale = 0;
    hero.rigidbody2D->freezeX = hero.rigidbody2D->freezeY = true;
    // Lifts a hero who lies below standing height; one who is higher stays there, and x is kept.
    hero.SetPosition({hero.Position().x, std::max(hero.Position().y, Field::kStandingY)});
}
