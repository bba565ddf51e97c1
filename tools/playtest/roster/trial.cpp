/*
 * Plays one attack at a time in a running match and measures what it did. The constructor
 * remembers the objects in the world, and what was not among them counts later as left behind.
 * Play lets Begin place the fighters and start the attack, then steps the game and adds up the
 * figures until Unsettled finds nothing amiss. A use that does not settle in time throws.
 */
#include "playtest/roster/trial.h"

#include <algorithm>

#include "battle/camera_controller.h"
#include "battle/controls/button_skill_canvas.h"
#include "battle/enemy/enemy_controller.h"
#include "battle/fighter/fight.h"
#include "battle/hero/char_controller.h"
#include "engine/anim/skeleton.h"
#include "engine/physics/collider.h"
#include "engine/ui/stick.h"
#include "engine/ui/widget.h"
#include "playtest/driver.h"
#include "playtest/report.h"
#include "playtest/roster/strip.h"
#include "powers/base_active_skill.h"
#include "skills/base_skill.h"

namespace {
constexpr float kHealth = 100000, kAttack = 100;
/// In game time. The longest power lasts about 8 s, and its sparks 5 s more.
constexpr float kLongestUse = 20;
constexpr int kStepsBetweenLooks = 6;

// Gives the first reason found, worded to follow "the foe", or nothing once the fighter is at
// rest.
std::string Unsettled(const FighterBase& fighter) {
    if (fighter.IsCasting() || fighter.isAttack || fighter.isSkill1) return "is still attacking";
    if (fighter.IsDown() || fighter.isHit) return "does not recover";
    if (!fighter.skeletonRig->visible) return "stays hidden";
    if (!fighter.boxCollider2D->Enabled()) return "stays untouchable";
    if (fighter.Object().localRotation != 0) return "stays tilted";
    if (std::abs(fighter.Position().x) > Field::kEdge + 1 ||
        fighter.Position().y < Field::kFloorY) {
        return "has left the arena";
    }
    using enum FighterEffect;
    for (const FighterEffect glow : {HandL, HandR, Charge, ChargeWhite, More, Helper}) {
        if (fighter.Effect(glow).ActiveSelf()) return "keeps glowing";
    }
    if (fighter.Object().GetComponentInChildren<BaseSkill>()) return "still carries a strike";
    return {};
}

bool HasControls() {
    const ButtonSkillCanvas& controls = *Fight().btnSkillCanvas;
    return Fight().canvasGroup->touchable && controls.joystick->Object().ActiveSelf() &&
           controls.canvasUIbtn->touchable && controls.canvasUIbtn->alpha == 1;
}

}  // namespace

bool CanChoose(const EnemyController& ai) {
    using enum AIState;
    const AIState state = ai.State();
    return !ai.isFeeze && (state == ResetAI || state == NormalState || state == CloseState);
}

void HelpUp(EnemyController& ai) {
    if (CanChoose(ai) && ai.isStandUp) ai.isFalling = ai.isStandUp = false;
}

Trial::Trial(Driver& playing, Caster side) : driver(playing), caster(side) {
    Fight().isTesting = true;
    // To be taken when the match stands ready and before the first attack, or skill objects would
    // pass for scenery.
    for (const auto& object : World::Root().Children()) scenery.emplace_back(*object);
}

BaseActiveSkill& Trial::SlotOf(Attack attack) const {
    const FighterBase& fighter = caster.Self();
    // In the order of Attack, which gives the index; the states in Begin follow the same order.
    const std::array slots{fighter.activeMeleeAtk, fighter.activeSkillSpam,
                           fighter.activeSkillPower1, fighter.activeSkillPower2};
    return *slots.at(ToIndex(attack));
}

void Trial::Begin(Attack attack, Vec2 gap) {
    FighterBase &self = caster.Self(), &foe = caster.Foe();
    // Set evenly about the middle: a gap of 8 puts the caster at -4 and the foe at 4, one of -5 at
    // 2.5 and -2.5. A negative gap.y lifts the caster, so that the foe stays at standing height.
    self.SetPosition({-gap.x / 2, Field::kStandingY + std::max(-gap.y, 0.f)});
    foe.SetPosition(self.Position() + gap);
    // The values below are set after these steps, so no health or ki lost in them reaches the
    // figures.
    driver.Step(2);
    self.Hp = self.MaxHp = foe.Hp = foe.MaxHp = kHealth;
    self.Damage = kAttack;
    // With no ki to spare, the opponent neither blocks nor shoots twice.
    self.Ki = SlotOf(attack).KiUsing;
    foe.Ki = 0;
    SlotOf(attack).IsCooldown = false;

    // A caster with an AI is put into the state of the attack; without one it is the hero, whose
    // own handler is called.
    if (EnemyController* ai = caster.Ai()) {
        using enum AIState;
        const std::array states{MeleeState, Skill1State, SkillPower1State, SkillPower2State};
        return ai->SetState(states.at(ToIndex(attack)));
    }
    CharController& hero = *Fight().charController;
    switch (attack) {
    case Attack::Melee: return hero.OnMeleeAtk();
    case Attack::Quick: return hero.OnSkillSpam();
    case Attack::Power1: return hero.OnSkillPower1();
    case Attack::Power2: return hero.OnSkillPower2(false);
    }
}

