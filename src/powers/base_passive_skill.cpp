/*
 * Times a passive: a start loads both clocks from its table row, and each update counts them down
 * independently until their flags drop.
 */
#include "powers/base_passive_skill.h"

#include "battle/fighter/fighter_base.h"
#include "data/tables/resource_asset.h"

BOOST_DESCRIBE_STRUCT(InforPassiveSkill, (),
                      (Id, Name, valuePassive, TimeRemaining, TimeCooldown, ValueCondition))

namespace {
const Table<InforPassiveSkill> kPassives{"timed_passives"};

void CountDown(bool& isRunning, float& left) {
    if (!isRunning) return;
    left -= Time::Delta();
    if (left >= 0) return;
    left = 0;
    isRunning = false;
}
}  // namespace

void BasePassiveSkill::Init(FighterBase& owner, TypePassiveSkill kind) {
    charController = owner;
    info = kPassives->at(ToIndex(kind));
}

void BasePassiveSkill::ActiveSkill() {
    if (isActive || isCooldown) return;
    // Both clocks start together: with 5 s active and a cool-down of 20 s, the next start is
    // possible after 20 s, not 25.
    isActive = isCooldown = true;
    timerActive = info.TimeRemaining;
    timerCooldown = info.TimeCooldown;
}

void BasePassiveSkill::Update() {
    CountDown(isActive, timerActive);
    CountDown(isCooldown, timerCooldown);
}
