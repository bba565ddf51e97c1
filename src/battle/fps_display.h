#pragma once

#include "engine/scene/component.h"

/// For developers: `<text class="FPSDisplay" anchor="top"/>` shows the hero's damage and ki gain.
class FPSDisplay : public Component {
    void Update() override;
};
