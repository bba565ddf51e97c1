/*
 * Shows one banner out of a set and adds the tower floor or an end-of-match sound where the banner
 * calls for it.
 */
#include "battle/screens/form_text_notify.h"

#include "battle/fighter/fight.h"
#include "battle/sound_control_in_game.h"
#include "data/modes/data_tower_mode.h"
#include "engine/ui/text.h"

REGISTER_COMPONENT(FormTextNotify);

namespace {
constexpr float kFadeSeconds = 0.4f;
}  // namespace

void FormTextNotify::Bind(Binder& layout) {
    FormBase::Bind(layout);
    layout.Field("banners", banners);
    layout.Field("txtStage", txtStage);
}

void FormTextNotify::Init(Banner id) {
    // Switches the others off too, since the form is reused and an earlier banner may still be on.
    for (int i = 0; i < std::ssize(banners); ++i) banners[i]->SetActive(i == ToIndex(id));
    if (id == Banner::Floor)
        txtStage->SetText("Stage " + std::to_string(DataTowerMode::instance->floorCurrent));
    Open();
    // Only the end of a match is sounded.
    if (id == Banner::Win) FightSound().PlaySoundUI(SoundControlInGame::kWinBanner);
    if (id == Banner::Lose) FightSound().PlaySoundUI(SoundControlInGame::kLoseBanner);
}

void FormTextNotify::OnClose() {
    GetComponent<Widget>()->PlayHide();
    // Closing waits 0.4 seconds to leave time for the hide animation.
    After(kFadeSeconds, [this] { Close(); });
}
