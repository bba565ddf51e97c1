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

    Trial(Driver& playing, Caster side);

    /// Plays the attack until the field is calm again; gives the damage that it dealt.
    float Play(Attack attack, const Use& use);
    BaseActiveSkill& SlotOf(Attack attack) const;

private:
    void Begin(Attack attack, Vec2 gap);
    /// What is not yet as it was before the attack; empty once all is.
    std::string Unsettled() const;
    std::string Leftover() const;

    Driver& driver;
    Caster caster;
    std::vector<Ref<GameObject>> scenery;
};
