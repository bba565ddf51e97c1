// The opponent's side of every hit: health, block, reactions and death.
#include "battle/camera_controller.h"
#include "battle/enemy/enemy_controller.h"
#include "battle/fighter/fight.h"
#include "battle/hero/char_controller.h"
#include "battle/hero/passive_combo_of_god.h"
#include "core/random_by_weight.h"
#include "data/heroes/character_data.h"
#include "engine/anim/animator.h"
#include "engine/base/random.h"
#include "engine/physics/collider.h"
#include "engine/scene/pool.h"
#include "powers/base_active_skill.h"

namespace {
constexpr int kMeleeHurtSound = 1, kSkillHurtSound = 3, kDeathSound = 4, kHurtVoice = 0;
constexpr float kBlockCost = 5;
/// A melee contact draws one of twelve, and this one is blocked.
constexpr int kBlockDraws = 12, kBlockDraw = 2;
constexpr float kHeroKiPerHit = 2;
constexpr float kHitPush = 0.3f;
constexpr float kGravity = 1.5f;
// Both bounds of the combo check in OnCheckComboOfGod move up by this many hits each time it
// fires.
constexpr int kComboWindow = 10;

CharController& Hero() {
    return *Fight().charController;
}
}  // namespace

// Skills, powers and finishers land here and cannot be blocked, since a standing block is dropped
// first. Once the match has ended a hit still shows its impact and sounds, but costs no health and
// adds nothing to the combo. The combo is counted before the health is taken, because LoseHealth
// scales by the count that includes this hit.
void EnemyController::TakeDamage(const HitSpec& hit, GameObject* attacker, Vec2 point) {
    isMove = isBlock = false;
    mind.blockTimer = 0;
    if (!Fight().isEndMatch) {
        CountHeroHits(2);
        // The tutorial's opponent must last through every lesson.
        LoseHealth(hit.damage, Lesson::IsRunning());
    }
    ShowImpact(hit, attacker, point);
    // With its collider off, the object that struck makes no further contacts. A finisher passes a
    // null attacker and skips this.
    if (hit.isTurnOffColl && attacker) {
        if (auto* collider = attacker->GetComponent<Collider>()) collider->SetEnabled(false);
    }

    if (Hp > 0) PlaySound(kSkillHurtSound);
    // CheckDeath stands first so that it runs even when the match is not running. When it returns
    // true it has already started the fall, so no other reaction may follow.
    if (CheckDeath() || !IsMatchRunning()) return;
    // A hit taken while getting up causes no stun or new fall: the AI just goes on to its short
    // wait.
    if (!isStandUp) {
        hit.isHitFalling ? OnHitFalling() : OnHit();
    } else if (IsMode(GameMode::Trainning)) {
        isStandUp = false;
    } else {
        SetState(AIState::CloseState);
    }
}

