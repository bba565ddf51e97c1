/*
 * Lends the hero extra damage for five seconds, with sparks that follow the hero and carry the
 * amount to take back.
 */
#include "battle/hero/passive_combo_of_god.h"

#include "battle/fighter/fight.h"
#include "battle/hero/char_controller.h"
#include "engine/base/log.h"
#include "engine/scene/pool.h"
#include "skills/skill_spawner.h"

namespace {
constexpr float kTimeLife = 5;
}  // namespace

void PassiveComboOfGod::StartOn(CharController& hero) {
    GameObject& sparks = SkillSpawner::Spawn(hero.side, "combo_boost", hero.Position());
    // Each run keeps its own amount, so overlapping runs end separately and a later change to
    // dameByComboOfGod does not alter what is taken off.
    sparks.AddComponent<PassiveComboOfGod>().boost = hero.dameByComboOfGod;
    hero.damageBoost += hero.dameByComboOfGod;
}

void PassiveComboOfGod::Update() {
    // A giant takes the running boosts over from the hero, and hands them back.
    CharController& hero = *Fight().charController;
    Object().SetPosition(hero.Position());
    if (!RunsOut(timeRunning, kTimeLife)) return;
    hero.damageBoost = std::max(hero.damageBoost - boost, 0.f);
    Log::Debug("DEC DAME: UPDATE COMBOOFGOD");
    Pool::Recycle(Object());
}
