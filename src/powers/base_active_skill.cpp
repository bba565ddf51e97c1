/*
 * Drives a skill slot from its table row through charge, skill phase and cool-down. ActiveSkill
 * sets the flags and clears the phase counters, then Update moves the flags on as each time runs
 * out, standing still while the fight is paused. Init has to come first, as it supplies the side,
 * the kind and the lengths.
 */
#include "powers/base_active_skill.h"

#include "battle/fighter/fight.h"
#include "data/heroes/data_ingame.h"
#include "engine/base/log.h"

void BaseActiveSkill::Init(const FighterBase& fighter, TypeActiveSkill kind) {
    caster = fighter.side;
    charId = fighter.charID;
    types = kind;

    const InforActiveSkill& row = DataIngame::GetInfoActiveSkill(kind);
    KiUsing = row.kiUsing;
    TimeSkillCharge = row.timecChargeRate;
    TimeSkillRate = row.timeSkillRate;
    TimeCooldown = row.timeCooldown;
    IndexPrefabsSkill = row.indexPrefabsSkill;
    SetupSkill();
}

void BaseActiveSkill::ActiveSkill() {
    if (IsCooldown) {
        if (types == TypeActiveSkill::Skill_Kame) Log::Debug("stop here");
        return;
    }
    isCharging = types == TypeActiveSkill::Skill_Kame || types == TypeActiveSkill::Skill_SpiritBomb;
    isSkilling = !isCharging;
    timeChargeSkill = timeSkill = 0;
    // The cool-down starts with the use, not after it, and for the hero only; an opponent's slot
    // isn't blocked by it.
    IsCooldown = caster.IsHero();
    OnStarted();
}

void BaseActiveSkill::Cancel() {
    isCharging = isSkilling = false;
}

void BaseActiveSkill::Update() {
    if (!(isCharging || isSkilling || IsCooldown) || Fight().isPaused) return;
    if (isCharging && RunsOut(timeChargeSkill, TimeSkillCharge)) {
        isCharging = false;
        isSkilling = true;
    }
    if (isSkilling && RunsOut(timeSkill, TimeSkillRate)) {
        isSkilling = false;
        OnEnded();
    }
    if (IsCooldown && RunsOut(timerCooldown, TimeCooldown)) IsCooldown = false;
}

void BaseActiveSkill::OnEnded() {
    caster.Self().FinishAction();
}
