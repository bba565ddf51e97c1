/*
 * Fills in the result of a merge and opens the popup, with its button held back for two seconds.
 */
#include "menu/rewards/souls/popup_merge_result.h"

#include "engine/scene/binder.h"
#include "menu/rewards/souls/soul_cell.h"

REGISTER_COMPONENT(PopupMergeResult);

void PopupMergeResult::Bind(Binder& layout) {
    FormBase::Bind(layout);
    layout.Field("objMergeSuccess", objMergeSuccess);
    layout.Field("objMergeFailed", objMergeFailed);
    layout.Field("objGained", objGained);
    layout.Field("objLost", objLost);
    layout.Field("btnOk", btnOk);
    layout.Field("soulGained", soulGained);
    layout.Field("soulLost", soulLost);
}

// With 3 won and 2 lost both halves show, as x3 and x2, without a banner; with 3 won and none lost
// the success banner stands over +3.
void PopupMergeResult::Init(SoulsID tier, MergeOutcome outcome) {
    const bool isSuccess = outcome.successes > 0;
    const bool isMixed = isSuccess && outcome.failures > 0;
    // A merge that both won and lost shows its two outcomes under neither banner.
    objMergeSuccess->SetActive(isSuccess && !isMixed);
    objMergeFailed->SetActive(!isSuccess);
    objGained->SetActive(isSuccess);
    objLost->SetActive(outcome.failures > 0);
    soulGained->OnShow(NextTier(tier), (isMixed ? "x" : "+") + std::to_string(outcome.successes));
    // Each failure costs one soul, so the failures are also the souls lost.
    soulLost->OnShow(tier, "x" + std::to_string(outcome.failures));
    Open();
}

void PopupMergeResult::Open() {
    constexpr float kLeastSeconds = 2;
    // Hidden on each opening, as the last one left it shown.
    btnOk->SetActive(false);
    FormBase::Open();
    After(kLeastSeconds, [this] { btnOk->SetActive(true); });
}
