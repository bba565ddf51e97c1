#pragma once

#include <array>
#include <vector>

#include "battle/fighter/fighter_types.h"
#include "battle/fighter/health.h"
#include "engine/base/ref.h"
#include "engine/scene/component.h"
#include "engine/time/tween.h"

class Animator;
class BaseActiveSkill;
class BoxCollider;
class FighterBody;
class Rigidbody2D;
class Skeleton;
enum class CharacterID : int;
enum class Characters : int;

/// All that the hero and the opponent have in common: numbers, state flags, anchors, effects, hit
/// boxes and the four skill slots. The flags are the truth; the animator is told of them at the end
/// of the fighter's step, so nothing else needs to write its parameters.
class FighterBase : public Component, public IHealth {
public:
    explicit FighterBase(TargetType ownSide) : side(ownSide) {}

    TargetType GetTarget() const final { return side; }
    bool IsHero() const { return side == TargetType::Player; }
    /// The other side's fighter of this moment. Never keep it: giants and tower floors replace it.
    FighterBase& Foe() const;

    Vec2 Position() const;
    void SetPosition(Vec2 position);
    /// +1 while it faces right, -1 while it faces left.
    float Facing() const { return isFacingLeft ? -1.f : 1.f; }
    /// Turns to the foe. Every step does so; call it when placing a fighter and acting at once.
    void ScaleCheck();
    /// Tilts the fighter so that it points at the foe, or levels it again.
    void AimAtFoe(bool aim);

    /// What hits are worked out from: `Damage` and the boosts that are running.
    float AttackValue() const { return Damage + damageBoost; }
    /// Falling, lying or getting up.
    bool IsDown() const { return isFalling || isStandUp; }
    bool IsCasting() const { return isChargeSkill || isPowerSkill; }
    /// A quick shot is being fired, whatever `isSkill1` says.
    bool IsShooting() const;
    /// The slot that `powerSkillCount` names.
    BaseActiveSkill& RunningPower() const;

    GameObject& Anchor(AnchorRole role) const;
    GameObject& Effect(FighterEffect effect) const;
    void ShowEffect(FighterEffect effect, bool shown);
    void ActiveCollider(MeleeBox box, bool shown);
    void CloseAllCollider();

    /// Plays a clip of this side's sound or voice table.
    void PlaySound(int clip) const;
    void PlayVoice(int clip) const;

    /// Starts or stops the pose and the flames of a ki charge, without adding any ki.
    void ShowKiCharge(bool shown);
    /// Switches the look of the fighter's special form.
    void OnActiveAura(bool active);
    /// Hands the flags to the animator.
    void UpdateAnimator();

    /// The plain hit reaction and the knock-down.
    virtual void OnHit() = 0;
    virtual void OnHitFalling() = 0;
    /// A slot has finished: the opponent's AI takes over again. The hero has nothing to do.
    virtual void FinishAction() {}

    const TargetType side;
    /// The form, and the family whose skills it uses.
    CharacterID charID{};
    Characters character{};

    float Hp = 0, MaxHp = 0;
    float Ki = 0, MaxKi = 0;
    /// The attack value before timed boosts, which `damageBoost` adds up.
    float Damage = 0;
    float damageBoost = 0;
    float MoveSpeed = 0;
    /// Ki gained by one step of charging.
    float incPowerKI = 0;
    float KiUsingTele = 25, kiUsingSkill1 = 15, kiUsingPower1 = 100, kiUsingPower2 = 150;

    bool isOnGround = true;
    bool isMove = false;
    bool isBlock = false;
    bool isChargeKI = false;
    bool isTeleport = false;
    /// The hero takes its teleport pose only once it vanishes, a moment after the request.
    bool isTeleportShown = false;
    bool isHit = false;
    bool isFalling = false;
    bool isStandUp = false;
    bool isDie = false;
    /// Mirrors of the slots: melee and the two phases of the running power. `isSkill1` is the
    /// opponent's own: from its first quick shot until it fires no more. The hero's stays false,
    /// so that it may raise its guard while a quick shot is still flying.
    bool isAttack = false, isSkill1 = false, isChargeSkill = false, isPowerSkill = false;
    /// The third strike of a combo is being played.
    bool isSpecialMeleeAtk = false;
    /// The special form is being switched into, and runs.
    bool isTransformSpecial = false, isUsingBreakThrough = false;
    /// Presses of the running combo.
    int timePressed = 0;
    /// Which power ran last: 0 or 1.
    int powerSkillCount = 0;
    /// Alternates between the two quick-shot poses.
    int skill1Count = 0;
    /// How each power is acted; a slot may choose what suits its skill.
    std::array<PowerPose, 2> powerPoses{PowerPose::Beam, PowerPose::Throw};

