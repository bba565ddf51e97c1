/*
 * Keeps the player on the screen, and from asking for a video, while a round is under way, and
 * leaves the round itself to the controller.
 */
#include "menu/rewards/wheel/form_lucky_wheel.h"

#include "data/variable_system.h"
#include "engine/scene/binder.h"
#include "menu/rewards/wheel/mini_game_controller.h"
#include "online/qx_interface.h"

REGISTER_COMPONENT(FormLuckyWheel);

void FormLuckyWheel::Bind(Binder& layout) {
    FormBase::Bind(layout);
    layout.Field("miniGame_Controller", miniGame_Controller);
    layout.Handler("OnClickWatchAds", &FormLuckyWheel::OnClickWatchAds);
}

void FormLuckyWheel::OnClickWatchAds() {
    PlaySoundClick();
    if (miniGame_Controller->IsSpinning()) return;
    // AllowVideoRound checks IsSpinning again when the callback runs, so a round begun in the
    // meantime is not replaced.
    QX_Interface::current->ShowRewardAds(
        *this, [this] { miniGame_Controller->AllowVideoRound(); }, "rewardads_luckywheel",
        VariableSystem::LevelMax);
}

void FormLuckyWheel::Close() {
    if (miniGame_Controller->IsSpinning()) return;
    PlaySoundClick();
    FormBase::Close();
}
