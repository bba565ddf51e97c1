/*
 * Merges souls on the bench that SoulBench lays out. A tap on a tier reaches Choose, which refuses
 * it with a notice or shows its chance and gives the next tier. Both merge buttons lead to Merge,
 * which changes the counts, shows the outcome in a popup and clears the bench.
 */
#include "menu/rewards/souls/form_merge_soul.h"

#include "core/sound_controller.h"
#include "core/text/tr.h"
#include "data/rewards/shop_tables.h"
#include "data/variable_system.h"
#include "engine/scene/binder.h"
#include "engine/scene/world.h"
#include "engine/ui/text.h"
#include "menu/menu_manager.h"
#include "menu/rewards/souls/popup_merge_result.h"
#include "screens/popup_title_notify.h"

REGISTER_COMPONENT(FormMergeSoul);

void FormMergeSoul::Bind(Binder& layout) {
    SoulBench::Bind(layout);
    isEmptyCellHeard = true;
    layout.Field("txtProbability", txtProbability);
    layout.Handler("OnClickMergeNormal", &FormMergeSoul::OnClickMergeNormal);
    layout.Handler("OnClickMergeFast", &FormMergeSoul::OnClickMergeFast);
}

SoulsID FormMergeSoul::Choose(SoulsID tier) {
    const auto& notice = Menu().popupTitleNotify;
    if (tier == SoulsID::Soul10) {
        notice->Init(Key::CannotMergeSoul10);
        return SoulsID::NOTHING;
    }
    if (VariableSystem::GetCountSouls(tier) < 2) {
        // The notice counts tiers from one: index 2 gives number 3, so its two lines carry 4 and
        // 3.
        const int number = ToIndex(tier) + 1;
        notice->Init(TrNumbered(Key::NotifyMerge1, number + 1) + "\n" +
                     TrNumbered(Key::NotifyMerge2, number));
        return SoulsID::NOTHING;
    }
    txtProbability->SetText(FloatText(SoulMergeChances().at(ToIndex(tier)) * 100) + "%");
    return NextTier(tier);
}

void FormMergeSoul::Merge(int attempts) {
    PlaySoundClick();
    if (!IsChosen()) return;
    const MergeOutcome outcome = MergeSouls(soulsMergeCurrent, attempts);
    SceneRef<PopupMergeResult>()->Init(soulsMergeCurrent, outcome);
    if (outcome.successes > 0)
        SoundController::Instance()->PlaySoundWhilePlaying(MenuSound::kSouls);
    // Comes last, since it resets soulsMergeCurrent, which the merge and the popup still need.
    Init();
}
