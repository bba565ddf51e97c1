#include "powers/spare_slots.h"

#include "battle/enemy/enemy_controller.h"
#include "battle/fighter/fight.h"
#include "engine/scene/binder.h"
#include "powers/arms/strategies.h"

REGISTER_COMPONENT(ActivePower1Goku);
REGISTER_COMPONENT(ActiveUltiGoku);
REGISTER_COMPONENT(ActiveUltiSuperman);

namespace {
/// Only the fused form charges faster than the table says.
constexpr CharacterID kQuickCharger = CharacterID::GogetaUltra;
constexpr float kQuickCharge = 0.5f;
/// The opponent who hardly charges, except in the story, as it does with its second power.
constexpr int kHastyOpponent = 63;
constexpr float kHastyCharge = 0.8f;
}  // namespace

std::vector<PowerSlot::StrategyRow> ActivePower1Goku::Strategies() const {
    return {{{}, Use<Power1Kame>}};
}

std::vector<PowerSlot::StrategyRow> ActiveUltiGoku::Strategies() const {
    return {{{}, Use<Power2SpiritBomb>}};
}

std::vector<PowerSlot::TimingRow> ActivePower1Goku::Timings() const {
    return {{.who = {kQuickCharger}, .charge = kQuickCharge}};
}

std::vector<PowerSlot::TimingRow> ActiveUltiGoku::Timings() const {
    return {{.who = {kQuickCharger}, .charge = kQuickCharge}};
}

void ActivePower1Goku::OnStarted() {
    ActiveSKillKame_Goku::OnStarted();
    const EnemyController* ai = caster.Ai();
    if (ai && ai->Id == kHastyOpponent && !IsMode(GameMode::Story)) TimeSkillCharge = kHastyCharge;
}

void ActivePower1Goku::OnAction() {
    Fight().bgBlack->SetActive(false);
    ActiveSKillKame_Goku::OnAction();
}

void ActiveUltiGoku::OnAction() {
    Fight().bgBlack->SetActive(false);
    ActiveSkillPower2::OnAction();
}
