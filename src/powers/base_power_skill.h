#pragma once

#include <vector>

#include "powers/patterns/step.h"
#include "powers/who.h"

/// One power: how it is acted, and what happens when its charge and its release begin.
struct Arm {
    PowerPose pose = PowerPose::Beam;
    Steps charge{};
    Steps release{};
};

/// A strategy: the powers of a few families, as rows. It works for either side and in either slot,
/// and settles on the first row that suits its fighter when that is set up.
class BasePowerSkill {
public:
    virtual ~BasePowerSkill() = default;

    void Resolve(const FighterBase& fighter);
    PowerPose Pose() const { return arm.pose; }
    void OnChargeSkill(PowerSlot& slot) const { Run(arm.charge, slot); }
    void OnAction(PowerSlot& slot) const { Run(arm.release, slot); }

protected:
    struct Row {
        Who who;
        Arm arm;
    };
    struct Repertoire {
        /// What every release begins and ends with.
        Steps first{}, last{};
        std::vector<Row> rows;
    };

    /// Ask `owner` only for its side: its fighter may not be on the field yet.
    virtual Repertoire Arms(Caster owner) const = 0;

private:
    Arm arm;
};
