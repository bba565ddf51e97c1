#pragma once

#include "battle/fighter/fighter_base.h"

class CameraController;
class EnemyController;

/// One side of the fight, as a skill sees it, so that a skill is written once for both. It holds
/// nothing but the side and asks the fight for the fighters at every use: copy it freely, keep it
/// across waits, and it still names the right pair after a giant swap or a new tower floor.
class Caster {
public:
    constexpr Caster(TargetType ownSide = TargetType::Player) : side(ownSide) {}

    TargetType Side() const { return side; }
    bool IsHero() const { return side == TargetType::Player; }
    /// This side's half of a value that differs between the sides.
    template <class T>
    T Pick(const BySide<T>& value) const {
        return value[side];
    }
    /// The other side's view.
    Caster Other() const { return Opposite(side); }

    /// Whether both fighters are there. They are not while the scene is being built or unloaded,
    /// and everything below then throws.
    bool Exists() const;
    FighterBase& Self() const;
    FighterBase& Foe() const { return Other().Self(); }
    /// The fighter's AI, or null for the hero.
    EnemyController* Ai() const;

    CharacterID Form() const { return Self().charID; }
    Characters Family() const { return Self().character; }
    bool IsDark() const;

    /// A multiple of the attack value.
    float Damage(float multiple = 1) const { return Self().AttackValue() * multiple; }

    Vec2 Position() const { return Self().Position(); }
    Vec2 FoePosition() const { return Foe().Position(); }
    /// +1 while the fighter faces right, -1 while it faces left.
    float Facing() const { return Self().Facing(); }
    /// Tilts the fighter towards its foe, or levels it.
    void Aim(bool aim = true) const { Self().AimAtFoe(aim); }

    GameObject& Anchor(AnchorRole role) const { return Self().Anchor(role); }
    /// An anchor's place in the world.
    Vec2 At(AnchorRole role) const;
    void Show(FighterEffect effect, bool shown = true) const { Self().ShowEffect(effect, shown); }
    void ShowHands(bool shown = true) const;

    /// Clips of this side's tables; a negative index plays nothing.
    void PlaySound(BySide<int> clip) const { Self().PlaySound(clip[side]); }
    void PlayVoice(BySide<int> clip) const { Self().PlayVoice(clip[side]); }

    /// Makes the camera follow this fighter alone, close up.
    void FocusCamera() const;
    static CameraController& Camera();

private:
    TargetType side;
};
