// The hero's side of every hit: block, health, passives, reactions and death.
#include "battle/fighter/fight.h"
#include "battle/hero/char_controller.h"
#include "battle/hero/character_config.h"
#include "data/data_extenstions.h"
#include "data/heroes/data_ingame.h"
#include "engine/anim/animator.h"
#include "engine/base/random.h"
#include "engine/physics/collider.h"
#include "engine/scene/pool.h"

namespace {
constexpr int kHurtSound = 6, kStruckSound = 7, kDeathSound = 8, kStruckVoice = 4;
constexpr float kStrikeBlockCost = 5;
/// A block lets at least this share of a skill's damage through.
constexpr float kBestBlock = 0.7f;
constexpr float kFoeKiPerStrike = 5;
constexpr float kHitPush = 0.25f;
constexpr float kGravity = 2;
/// The health, in percent, below which `Angry` fires and `PerfectForm` is lost.
constexpr int kAngryBelow = 30, kPerfectFrom = 70;

void CountFoeHits(int hits) {
    if (!IsRankedFight()) return;
    Fight().countHitDameEnemy += hits;
    Fight().ShowHitDame(false);
}
}  // namespace

void CharController::TakeDamage(const HitSpec& hit, GameObject* attacker, Vec2 point) {
    // The share a block lets through is drawn for every hit on a raised guard, held or not.
    const float blockedShare = isBlock ? Random::Range(kBestBlock, 1.f) : 1;
    // A guard short of ki drops here, before the branch below, so at 9 ki the hit lands in full.
    if (Ki < kBlockCost) isBlock = false;
    ShowImpact(hit, attacker, point);

    if (isBlock) {
        if (Lesson::IsRunning()) return;
        Ki -= kBlockCost;
        // A draw of 0.8 turns a hit of 100 into 80, and the guard stays up.
        LoseHealth(blockedShare * hit.damage);
        if (Hp < 0) Die();
        return;
    }

    isMove = false;
    // A hero getting up still loses health below, but is not thrown into a new reaction.
    if (!isStandUp && IsMatchRunning()) hit.isHitFalling ? OnHitFalling() : OnHit();
    LoseHealth(hit.damage);
    Hp > 0 ? PlaySound(kHurtSound) : Die();
}

void CharController::OnMeleeContact(Vec2 point) {
    // A strike asks less of the guard than a skill hit: at 7 ki it is still blocked here, while
    // TakeDamage would drop the guard. This branch takes no health and gives the opponent no ki.
    if (isBlock && Ki >= kStrikeBlockCost) {
        Ki -= kStrikeBlockCost;
        return ShowBlockedStrike(point);
    }
    isBlock = isMove = false;

    FighterBase& foe = Foe();
    if (!Fight().isEndMatch) CountFoeHits(1);
    LoseHealth(foe.AttackValue());
    Fight().HideTxtHitDame(true);
    foe.Ki = std::min(foe.MaxKi, foe.Ki + kFoeKiPerStrike);
    ShowStrike(HitEffect::kMelee, point);
    PlayVoice(kStruckVoice);
    // LoseHealth does not set isDie, so a hero stopped here was dead before the strike and must
    // not fall and die again.
    if (isDie) return;

    if (Hp > 0) {
        OnHit();
        PlaySound(kHurtSound);
    } else {
        OnHitFalling();
        Die();
    }
    PlaySound(kStruckSound);
}

void CharController::OnFinisherContact(Vec2 point) {
    anim->SetTrigger("Damage");
    CountFoeHits(2);
    Fight().HideTxtHitDame(true);
    // Going through TakeDamage lets a raised guard lessen the finisher as it does a skill hit.
    TakeDamage(FinisherHit(), nullptr, point);
}

void CharController::OnGroundContact() {
    if (!Land()) return;
    if (Hp > 0) {
        timerHitFalling = 0;
        isFalling = false;
        isStandUp = true;
    } else {
        boxCollider2D->SetEnabled(true);
        isDie = true;
    }
}

