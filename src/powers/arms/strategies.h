// The strategies. Each is only its rows; the slots say which families have which.
#pragma once

#include "powers/base_power_skill.h"

/// The beam of most families.
class Power1Goku : public BasePowerSkill {
    Repertoire Arms(Caster owner) const override;
};

/// The plain beam, whatever the family: the fused form's own, or the first one.
class Power1Kame : public BasePowerSkill {
    Repertoire Arms(Caster owner) const override;
};

/// A ball that swells before the face.
class Power1Jiren : public BasePowerSkill {
    Repertoire Arms(Caster owner) const override;
};

/// A light that points at the foe.
class Power1Kefla : public BasePowerSkill {
    Repertoire Arms(Caster owner) const override;
};

/// A disc thrown through the foe.
class Power1Krillin : public BasePowerSkill {
    Repertoire Arms(Caster owner) const override;
};

/// A ball on the hand or over the foe, or a dive.
class Power1KidBuu : public BasePowerSkill {
    Repertoire Arms(Caster owner) const override;
};

/// A dash through the foe.
class Power1Hit : public BasePowerSkill {
    Repertoire Arms(Caster owner) const override;
};

/// Blows that reach across the field.
class Power1Luffy : public BasePowerSkill {
    Repertoire Arms(Caster owner) const override;
};

/// Cuts, dives and rushes, form by form.
class Power1SwordGroup : public BasePowerSkill {
    Repertoire Arms(Caster owner) const override;
};

/// Armed dashes, copies, creatures and the stare.
class Power1Naruto : public BasePowerSkill {
    Repertoire Arms(Caster owner) const override;
};

/// Shots out of portals.
class Power1Kaguya : public BasePowerSkill {
    Repertoire Arms(Caster owner) const override;
};

/// A rain of weapons.
class Power1Yhwach : public BasePowerSkill {
    Repertoire Arms(Caster owner) const override;
};

/// The first powers that only one or two families have.
class Power1Objects : public BasePowerSkill {
    Repertoire Arms(Caster owner) const override;
};

/// A great ball.
class Power2Goku : public BasePowerSkill {
    Repertoire Arms(Caster owner) const override;
};

/// The plain great ball, whatever the family: the fused forms' own, or the first one.
class Power2SpiritBomb : public BasePowerSkill {
    Repertoire Arms(Caster owner) const override;
};

/// A giant blade.
class Power2Trunks : public BasePowerSkill {
    Repertoire Arms(Caster owner) const override;
};

/// A beam, with an elder's help for the youngest form; or a blade.
class Power2Gohan : public BasePowerSkill {
    Repertoire Arms(Caster owner) const override;
};

/// Two beams.
class Power2Kefla : public BasePowerSkill {
    Repertoire Arms(Caster owner) const override;
};

/// Three beams.
class Power2Aizen : public BasePowerSkill {
    Repertoire Arms(Caster owner) const override;
};

/// A pin from the sky, or a line.
class Power2Spiderman : public BasePowerSkill {
    Repertoire Arms(Caster owner) const override;
};

/// Three doubles that shoot, or a stream of pulses.
class Power2Ironman : public BasePowerSkill {
    Repertoire Arms(Caster owner) const override;
};

/// An eruption under the foe.
class Power2KidBuu : public BasePowerSkill {
    Repertoire Arms(Caster owner) const override;
};

/// The powers that take over the whole fight.
class Power2Thanos : public BasePowerSkill {
    Repertoire Arms(Caster owner) const override;
};

/// A blow from close by, or a flock.
class Power2Luffy : public BasePowerSkill {
    Repertoire Arms(Caster owner) const override;
};

/// A dash, thrown weapons or an eruption, form by form.
class Power2Naruto : public BasePowerSkill {
    Repertoire Arms(Caster owner) const override;
};

/// A spray, a beam, two breakers or a rush of copies.
class Power2Ichigo : public BasePowerSkill {
    Repertoire Arms(Caster owner) const override;
};

/// One object that is charged and then let go.
class Power2Objects : public BasePowerSkill {
    Repertoire Arms(Caster owner) const override;
};

/// Rains, swarms and the boulder.
class Power2Sequences : public BasePowerSkill {
    Repertoire Arms(Caster owner) const override;
};
