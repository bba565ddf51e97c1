// A fighter's parts, its facing, its slots, and what it tells the animator.
#include "battle/fighter/fighter_base.h"

#include "battle/fighter/caster.h"
#include "battle/fighter/fight.h"
#include "battle/fighter/fighter_body.h"
#include "battle/sound_control_in_game.h"
#include "battle/special_skill_manager.h"
#include "engine/anim/animator.h"
#include "engine/anim/skeleton.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/binder.h"
#include "powers/base_active_skill.h"

namespace {
using Part = Ref<GameObject> FighterBase::*;
// Ties a layout name to the member that holds the part, so binding and lookup share one table.
// Binding goes by name but Anchor and Effect go by index, so a row out of enum order would bind
// well and still hand out the wrong part.
struct NamedPart {
    std::string_view id;
    Part part;
};

/// In the order of `AnchorRole`, up to the portal.
constexpr NamedPart kAnchors[] = {
    {"posHandL", &FighterBase::posHandL},
    {"posHandR", &FighterBase::posHandR},
    {"posSkill1", &FighterBase::posSkill1},
    {"posSkillPower1", &FighterBase::posSkillPower1},
    {"posSkillPower2", &FighterBase::posSkillPower2},
    {"posSkillMore", &FighterBase::posSkillMore},
    {"posCharHelper", &FighterBase::posCharHelper},
    {"objCenterPoint", &FighterBase::objCenterPoint},
    {"posCharge", &FighterBase::posCharge},
};

/// In the order of `FighterEffect`.
constexpr NamedPart kEffects[] = {
    {"effHandL", &FighterBase::effHandL},
    {"effHandR", &FighterBase::effHandR},
    {"effChargeKI", &FighterBase::effChargeKI},
    {"effChargeSkill", &FighterBase::effChargeSkill},
    {"effChargeSkill_White", &FighterBase::effChargeSkill_White},
    {"effShield", &FighterBase::effShield},
    {"effAura", &FighterBase::effAura},
    {"effSkillMore", &FighterBase::effSkillMore},
    {"effCharHelper", &FighterBase::effCharHelper},
};
}  // namespace

void FighterBase::Bind(Binder& layout) {
    for (const auto& [name, part] : kAnchors) layout.Field(name, this->*part);
    for (const auto& [name, part] : kEffects) layout.Field(name, this->*part);
    layout.Field("lstObjPortal", lstObjPortal);
    layout.Field("marker", marker);
    layout.Field("collPunchs", collPunchs);
    layout.Field("collKicks", collKicks);
    layout.Field("collMeleeSpecial", collMeleeSpecial);
    layout.Field("skeletonRig", skeletonRig);
    layout.Field("body", body);
    layout.Field("mirrored", mirrored);
    layout.Field("anim", anim);
    rigidbody2D = GetComponent<Rigidbody2D>();
    boxCollider2D = GetComponent<BoxCollider>();
}

// Asks anew through Caster each time, so it throws while no fight is running.
FighterBase& FighterBase::Foe() const {
    return Caster(side).Foe();
}

Vec2 FighterBase::Position() const {
    return Object().Position();
}

void FighterBase::SetPosition(Vec2 position) {
    Object().SetPosition(position);
}

void FighterBase::ScaleCheck() {
    const float ahead = Foe().Position().x - Position().x;
    // The two sides treat a tie differently: at the same x the hero faces right and the opponent
    // left, so they still face each other.
    isFacingLeft = IsHero() ? ahead < 0 : ahead <= 0;
    skeletonRig->flipX = isFacingLeft;
    // The width is worked out from the height, not from its own old value, so calling this
    // repeatedly does not flip the group back and forth. A height of 1 gives -1 when facing left.
    for (const auto& group : mirrored) group->localScale.x = group->localScale.y * Facing();
}