    /// What a running power has put on the field; a hit on this fighter destroys both.
    Ref<GameObject> objSkill, objSkill_Bonus;

    Ref<BaseActiveSkill> activeMeleeAtk, activeSkillSpam, activeSkillPower1, activeSkillPower2;

    Ref<Animator> anim;
    Ref<Skeleton> skeletonRig;
    Ref<Rigidbody2D> rigidbody2D;
    Ref<BoxCollider> boxCollider2D;
    Ref<FighterBody> body;

    /// The anchors; `Anchor` gives them by role.
    Ref<GameObject> posSkill1, posSkillPower1, posSkillPower2, posSkillMore, posCharHelper;
    Ref<GameObject> objCenterPoint, posHandL, posHandR, posCharge;
    std::vector<Ref<GameObject>> lstObjPortal;
    /// The effects; `Effect` gives them by role.
    Ref<GameObject> effHandL, effHandR, effChargeKI, effChargeSkill, effChargeSkill_White;
    Ref<GameObject> effShield, effAura;
    /// On the anchors of the same names, for the forms that show something there.
    Ref<GameObject> effSkillMore, effCharHelper;
    /// The arrow over the hero's head, which the intro hides.
    Ref<GameObject> marker;
    std::vector<Ref<GameObject>> collPunchs, collKicks;
    Ref<GameObject> collMeleeSpecial;

protected:
    void Bind(Binder& layout) override;

    /// Fills the slots from the active-skill table.
    void InitActiveSkill(bool hasBladeShot = false);
    /// Back to standing still, with no skill running and no effect shown.
    void ResetState();
    /// Appears where a fighter of the same side stands, with its health and ki, and hides that one.
    void TakePlaceOf(FighterBase& other);
    void MirrorSlots();
    /// Cancels the running power and removes what it has put on the field.
    void InterruptSkills();
    /// Ends a power's close-up and its dark backdrop.
    static void EndCloseUp();
    /// The direction of the walk or flight that is shown; `None` stands still.
    void ShowMove(MoveType direction);
    void SetPoseVariants(int charge, int punch);
    void TeleportBehindFoe(float distance);

    /// The short slide of a plain hit; `isWithinReach` keeps it from ending beyond the widest gap.
    void Push(float distance, bool isWithinReach = true);
    /// The long flight of a knock-down, in slow motion.
    void KnockDown(float gravity);
    /// Lets the fighter drop if it is in the air.
    void StartDrop(float gravity);
    /// The ground was touched; tells whether that ended a drop.
    bool Land();
    bool IsDropping() const;

    /// What the foe's finisher does to this fighter.
    HitSpec FinisherHit() const;
    /// The sparks and the shake of a skill hit; also returns the attacking object if it asks so.
    void ShowImpact(const HitSpec& hit, GameObject* attacker, Vec2 point);
    /// The sparks of a punch or kick that landed, or was blocked.
    void ShowStrike(int effect, Vec2 point);
    void ShowBlockedStrike(Vec2 point, bool shakes = false);

    void OnCollisionEnter(const Collision& contact) override;
    void OnCollisionExit(const Collision& contact) override;
    virtual void OnGroundContact() = 0;
    /// One of the foe's punch or kick boxes, or its finisher, has touched this fighter.
    virtual void OnMeleeContact(Vec2 point) = 0;
    virtual void OnFinisherContact(Vec2 point) = 0;

    bool isFacingLeft = false;

private:
    Tween SlideAway(float distance, float seconds, bool isWithinReach);
    void StopDrop();
    void ShowSpark(int effect, Vec2 point);
    /// What the eye sees of a hit that got through.
    void Flinch(bool isHeavy);

    MoveType shownMove = MoveType::None;
    int idCharge = 0, idPunch = 0;
    std::int64_t lastSparkStep = -1;
    Tween push, flight;
    /// The groups of anchors and hit boxes, which turn round with the fighter.
    std::vector<Ref<GameObject>> mirrored;
    /// Where `anim` keeps the parameters that every step sets, in the order it sets them; looked
    /// up by name again for another animator.
    Ref<Animator> drivenOf;
    std::array<float*, 20> driven{};
};
