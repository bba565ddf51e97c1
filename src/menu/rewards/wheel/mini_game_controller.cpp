/*
 * Lets one round run at a time and opens or shuts the three spin buttons to match. An allowed
 * request goes through Begin, which marks the kind of spin and starts the wheel. The wheel reports
 * back through OnPrize at the prize, and at the end through OnReadyForNextRound or OnRoundOver,
 * either of which clears the mark. IsSpinning reads that mark, so a game that does not report its
 * end keeps the buttons shut and the screen open.
 */
#include "menu/rewards/wheel/mini_game_controller.h"

#include "core/form_base.h"
#include "core/util/formats.h"
#include "data/variable_system.h"
#include "engine/scene/binder.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "menu/rewards/gift.h"
#include "menu/rewards/wheel/mini_game.h"
#include "online/qx_interface.h"

namespace Q3::MiniGames {

REGISTER_COMPONENT(MiniGame_Controller);

namespace {

constexpr int kSpinPrice = 1000;
constexpr float kPriceShownSeconds = 2.3f;

}  // namespace

void MiniGame_Controller::Bind(Binder& layout) {
    layout.Value("TimeToReset", TimeToReset);
    layout.Value("TimeBeforeStartRound", TimeBeforeStartRound);
    layout.Value("StartGameOnEnable", StartGameOnEnable);
    layout.Field("Game", Game);
    layout.Field("btnFree", btnFree);
    layout.Field("btnVSpin", btnVSpin);
    layout.Field("btnPay", btnPay);
    layout.Field("objBadge", objBadge);
    layout.Field("txtCountTimeFree", txtCountTimeFree);
    layout.Field("CountTimeText", CountTimeText);
    layout.Field("txtCoinPay", txtCoinPay);
    layout.Field("txtFly", txtFly);
    // The free button asks as the wheel's own free spin does.
    layout.Handler("AllowRound", &MiniGame_Controller::ValidateRound);
    layout.Handler("AllowPayRound", &MiniGame_Controller::AllowPayRound);
}

void MiniGame_Controller::OnEnable() {
    TimeToNextRound = QX_Interface::current->timeSpinWait;
    spin = Spin::None;
    txtCoinPay->SetText(std::to_string(-kSpinPrice));
    txtFly->SetText(std::to_string(-kSpinPrice));
    txtFly->SetActive(false);
    Game->Controller = this;
    if (StartGameOnEnable) InitMinigame();
}

void MiniGame_Controller::InitMinigame() {
    if (!IsSpinning()) StartGame();
}

void MiniGame_Controller::StartGame() {
    mIsPlaying = true;
    Game->SetupGame();
    isReady = false;
    // A negative time schedules nothing here, so isReady stays false and the paid button shut; the
    // free and video buttons do not depend on it.
    if (TimeBeforeStartRound == 0) {
        OnReadyForNextRound();
    } else if (TimeBeforeStartRound > 0) {
        After(TimeBeforeStartRound, [this] { OnReadyForNextRound(); });
    }
    InitTimer();
}

void MiniGame_Controller::ValidateRound() {
    if (mIsPlaying) AllowRound();
}

void MiniGame_Controller::InitTimer() {
    const bool isFree = freeWait.IsOver();
    const bool isVideo = videoWait.IsOver();
    btnFree->SetInteractable(isFree && !IsSpinning());
    btnVSpin->SetInteractable(isVideo && !IsSpinning());
    btnPay->SetInteractable(isReady && !IsSpinning());
    objBadge->SetActive(isFree && !IsSpinning());
    txtCountTimeFree->SetActive(!isFree);
    txtCountTimeFree->SetText(TimeSpanExtensions::ToHHMMSS(freeWait.Left()));
    CountTimeText->SetActive(!isVideo);
    CountTimeText->SetText(TimeSpanExtensions::ToMMSS(videoWait.Left()));
}

void MiniGame_Controller::AllowRound() {
    if (!IsSpinning() && freeWait.IsOver()) Begin(Spin::Free);
}

void MiniGame_Controller::AllowVideoRound() {
    if (!IsSpinning() && IsRunning()) Begin(Spin::Video);
}

void MiniGame_Controller::AllowPayRound() {
    // The coins are taken last, once the other two checks have passed, so a refused press costs
    // nothing.
    if (IsSpinning() || !isReady || !TrySpendCoins(kSpinPrice)) return;
    FormBase::PlaySoundClick();
    VariableSystem::LogResource("sink", "luckywheel", kSpinPrice);
    txtFly->SetActive(true);
    After(kPriceShownSeconds, [this] { txtFly->SetActive(false); });
    Begin(Spin::Pay);
}

void MiniGame_Controller::Begin(Spin kind) {
    // Set before StartRound so that IsSpinning already holds when the wheel starts; InitTimer then
    // shuts all three buttons.
    spin = kind;
    isWaitKept = false;
    isReady = false;
    Game->StartRound();
    InitTimer();
}

// Runs up to twice a round, from the prize step and again from OnRoundOver; isWaitKept lets only
// the first call start the wait. The video wait is given in minutes, so 5 becomes 300 seconds, and
// a paid spin starts none.
void MiniGame_Controller::OnPrize() {
    if (isWaitKept) return;
    isWaitKept = true;
    if (spin == Spin::Free) freeWait.Start(TimeToReset);
    if (spin == Spin::Video) videoWait.Start(TimeToNextRound * 60.0);
}

void MiniGame_Controller::OnReadyForNextRound() {
    if (mIsPlaying) isReady = true;
    OnRoundOver();
}

void MiniGame_Controller::OnRoundOver() {
    // A wheel without a prize step keeps the wait here.
    OnPrize();
    // OnPrize reads `spin` to pick the wait, so it is cleared only afterwards.
    spin = Spin::None;
    InitTimer();
}

}  // namespace Q3::MiniGames