void FighterBase::AimAtFoe(bool aim) {
    float tilt = 0;
    if (aim) {
        // Facing must be up to date before it serves as the sign below. With the foe 4 to the left
        // and 4 up, the fighter faces left, (-4, 4) becomes (4, -4), and the tilt is -45 degrees.
        ScaleCheck();
        // The root is never mirrored, so a fighter that faces left points along its -x.
        tilt = AngleOf((Foe().Position() - Position()) * Facing());
        if (std::abs(tilt) > 90) tilt = 0;
    }
    Object().localRotation = tilt;
}

// Any value other than 0 means the second power, so set powerSkillCount before asking for the
// slot.
BaseActiveSkill& FighterBase::RunningPower() const {
    return powerSkillCount == 0 ? *activeSkillPower1 : *activeSkillPower2;
}

GameObject& FighterBase::Anchor(AnchorRole role) const {
    // The portal has no row in kAnchors, so it must be answered before the lookup by index.
    if (role == AnchorRole::Portal) return *lstObjPortal.front();
    // The charge point is placed on request, so the position is fresh for each caller; a fighter
    // without a body keeps the anchor where it is.
    if (role == AnchorRole::Charge && body) body->PlaceCharge();
    return *(this->*kAnchors[ToIndex(role)].part);
}

GameObject& FighterBase::Effect(FighterEffect effect) const {
    return *(this->*kEffects[ToIndex(effect)].part);
}

void FighterBase::ShowEffect(FighterEffect effect, bool shown) {
    Effect(effect).SetActive(shown);
}

void FighterBase::ActiveCollider(MeleeBox box, bool shown) {
    if (box == MeleeBox::Special) return collMeleeSpecial->SetActive(shown);
    for (const auto& one : box == MeleeBox::Punch ? collPunchs : collKicks) one->SetActive(shown);
}

void FighterBase::CloseAllCollider() {
    for (const MeleeBox box : {MeleeBox::Punch, MeleeBox::Kick, MeleeBox::Special}) {
        ActiveCollider(box, false);
    }
}

void FighterBase::PlaySound(int clip) const {
    if (clip < 0) return;
    SoundControlInGame& sound = FightSound();
    IsHero() ? sound.PlaySoundPlayer(clip) : sound.PlaySoundEnemy(clip);
}

void FighterBase::PlayVoice(int clip) const {
    if (clip < 0) return;
    SoundControlInGame& sound = FightSound();
    IsHero() ? sound.PlayVoicePlayer(clip) : sound.PlayVoiceEnemy(clip);
}

// The flames change at once, the pose only when UpdateAnimator next passes isChargeKI on.
void FighterBase::ShowKiCharge(bool shown) {
    isChargeKI = shown;
    effChargeKI->SetActive(shown);
}

void FighterBase::OnActiveAura(bool active) {
    SpecialSkillManager::OnUsing(*this, active);
}

// Only the quick shot depends on the argument; the other three slots get the same entries for
// every fighter.
void FighterBase::InitActiveSkill(bool hasBladeShot) {
    using enum TypeActiveSkill;
    activeMeleeAtk->Init(*this, MeleeAtkGoku);
    activeSkillSpam->Init(*this, hasBladeShot ? Blade_Sword : Skill1_SpamGoku);
    activeSkillPower1->Init(*this, Skill_Kame);
    activeSkillPower2->Init(*this, Skill_SpiritBomb);
}

// The slots are cancelled first because MirrorSlots later copies their flags; copied earlier, a
// skill that was still running would leave its pose behind. Both tweens are stopped too, so no old
// slide or flight goes on moving the fighter.
void FighterBase::ResetState() {
    for (const auto& slot :
         {activeMeleeAtk, activeSkillSpam, activeSkillPower1, activeSkillPower2}) {
        slot->Cancel();
    }
    for (const auto& effect : kEffects) (this->*effect.part)->SetActive(false);
    isMove = isBlock = isChargeKI = isTeleport = isHit = isFalling = isStandUp = isDie = false;
    isSkill1 = false;
    isSpecialMeleeAtk = isTransformSpecial = false;
    timePressed = 0;
    shownMove = MoveType::None;
    MirrorSlots();
    CloseAllCollider();
    Object().localRotation = 0;
    push.Kill();
    flight.Kill();
    StopDrop();
}

