#pragma once

#include <optional>
#include <string>
#include <vector>

#include "battle/fighter/caster.h"

class Driver;
class EnemyController;

NAMED_ENUM(Attack, Melee, Quick, Power1, Power2);

/// Whether the opponent's AI would take its next choice now.
bool CanChoose(const EnemyController& ai);
/// An opponent that is hit while it gets up finishes doing so with its next choice, and the
/// stopped AI makes none.
void HelpUp(EnemyController& ai);

/// One fighter's attacks, tried on a foe who stands still, in a fight that has begun. Whatever
/// goes wrong is reported as a failure.
class Trial {
public:
    /// Where the foe stands, seen from the fighter, and when the fighter is hit.
    struct Use {
        Vec2 gap{};
        std::optional<float> hitAfter{};
        /// Saves a strip of frames under this name.
        std::string strip{};
    };

    /// What one use did, as the roster's table records it.
    struct Figures {
        int hits = 0;
        /// In multiples of the caster's `Damage`.
        float damage = 0;
        int knockDowns = 0;
        float kiSpent = 0;
        int comboAdded = 0;
        /// From the press until the last skill object is gone; 0 if it puts none on the field.
        double objectSeconds = 0;
        Vec2 atPress{}, atEnd{};
        /// When its power's phase began; none for a use cut short before that.
        std::optional<Vec2> atRelease;
        double hiddenSeconds = 0, untouchableSeconds = 0;
    };

    Trial(Driver& playing, Caster side);

    /// Plays the attack until the field is calm again.
    Figures Play(Attack attack, const Use& use);
    BaseActiveSkill& SlotOf(Attack attack) const;

private:
    void Begin(Attack attack, Vec2 gap);
    /// What is not yet as it was before the attack; empty once all is.
    std::string Unsettled() const;
    std::string Leftover() const;
    /// Whether anything that can strike is still on the field.
    bool HasSkillObjects() const;

    Driver& driver;
    Caster caster;
    std::vector<Ref<GameObject>> scenery;
};
