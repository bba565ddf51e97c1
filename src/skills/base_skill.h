#pragma once

#include "battle/fighter/caster.h"
#include "engine/scene/component.h"
#include "engine/time/tween.h"

class AudioSource;
class Collider;

/// Whatever a skill puts on the field to deal damage. Its spawner places it, calls `Init` for
/// either side and fires it with `Action`; from then on it acts by itself, and every new contact
/// with the owner's foe is a hit. Until `Init` it belongs to nobody and hits nobody.
class BaseSkill : public Component {
public:
    /// `spec.damage` is the damage of one hit, as from `Caster::Damage`.
    void Init(Caster owner, const HitSpec& spec);
    /// Fires the object.
    void Action();

    /// Switches the object's hit box: `hitBox` if the template names one, else its own collider.
    void Arm(bool armed) const;
    /// The hit rule, for the object's own contacts and those of its `ChildCollision`s.
    void PullCollision2d(const Collision& contact);

    /// Linear tweens.
    Tween DOScaleObject(float scale, float seconds, float delay = 0) const;
    Tween DORotateObject(float degrees, float seconds) const;
    Tween MoveToDir(Vec2 point, float seconds, float delay = 0) const;

    Caster caster;
    HitSpec hit;

protected:
    void Bind(Binder& layout) override;
    void OnCollisionEnter(const Collision& contact) override { PullCollision2d(contact); }

    virtual void OnInit() {}
    virtual void OnAction() {}

    Vec2 Position() const { return Object().Position(); }
    /// Turns the object's +x axis along `direction`.
    void PointAlong(Vec2 direction) const;
    void PointAtFoe() const { PointAlong(caster.FoePosition() - Position()); }
    /// Turns the object's +x axis at `target`, to an angle within -270..90: 0 to the right, 90
    /// above, -90 below, -180 to the left.
    void TurnToward(Vec2 target) const;
    /// +1 if the foe stands to the right of the owner, else -1.
    float SideOfFoe() const;
    /// The way of a thrown ball. It is taken from one unit to the left, so that a ball which sits
    /// on its target still has one.
    Vec2 ThrowDirection() const;
    /// An object that starts outside has not left the field while it is heading in; with no
    /// direction it has left it once it is outside.
    bool HasLeftField(Vec2 direction = {}) const;
    /// For the kinds that sound as they are fired: their `audioSource`, which a template may leave
    /// out.
    void BindSound(Binder& layout);
    void PlaySound() const;
    /// Whether it has an owner, and so a foe.
    bool IsInitialised() const { return isInitialised; }
    /// For the parts that a template may leave out.
    static void Show(const Ref<GameObject>& part, bool shown);

    Ref<Collider> hitBox;

private:
    void CountCombo() const;

    bool isInitialised = false;
    Ref<AudioSource> audioSource;
};

/// On a collider below a skill object: passes its contacts on to that object's hit rule.
class ChildCollision : public Component {
public:
    /// Switches its collider on again, so that it can strike once more.
    void TakeDame() const;

protected:
    void OnCollisionEnter(const Collision& contact) override;
};

/// The same calls for a spawned object of any class. Its `BaseSkill` may be on a child.
namespace SkillExtenstions {
/// Throws if there is none.
BaseSkill& SkillOf(const GameObject& object);
/// `spec.damage` is a multiple of the owner's attack value here.
GameObject& InitSkill(GameObject& object, Caster owner, HitSpec spec);
GameObject& ActionSkill(GameObject& object);
}  // namespace SkillExtenstions
