#include "powers/spare_slots.h"

#include "engine/scene/binder.h"
#include "powers/arms/strategies.h"

REGISTER_COMPONENT(ActivePower1Goku);
REGISTER_COMPONENT(ActiveUltiGoku);
REGISTER_COMPONENT(ActiveUltiSuperman);

namespace {
/// Only the fused form charges faster than the table says.
constexpr CharacterID kQuickCharger = CharacterID::GogetaUltra;
constexpr float kQuickCharge = 0.5f;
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