void CharController::LoseHealth(float amount) {
    GameManager& fight = Fight();
    // Once the match is over, a hit changes neither health nor passives, though the callers still
    // show it.
    if (fight.isEndMatch) return;
    const int before = DataExtenstions::GetPercentHpCurrent(Hp, MaxHp);
    Hp -= amount;
    const int after = DataExtenstions::GetPercentHpCurrent(Hp, MaxHp);

    // Pays by whole percents of health lost: with percentRegenKiByHurryUp at 1 and a base of 2, a
    // drop from 80 to 60 adds 0.4, and the cap is 6.
    if (percentRegenKiByHurryUp > 0) {
        const float base = CharacterConfig::GetIncPowerKI(*characterData);
        const float gain =
            percentRegenKiByHurryUp * static_cast<float>(before - after) / 100 * base;
        incPowerKI = std::min(incPowerKI + gain, 3 * base);
    }
    // Fires once, on a hit that leaves health under 30: with percentAngry at 20, a Damage of 100
    // becomes 120. damageSaved must follow before OnCheckPercentDecHP, which rebuilds Damage from
    // it for Berseker.
    if (after < kAngryBelow && percentAngry > 0 && !isUsingPassAngry) {
        isUsingPassAngry = true;
        Damage += percentAngry / 100 * Damage;
        damageSaved = Damage;
    }
    if (after < kPerfectFrom && damageAddByPassPerfectForm > 0 && !isDescDameByPerfectForm) {
        isDescDameByPerfectForm = true;
        Damage -= damageAddByPassPerfectForm;
        damageSaved = Damage;
    }
    if (fight.idFirstAtk == -1) fight.idFirstAtk = 1;
    OnCheckPercentDecHP();
}

void CharController::OnCheckPercentDecHP() {
    const float lost = 1 - Ratio(Hp, MaxHp);
    if (lost <= 0) return;
    // Worked out from the saved base each time, so it does not pile up: a base of 100 with 40% of
    // health gone gives 140.
    if (isBerseker) Damage = damageSaved + lost * damageSaved;
    if (isUsingBreakThrough) Damage += OnGetIncreaseDamage(Damage);
    if (isLastChance) incPowerKI = incPowerKISaved + lost * incPowerKISaved;
}

void CharController::Die() {
    Hp = 0;
    anim->SetTrigger("Damage");
    isDie = true;
    isBlock = false;
    StartDrop(kGravity);

    GameManager& fight = Fight();
    if (fight.isEndMatch) return;
    // Set before the result is chosen, so while it holds another Die stops above and the result is
    // not given twice.
    fight.isEndMatch = true;
    PlaySound(kDeathSound);
    if (fight.isSaveMe || IsMode(GameMode::Pvp) || IsMode(GameMode::ApePlanet)) {
        fight.OnLose();
    } else {
        fight.OpenSaveMe();
    }
}

void CharController::OnHit() {
    // Hits during a reaction do not restart it; UpdateReactions clears isHit.
    if (isHit) return;
    anim->SetTrigger("Damage");
    OnCheckReset();
    isHit = true;
    Push(kHitPush);
}

void CharController::OnHitFalling() {
    if (IsDown()) return;
    anim->SetTrigger("Damage");
    OnCheckReset();
    // UpdateReactions counts this up through the fall, so a new fall must start from zero.
    timerHitFalling = 0;
    KnockDown(kGravity);
}

void CharController::OnCheckReset() {
    EndCloseUp();
    InterruptSkills();
    isSpecialMeleeAtk = false;
    // What the giant form left on the field goes too.
    if (const Ref<CharController>& giant = Fight().charOzaru; giant && giant != this) {
        Pool::Recycle(giant->objSkill);
    }
}

void CharController::OnActiveComboOfGod() {
    isActiveComboOfGod = true;
    timerComboOfGod = 0;
}
