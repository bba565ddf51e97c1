/*
 * Runs one melee strike per start: it counts the press, steps the fighter towards its foe and then
 * aims. At the end a fighter without an AI simply clears the count, while the opponent either
 * draws whether to strike again or, after its third strike, rests before finishing its action.
 */
#include "powers/active_skill_melee_atk.h"

#include "battle/enemy/enemy_controller.h"
#include "battle/fighter/fight.h"
#include "battle/fighter/fighter_body.h"
#include "battle/hero/char_controller.h"
#include "core/random_by_weight.h"
#include "data/heroes/character_data.h"
#include "engine/scene/binder.h"

REGISTER_COMPONENT(ActiveSkill_MeleeAtk);

namespace {
constexpr BySide<int> kStrikeSound{3, 7}, kStrikeVoice{3, 1};
constexpr int kComboLength = 3;
constexpr float kNextStrikeDelay = 0.2f;
constexpr float kComboRest = 0.5f;
}  // namespace

float ActiveSkill_MeleeAtk::GetPosInc() const {
    const bool isUnarmedHero =
        caster.IsHero() && Fight().charController->characterData->typeWeapon == TypeWeapon::Melee;
    const float step = isUnarmedHero ? 2 : 1;
    // With both at the same x the step goes left.
    return caster.Position().x < caster.FoePosition().x ? step : -step;
}

void ActiveSkill_MeleeAtk::OnStarted() {
    FighterBase& fighter = caster.Self();
    ++fighter.timePressed;
    caster.PlaySound(kStrikeSound);
    caster.PlayVoice(kStrikeVoice);

    const Vec2 step{GetPosInc(), 0};
    fighter.SetPosition(fighter.Position() + step);
    fighter.body->Lunge(step);
    // After the step, which may have carried the fighter past its foe.
    caster.Aim();
}

void ActiveSkill_MeleeAtk::OnEnded() {
    FighterBase& fighter = caster.Self();
    caster.Aim(false);

    EnemyController* ai = caster.Ai();
    if (!ai || fighter.timePressed >= kComboLength) {
        fighter.timePressed = 0;
        if (ai) StartSequence(IEDelayReset());
        return;
    }
    // Weighs 90 for another strike against 10 for stopping; a result of 0 carries the combo on and
    // keeps the count.
    ai->storeRandom = RandomByWeight::RandomTwoElement(90, 10);
    if (ai->storeRandom == 0) {
        ai->IsOnMeleeAtk = false;
        StartSequence(IERestart());
    } else {
        fighter.timePressed = 0;
        ai->FinishAction();
    }
}

Sequence ActiveSkill_MeleeAtk::IERestart() {
    co_await Seconds{kNextStrikeDelay};
    // The fight has gone on during the delay, so the state is checked again: an opponent that was
    // hit, knocked down or beaten loses its combo count instead of striking.
    EnemyController& ai = *caster.Ai();
    if (ai.IsDown() || ai.IsBeaten() || ai.isHit) {
        ai.timePressed = 0;
    } else {
        ai.OnMeleeAtk();
    }
}

Sequence ActiveSkill_MeleeAtk::IEDelayReset() {
    co_await Seconds{kComboRest};
    caster.Self().FinishAction();
}