// Melee strikes can be blocked, unlike the hits in TakeDamage. A block begun here ends the contact
// early: no hit is counted, no health is taken for the strike and the hero gains no ki. A block
// that already stood also saves the health, but the hit still counts and the hero still gets the
// ki.
void EnemyController::OnMeleeContact(Vec2 point) {
    CharController& hero = Hero();
    const bool wantsBlock = Random::Range(1, kBlockDraws + 1) == kBlockDraw;
    // One strike in a hundred drains, and it does so before the block is tried, so a blocked
    // strike can drain too.
    if (hero.isBloodThirst && Random::Range(0, 100) == 1) OnBloodthirst();
    if (wantsBlock && TryBlock()) {
        ShowBlockedStrike(point);
        // The drain may have taken the last of its health, and a fighter at zero falls at once.
        if (CheckDeath()) Fight().isStartMatch = false;
        return;
    }

    isMove = false;
    CountHeroHits(1);
    // In a ranked fight half of the strikes also start a retreat. OnHit below calls OnReset, which
    // leaves isStepping alone, so the steps go on through the stun. The flag tells OnMoveEnded to
    // follow up with a teleport or a ki charge.
    if (IsRankedFight() && Random::Range(0, 2) == 1) {
        StartMove(MoveType::Back, DrawRetreat());
        mind.isMoveWhenHitting = true;
    }
    PlaySound(kMeleeHurtSound);
    PlayVoice(kHurtVoice);
    if (!Fight().isEndMatch && !isBlock) LoseHealth(hero.AttackValue() * 0.5f);
    // The gain stops at the maximum: with 99 of 100 the hero ends at 100, not 101.
    hero.Ki = std::clamp(hero.Ki + kHeroKiPerHit, 0.f, hero.MaxKi);

    if (isBlock) {
        // A strike into a block that stands already still jolts the view.
        ShowBlockedStrike(point, true);
    } else {
        const bool isUnarmed = hero.characterData->typeWeapon == TypeWeapon::Melee;
        ShowStrike(isUnarmed ? HitEffect::kMelee : HitEffect::kWeapon, point);
    }
    Fight().cameraController->ShowBoth();

    if (CheckDeath()) {
        Fight().isStartMatch = false;
    } else if (!isBlock) {
        OnHit();
    }
}

// Clearing isStandUp first makes TakeDamage choose a stun or a fall instead of letting the
// opponent finish getting up.
void EnemyController::OnFinisherContact(Vec2 point) {
    isStandUp = false;
    TakeDamage(FinisherHit(), nullptr, point);
}

// Ends a fall in one of three ways: the opponent gets up, training refills its health, or it dies
// here. DieState is called at once as well as set as the state; its isDie check makes the later
// call from States do nothing.
void EnemyController::OnGroundContact() {
    if (!Land()) return;
    if (Hp > 0) {
        isStandUp = true;
    } else if (IsMode(GameMode::Trainning)) {
        Hp = MaxHp;
    } else {
        boxCollider2D->SetEnabled(false);
        StopAllSequences();
        SetState(AIState::DieState);
        anim->SetTrigger("Damage");
        DieState();
    }
}

// Ki is paid only after every check has passed, so a refused block costs nothing. Exactly 5 ki is
// enough and leaves 0. OnReset ends the move, dash or charge under way before the block stands.
bool EnemyController::TryBlock() {
    if (Ki < kBlockCost || isHit || IsDown() || IsCasting() || IsBeaten()) return false;
    Ki -= kBlockCost;
    OnReset();
    mind.blockTimer = 0;
    isBlock = true;
    SetState(AIState::BlockState);
    return true;
}

void EnemyController::CountHeroHits(int hits) {
    GameManager& fight = Fight();
    fight.countHitDamePlayer += hits;
    fight.hitComboHightest = std::max(fight.hitComboHightest, fight.countHitDamePlayer);
    fight.ShowHitDame(true);
    fight.HideTxtHitDame(false);
}

void EnemyController::LoseHealth(float amount, bool isSpared) {
    GameManager& fight = Fight();
    if (IsMode(GameMode::PowerChallenge)) {
        if (Hero().isActiveComboOfGod) {
            // Each full ten of the combo adds a tenth to the damage, with at least one tenth and
            // at most 99. At a combo of 34, tens is 3 and a hit of 50 takes 65; at a combo of 4 it
            // takes 55.
            const int tens = std::clamp(fight.countHitDamePlayer / 10, 1, 99);
            amount += amount * static_cast<float>(tens) / 10;
        }
        Hp -= amount;
    } else if (!isSpared) {
        Hp -= amount;
        OnCheckComboOfGod();
    }
    // The first health check of the fight settles this, even for a spared opponent; later ones
    // find it already set.
    if (fight.idFirstAtk == -1) fight.idFirstAtk = 0;
}