Trial::Figures Trial::Play(Attack attack, const Use& use) {
    Begin(attack, use.gap);
    const GameManager& fight = Fight();
    const int& combo = caster.IsHero() ? fight.countHitDamePlayer : fight.countHitDameEnemy;
    Figures figures{.atPress = caster.Position()};
    // The hero pays for a skill as it is pressed, the opponent as it acts.
    float hp = kHealth, ki = SlotOf(attack).KiUsing;
    int lastCombo = combo;
    bool wasFalling = caster.Foe().isFalling;

    Strip strip(use.strip, SlotOf(attack).TimeSkillCharge, SlotOf(attack).TimeSkillRate);
    std::optional<float> hitAfter = use.hitAfter;
    // Single precision: the step in which `hitAfter` falls, and all that follows, depends on it.
    float age = 0;
    for (int step = 1;; ++step) {
        driver.Step();
        age += Time::Delta();
        strip.Offer(driver, age);
        // A giant swap replaces the fighters, so they are asked for afresh.
        FighterBase &self = caster.Self(), &foe = caster.Foe();
        // Counts steps, not blows: two blows in one step add 1.
        figures.hits += foe.Hp < hp;
        hp = foe.Hp;
        // Rises are passed over: 50, 30, 35, 25 comes to 20 + 10 = 30. The combo is added up the
        // other way round, so a reset to 0 takes nothing away.
        figures.kiSpent += std::max(0.f, ki - self.Ki);
        ki = self.Ki;
        figures.comboAdded += std::max(0, combo - lastCombo);
        lastCombo = combo;
        // Counts the start of a fall; a foe that was falling already does not count.
        figures.knockDowns += foe.isFalling && !wasFalling;
        wasFalling = foe.isFalling;
        if (!figures.atRelease && self.isPowerSkill) figures.atRelease = self.Position();
        if (!self.skeletonRig->visible) figures.hiddenSeconds += Time::Delta();
        if (!self.boxCollider2D->Enabled()) figures.untouchableSeconds += Time::Delta();
        // Overwritten while one exists, so it ends as the age at which the last was seen.
        if (HasSkillObjects()) figures.objectSeconds = age;

        if (hitAfter && age >= *hitAfter) {
            hitAfter.reset();
            self.TakeDamage({.damage = 1, .timeDesEffHit = 0.1f, .isHitFalling = false}, nullptr,
                            caster.Position());
        }
        // A use cannot end with its hit still to come, however quiet it looks.
        if (hitAfter || step % kStepsBetweenLooks != 0) continue;
        HelpUp(*Fight().enemyController);
        const std::string trouble = Unsettled();
        if (trouble.empty()) break;
        // Comes after the check for trouble, so a use that settles late still passes.
        if (age > kLongestUse) throw Failure("{}", trouble);
    }
    strip.Save();
    Report::Add("casts");
    // Melee and quick shots have no phase of their own after the press.
    if (!figures.atRelease && (attack == Attack::Melee || attack == Attack::Quick)) {
        figures.atRelease = figures.atPress;
    }
    figures.atEnd = caster.Position();
    // The net loss: a foe left with 99750 gives 250 / 100 = 2.5.
    figures.damage = (kHealth - caster.Foe().Hp) / kAttack;
    return figures;
}

bool Trial::HasSkillObjects() const {
    // Asked directly, as the loop below skips the scenery, which the fighters may be part of.
    if (caster.Self().Object().GetComponentInChildren<BaseSkill>() ||
        caster.Foe().Object().GetComponentInChildren<BaseSkill>()) {
        return true;
    }
    for (const auto& object : World::Root().Children()) {
        if (std::ranges::find(scenery, Ref(*object)) == scenery.end() &&
            object->GetComponentInChildren<BaseSkill>()) {
            return true;
        }
    }
    return false;
}

// The first trouble found is the one named, and leftovers come last. The `::` is needed because
// this method hides the free function.
std::string Trial::Unsettled() const {
    if (auto trouble = ::Unsettled(caster.Self()); !trouble.empty())
        return "the fighter " + trouble;
    if (auto trouble = ::Unsettled(caster.Foe()); !trouble.empty()) return "the foe " + trouble;
    if (!HasControls()) return "the controls are not given back";
    if (!Caster::Camera().isDualTarget || Caster::Camera().isZoomIn) return "the close-up stays";
    if (Fight().bgBlack->ActiveSelf()) return "the backdrop stays dark";
    if (!CanChoose(*Fight().enemyController)) return "the AI is not given back";
    return Leftover();
}

std::string Trial::Leftover() const {
    for (const auto& object : World::Root().Children()) {
        // Any new object counts here, not just one with a skill, so what a skill leaves in the
        // world must be gone too.
        if (std::ranges::find(scenery, Ref(*object)) == scenery.end()) {
            return fmt::format("'{}' is left behind", object->name);
        }
    }
    return {};
}