// Only the power named by powerSkillCount is mirrored, so a change of that number shows in the
// flags after the next call.
void FighterBase::MirrorSlots() {
    isAttack = activeMeleeAtk->isSkilling;
    isChargeSkill = RunningPower().isCharging;
    isPowerSkill = RunningPower().isSkilling;
}

bool FighterBase::IsShooting() const {
    return activeSkillSpam->isSkilling;
}

void FighterBase::ShowMove(MoveType direction) {
    shownMove = direction;
}

void FighterBase::SetPoseVariants(int charge, int punch) {
    idCharge = charge;
    idPunch = punch;
}

// Parameter places are looked up by name once per animator and then written by position. Each step
// must therefore make the same set calls in the same order: a call that is skipped or made
// conditional would shift all later values into the wrong parameters. To add a parameter, enlarge
// driven as well.
void FighterBase::UpdateAnimator() {
    // The shield follows isBlock at each call, so showing or hiding it by other means lasts only
    // until the next one.
    effShield->SetActive(isBlock);

    Animator& graph = *anim;
    // A replaced animator fails this comparison, so its places are looked up afresh and the old
    // one's are not written.
    const bool isFound = drivenOf.Get() == &graph;
    // Until every place is found again, none of them is taken for any animator's.
    if (!isFound) drivenOf = nullptr;
    // Counts the set calls and serves as the index into driven; at() throws if there are more
    // calls than the 20 places.
    std::size_t next = 0;
    const auto set = [&](std::string_view name, float value) {
        float*& place = driven.at(next++);
        if (!isFound) place = &graph.ParameterPlace(name);
        *place = value;
    };
    const auto setBool = [&](std::string_view name, bool value) { set(name, value ? 1 : 0); };
    setBool("isDie", isDie);
    // However soon the rules let it stand, a fighter is shown falling until it has come to rest.
    const bool isFlying = IsDown() && (IsDropping() || flight.IsPlaying());
    // While the fighter is down and still dropping or flying, this stays true even if isStandUp is
    // already set. Once at rest, isStandUp ends it.
    setBool("isHitFalling", isFlying || (isFalling && !isStandUp));
    setBool("isHit", isHit);
    setBool("isChargeSkill", isChargeSkill);
    setBool("isSkillPower", isPowerSkill);
    set("powerSkillCount", static_cast<float>(powerSkillCount));
    setBool("Attack1", isAttack);
    set("attackCount", static_cast<float>(timePressed));
    // Read from the slot and not from the isSkill1 flag, so the hero's quick shot is shown too.
    setBool("isSkill1", IsShooting());
    set("skill1Count", static_cast<float>(skill1Count));
    setBool("isTeleport", IsHero() ? isTeleportShown : isTeleport);
    setBool("isBlock", isBlock);
    setBool("isChargeKI", isChargeKI);
    set("Movement", shownMove == MoveType::None ? 0 : 1);
    // Standing still, the fighter faces forward.
    set("isMoveForward", shownMove == MoveType::None ? 1 : static_cast<float>(ToIndex(shownMove)));
    set("isOnGround", isOnGround ? 1 : 0);
    set("idCharge", static_cast<float>(idCharge));
    set("IdPunchAtk", static_cast<float>(idPunch));
    set("powerPose", static_cast<float>(ToIndex(powerPoses.at(powerSkillCount))));
    // Victory is read from the foe's flag, so this method needs both fighters to be present.
    setBool("isVictory", Foe().isDie);
    // The animator is remembered only when all 20 places were found in this pass. With fewer calls
    // than places, the names would be looked up again at every step.
    if (!isFound && next == driven.size()) drivenOf = &graph;
}