// Must follow whatever lowers Hp, since nothing else here starts the death. In training it refills
// the health and returns false, so the caller goes on to the usual reaction.
bool EnemyController::CheckDeath() {
    if (Hp > 0) return false;
    if (IsMode(GameMode::Trainning)) {
        Hp = MaxHp;
        isStandUp = false;
        return false;
    }

    Hp = 0;
    // Running sequences stop before the fall begins, so none can act on a beaten opponent.
    // DieState is set last because OnHitFalling sets a state of its own.
    StopAllSequences();
    OnHitFalling();
    SetState(AIState::DieState);

    GameManager& fight = Fight();
    // The win is announced once, however many hits land on the beaten opponent afterwards.
    if (!fight.isEndMatch) {
        fight.isEndMatch = true;
        if (Hero().isUsingBreakThrough) fight.isWinMatchUsingSpecial = true;
        PlaySound(kDeathSound);
        fight.OnWin();
    }
    return true;
}

// A hit during the stun does not lengthen it, because isHit returns early. UpdateEnemy ends the
// stun after its half second.
void EnemyController::OnHit() {
    if (isHit || IsDown() || IsBeaten()) return;
    OnReset();
    OnCheckReset();
    isHit = true;
    // However far away the hit finds it, the opponent only gives way a little.
    Push(kHitPush, false);
}

void EnemyController::OnHitFalling() {
    if (IsDown() || IsBeaten()) return;
    OnReset();
    OnCheckReset();
    mind.inititiateAI = false;
    // A fall cut short can leave these timers part run; starting from zero gives the new fall its
    // full time.
    mind.timerHitFalling = mind.timerStandUp = 0;
    SetState(AIState::HitFallingState);
    KnockDown(kGravity);
}

// Leaves isHit, isBlock, isStepping and the two power flags as they are. Callers that must also
// end a power call OnCheckReset as well.
void EnemyController::OnReset() {
    dash.Kill();
    MoveEnd();
    AimAtFoe(false);
    StopKiCharge();
    isMove = mind.isFindVtMoved = false;
    isFalling = isStandUp = isTeleport = false;
    IsOnMeleeAtk = IsOnSkill1 = false;
}

void EnemyController::OnCheckReset() {
    const CharController& hero = Hero();
    // The close-up stays while one of the hero's own powers is running, as it may belong to that
    // power.
    if (!hero.activeSkillPower1->isSkilling && !hero.activeSkillPower2->isSkilling) EndCloseUp();
    InterruptSkills();
    // What the giant form left on the field goes too.
    if (const Ref<EnemyController>& giant = Fight().enemyOzaru; giant && giant != this) {
        Pool::Recycle(giant->objSkill);
    }
    IsOnSkillPower1 = IsOnSkillPower2 = false;
}

// Moves one percent of the opponent's maximum, so 5 from a maximum of 500. This can bring Hp to
// zero, which is why both paths of OnMeleeContact go on to CheckDeath.
void EnemyController::OnBloodthirst() {
    const float drained = MaxHp * 0.01f;
    Hero().Hp += drained;
    Hp -= drained;
}

void EnemyController::OnCheckComboOfGod() {
    CharController& hero = Hero();
    const int combo = Fight().countHitDamePlayer;
    // Moving both bounds on lets each window fire once. With bounds of 10 and 19, a combo of 12
    // fires and leaves 20 and 29, so a combo of 13 does nothing.
    if (combo > 0 && combo >= minCheckCombo && combo <= maxCheckCombo) {
        if (hero.dameByComboOfGod > 0) PassiveComboOfGod::StartOn(hero);
        hero.OnActiveComboOfGod();
        minCheckCombo += kComboWindow;
        maxCheckCombo += kComboWindow;
    }
    const float chance = hero.percentPassHakai;
    // The chance is a percentage weighed against the rest: 30 is drawn against 70, and index 0
    // means it succeeds.
    if (chance > 0 && RandomByWeight::RandomTwoElement(chance, 100 - chance) == 0) {
        hero.OnSkillDestruction();
    }
}
