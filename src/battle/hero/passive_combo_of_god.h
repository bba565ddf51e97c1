#pragma once

#include "engine/scene/component.h"

class CharController;

/// The `ComboOfGod` card's reward for a long combo: sparks around the hero, who hits harder for as
/// long as they last. Several may run at once.
class PassiveComboOfGod : public Component {
public:
    static void StartOn(CharController& hero);

private:
    void Update() override;

    float boost = 0;
    float timeRunning = 0;
};
