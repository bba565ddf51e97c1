/*
 * Keeps the bag of owned tiers and the slots for merging and splitting. A tap looks up the tier in
 * the tapped cell and asks the derived Choose for its result; only an accepted tier changes the
 * chosen pair, the slots and the bag. Init undoes the choice before each opening.
 */
#include "menu/rewards/souls/soul_bench.h"

#include <fmt/format.h>

#include "data/variable_system.h"
#include "engine/scene/binder.h"
#include "engine/ui/text.h"
#include "menu/rewards/souls/soul_cell.h"

void SoulBench::Bind(Binder& layout) {
    FormBase::Bind(layout);
    layout.Field("arrItemSouls", arrItemSouls);
    layout.Field("itemCombine", itemCombine);
    layout.Field("itemResult", itemResult);
    layout.Field("objHint", objHint);
    layout.Field("txtMaxMerge", txtMaxMerge);
    layout.Handler("OnClickChooseItem", &SoulBench::OnClickChooseItem);
}

void SoulBench::Open() {
    Init();
    FormBase::Open();
}

void SoulBench::Init() {
    // Cleared before GenSoulsHave, which would otherwise mark the old tier and take its slots off
    // the count.
    soulsMergeCurrent = soulsResult = SoulsID::NOTHING;
    for (const auto& slot : itemCombine) slot->OnHide();
    for (const auto& slot : itemResult) slot->OnHide();
    objHint->SetActive(true);
    txtMaxMerge->SetText("(0)");
    GenSoulsHave();
}

void SoulBench::GenSoulsHave() {
    std::size_t used = 0;
    for (const SoulsID tier : EnumValues<SoulsID>()) {
        const int owned = VariableSystem::GetCountSouls(tier);
        if (owned <= 0) continue;
        const bool isOnBench = tier == soulsMergeCurrent;
        SoulCell& cell = *arrItemSouls.at(used++);
        // The souls in the slots are taken off: 5 owned with two slots shows 3.
        cell.OnShow(tier, owned - (isOnBench ? static_cast<int>(itemCombine.size()) : 0));
        cell.OnShowSelected(isOnBench);
    }
    while (used < arrItemSouls.size()) arrItemSouls[used++]->OnHide();
}

// Whole fillings only: 5 souls and two slots give 2.
int SoulBench::MostAttempts() const {
    return VariableSystem::GetCountSouls(soulsMergeCurrent) / static_cast<int>(itemCombine.size());
}

void SoulBench::OnClickChooseItem(int id) {
    // The cells are packed, so a position alone does not tell the tier.
    const SoulsID tier = arrItemSouls.at(id)->Tier();
    if (tier == SoulsID::NOTHING && !isEmptyCellHeard) return;
    PlaySoundClick();
    if (tier == SoulsID::NOTHING) return;
    const SoulsID result = Choose(tier);
    // A refusal leaves an earlier choice as it was.
    if (result == SoulsID::NOTHING) return;

    soulsMergeCurrent = tier;
    soulsResult = result;
    for (const auto& slot : itemCombine) slot->OnShow(tier);
    for (const auto& slot : itemResult) slot->OnShow(result);
    objHint->SetActive(false);
    txtMaxMerge->SetText(fmt::format("({})", MostAttempts()));
    GenSoulsHave();
}
