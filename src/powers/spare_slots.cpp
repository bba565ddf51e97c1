/*
 * Gives the spare slots one strategy row for everyone and one timing row for a single form, and
 * instantiates the template for the two slots built on it.
 */
#include "powers/spare_slots.h"

#include "battle/fighter/fight.h"
#include "engine/scene/binder.h"
#include "powers/arms/strategies.h"

REGISTER_COMPONENT(ActivePower1Goku);
REGISTER_COMPONENT(ActiveUltiGoku);
REGISTER_COMPONENT(ActiveUltiSuperman);

template <class Slot, class Strategy>
std::vector<PowerSlot::StrategyRow> SpareSlot<Slot, Strategy>::Strategies() const {
    return {{{}, PowerSlot::Use<Strategy>}};
}

template <class Slot, class Strategy>
std::vector<PowerSlot::TimingRow> SpareSlot<Slot, Strategy>::Timings() const {
    return {{.who = {CharacterID::GogetaUltra}, .charge = 0.5f}};
}

template <class Slot, class Strategy>
void SpareSlot<Slot, Strategy>::OnAction() {
    Fight().bgBlack->SetActive(false);
    Slot::OnAction();
}

// The template's bodies live in this source file, so each pair used as a base class must be
// instantiated here or the link fails.
template class SpareSlot<ActiveSKillKame_Goku, Power1Kame>;
template class SpareSlot<ActiveSkillPower2, Power2SpiritBomb>;

void ActivePower1Goku::OnStarted() {
    ActiveSKillKame_Goku::OnStarted();
    HurryTheHastyOpponent();
}
