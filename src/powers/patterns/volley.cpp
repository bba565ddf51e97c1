/*
 * Repeats steps over time in sequences that the slot runs but does not list in `waiting`, which is
 * why `DropUnfinished` leaves them alone. Only `GlowingVolley` keeps its handle, in `slot.rain`,
 * where `HideGlows` looks before it puts out the charge glows.
 */
#include "powers/patterns/volley.h"

#include "powers/power_slot.h"

namespace {
constexpr float kRainInterval = 0.1f;

/// The white glow is lit for the rain; the plain one is the charge's, and only kept burning.
Sequence Glowing(Ref<PowerSlot> slot, int count, Round round, FighterEffect glow, float afterglow) {
    slot->caster.Show(FighterEffect::ChargeWhite, glow == FighterEffect::ChargeWhite);
    co_await Rounds(slot, count, kRainInterval, std::move(round));
    // `Rounds` has already waited one interval after the last round, so it is taken off here. With
    // ten rounds and an afterglow of 1.4 the last weapon comes at 0.9 s and the glow goes out at
    // 2.3 s.
    co_await Seconds{afterglow - kRainInterval};
    // `HideGlows` passes over both charge glows while this runs, so they must be put out here.
    slot->caster.Show(glow, false);
    slot->caster.Show(FighterEffect::ChargeWhite, false);
}
Sequence Waiting(Ref<PowerSlot> slot, float seconds, Steps steps) {
    co_await Seconds{seconds};
    Run(steps, *slot);
}
}  // namespace

// The round is taken by value because the sequence outlives the call that started it.
Sequence Rounds(Ref<PowerSlot> slot, int count, float interval, Round round) {
    for (int i = 0; i < count; ++i) {
        Run(round(i), *slot);
        if (interval > 0) co_await Seconds{interval};
    }
}

Step Volley(int count, float interval, Round round) {
    return [=, round = std::move(round)](PowerSlot& slot) {
        slot.StartSequence(Rounds(slot, count, interval, round));
    };
}

Step Volley(int count, float interval, Steps round) {
    return Volley(count, interval, [steps = std::move(round)](int) { return steps; });
}

Step Soon(float seconds, Steps steps) {
    return [=, steps = std::move(steps)](PowerSlot& slot) {
        slot.StartSequence(Waiting(slot, seconds, steps));
    };
}

Step GlowingVolley(int count, Round round, FighterEffect glow, float afterglow) {
    return [=, round = std::move(round)](PowerSlot& slot) {
        slot.rain = slot.StartSequence(Glowing(slot, count, round, glow, afterglow));
    };
}

Step DelaySuperMan(Prefab weapon, float afterglow) {
    return GlowingVolley(
        10,
        [=](int) {
            return Steps{Fire({.prefab = weapon, .hit = Blow(1.2f, 2), .tie = Tie::Bonus})};
        },
        FighterEffect::ChargeWhite, afterglow);
}
