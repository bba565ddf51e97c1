#pragma once

#include "data/enums.h"
#include "engine/base/color.h"
#include "engine/scene/component.h"

/// Recolours the particles at and below its object by a ki colour.
class EffHeroInGame : public Component {
public:
    void SetColorEffect(TypeColorKI color);
    /// Black ki shows violet here, and a shield of any other colour is half clear.
    void SetColorEffect(TypeColorKI color, bool isShield);

private:
    void Paint(Color color) const;
};
