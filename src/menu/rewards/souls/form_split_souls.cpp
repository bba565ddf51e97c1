/*
 * Turns souls of the chosen tier into twice as many of the tier below, using the choice that
 * SoulBench keeps, and then clears the bench.
 */
#include "menu/rewards/souls/form_split_souls.h"

#include "core/text/key.h"
#include "data/variable_system.h"
#include "engine/scene/binder.h"
#include "menu/menu_manager.h"
#include "menu/rewards/gift.h"
#include "screens/popup_title_notify.h"

REGISTER_COMPONENT(FormSplitSouls);

void FormSplitSouls::Bind(Binder& layout) {
    SoulBench::Bind(layout);
    layout.Handler("OnClickSplit", &FormSplitSouls::OnClickSplit);
}

SoulsID FormSplitSouls::Choose(SoulsID tier) {
    // Index 2 gives index 1; Soul1 has no tier below and gets the notice instead.
    if (tier != SoulsID::Soul1) return static_cast<SoulsID>(ToIndex(tier) - 1);
    Menu().popupTitleNotify->Init(Key::CannotSplitSoul1);
    return SoulsID::NOTHING;
}

void FormSplitSouls::OnClickSplit(bool isNormal) {
    PlaySoundClick();
    if (!IsChosen()) return;
    const int spent = isNormal ? 1 : MostAttempts();
    VariableSystem::SpendSouls(soulsMergeCurrent, spent);
    Gift::Souls(soulsResult, 2 * spent).Pay();
    // Resets both tiers, so it follows the payment.
    Init();
}
