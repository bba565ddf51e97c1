// How the hero answers its buttons: state first, ki last.
#include "battle/controls/button_skill_canvas.h"
#include "battle/enemy/enemy_controller.h"
#include "battle/fighter/fight.h"
#include "battle/hero/char_controller.h"
#include "battle/sound_control_in_game.h"
#include "core/random_by_weight.h"
#include "data/fighter_ids.h"
#include "powers/base_active_skill.h"
#include "skills/base_skill.h"
#include "skills/skill_spawner.h"

namespace {
constexpr int kTeleportSound = 4, kNotEnoughKiSound = 2;
constexpr float kTeleportDelay = 0.2f, kTeleportRecovery = 0.2f;
constexpr float kBehindFoe = 0.8f;
/// In percent, with every skill.
constexpr float kDestructionChance = 0.05f;
constexpr float kDestructionHeight = 30;
constexpr HitSpec kDestruction{.damage = 100,
                               .idEffHit = HitEffect::kDestruction,
                               .timeDesEffHit = 0.5f,
                               .isHitFalling = false};

InputButton& ButtonOf(BattleButton role) {
    return (*Fight().btnSkillCanvas)[role];
}
}  // namespace

void CharController::Block(bool start) {
    if (!start) {
        isBlock = false;
    } else if (!(isMove || isAttack || isHit || IsDown() || isChargeKI || isSkill1 ||
                 IsCasting())) {
        // The ki is needed to raise the guard, not to hold it: a guard already up at 7 ki stays up
        // when asked for again.
        isBlock = isBlock || Ki >= kBlockCost;
    }
}

void CharController::OnChargeKI(bool charging) {
    // Stopping is accepted in any state; only a start has to pass the checks below.
    if (!charging) return ShowKiCharge(false);
    if (isMove || isAttack || isBlock || IsCasting() || isHit || IsDown()) return;
    FightSound().PlaySoundPlayer(kChargeSound, false, true);
    Ki = std::min(MaxKi, Ki + incPowerKI);
    ShowKiCharge(true);
}

void CharController::OnMeleeAtk() {
    if (IsDown() || IsCasting() || isChargeKI) return;
    activeMeleeAtk->ActiveSkill();
    // Recorded in every fight, not only in the tutorial's two strike steps: the story's star
    // missions ask whether the melee was used and whether it finished the opponent, and with the
    // record kept to the tutorial "win without melee" would be earned with melee and "finish with
    // melee" could hardly ever be.
    RecordUse(SkillType::Melee, isUsedMelee);
    Lesson::CountStrike();
}

void CharController::OnSkillSpam() {
    // PayKi stands last because it takes the ki: a cast that CanCast refuses must cost nothing.
    if (!CanCast(*activeSkillSpam) || !PayKi(kiUsingSkill1, kiUsingSkill1)) return;
    RecordUse(SkillType::Skill1, isUsedSkill1);
    // The ki is already paid, so the step passes with the shot that leaves too little for another:
    // at a cost of 20, 35 ki fall to 15.
    if (Ki < kiUsingSkill1) Lesson::Pass(Lesson::kQuickShot);
    RollDestruction();
    ButtonOf(BattleButton::Skill1).StartCooldown();
    skill1Count = 1 - skill1Count;
    activeSkillSpam->ActiveSkill();
}

void CharController::OnSkillPower1() {
    if (!CanCastPower(*activeSkillPower1) || !PayKi(kiUsingPower1, kiUsingPower1)) return;
    RecordUse(SkillType::SkillPower1, isUsedSkillPower1);
    ButtonOf(BattleButton::Power1).StartCooldown();
    StartPower(0);
}

void CharController::OnSkillPower2(bool isAuto) {
    const float required = isAuto || Lesson::IsAt(Lesson::kPower2) ? 0 : kiUsingPower2;
    if (!CanCastPower(*activeSkillPower2) || !PayKi(kiUsingPower2, required)) return;
    RecordUse(SkillType::SkillPower2, isUsedSkillPower2);
    if (!isAuto) ButtonOf(BattleButton::Power2).StartCooldown();
    StartPower(1);
}

void CharController::StartPower(int power) {
    RollDestruction();
    // Chosen before RunningPower() is asked, which takes no argument: 0 for the first power, 1 for
    // the second.
    powerSkillCount = power;
    RunningPower().ActiveSkill();
    // At once, so that a second button in the same step is refused.
    MirrorSlots();
}

void CharController::OnTeleport() {
    InputButton& button = ButtonOf(BattleButton::Teleport);
    if (isSpecialMeleeAtk || button.IsCoolingDown() || IsDown() || isTeleport || IsCasting())
        return;
    if (!PayKi(KiUsingTele, KiUsingTele)) return;
    RecordUse(SkillType::Tele, isUsedSkillTele);
    RollDestruction();
    button.StartCooldown();
    PlaySound(kTeleportSound);
    // Set before the sequence starts, so a second press during its first delay is refused.
    isTeleport = true;
    StartSequence(IETeleport(kTeleportDelay));
}

// isTeleport covers both waits, 0.4 seconds in all, while isTeleportShown covers the second alone.
// The jump behind the opponent comes between them.
Sequence CharController::IETeleport(float delay) {
    co_await Seconds{delay};
    isTeleportShown = true;
    TeleportBehindFoe(kBehindFoe);
    co_await Seconds{kTeleportRecovery};
    isTeleport = false;
    if (Lesson::Pass(Lesson::kTeleport)) Ki = MaxKi;
    isTeleportShown = false;
}

bool CharController::CanCast(const BaseActiveSkill& slot) const {
    // Moving, attacking and being hit are not tested here, unlike in OnChargeKI, so they do not
    // hold back a cast by themselves.
    return !(IsDown() || isSpecialMeleeAtk || IsCasting() || isChargeKI || slot.IsCooldown);
}

bool CharController::CanCastPower(const BaseActiveSkill& slot) const {
    // This giant's powers would outlast it.
    const bool isFading =
        character == Characters::Ozaru && !isEndUsingBreak && timerDuringBreak < 1;
    return CanCast(slot) && !isFading;
}

bool CharController::PayKi(float cost, float required) {
    // The check uses `required` and the payment `cost`, so OnSkillPower2 can waive the check and
    // still be charged in full.
    if (Ki < required) {
        FightSound().PlaySoundUI(kNotEnoughKiSound);
        Fight().PlayNotEnoughKI();
        return false;
    }
    Ki -= cost;
    return true;
}

void CharController::RecordUse(SkillType type, bool& isUsed) {
    isUsed = true;
    // Frozen once the match is over, so a skill used afterwards cannot pass for the one that
    // finished it.
    if (!Fight().isEndMatch) skillTypeUsing = type;
}

void CharController::RollDestruction() {
    // Weights of 0.05 and 99.95 make this one cast in 2000 on average.
    if (RandomByWeight::RandomTwoElement(kDestructionChance, 100 - kDestructionChance) == 0) {
        OnSkillDestruction();
    }
}

void CharController::OnSkillDestruction() {
    if (isDestruction) return;
    Fight().enemyController->isFeeze = false;
    // The strike starts above the hero, not above the opponent.
    const Vec2 sky = Position() + Vec2{0, kDestructionHeight};
    SkillExtenstions::InitSkill(SkillSpawner::Spawn(side, "destruction", sky), side, kDestruction);
}
