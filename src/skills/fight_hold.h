#pragma once

#include <vector>

#include "engine/base/ref.h"

class Component;
class FighterBase;

/// Takes parts of the fight away for as long as it lives. Keep it in a sequence or a component:
/// however that ends, everything is given back. Holds may overlap, and each thing comes back when
/// the last hold on it ends.
class FightHold {
public:
    FightHold() = default;
    FightHold(const FightHold&) = delete;
    FightHold& operator=(const FightHold&) = delete;
    ~FightHold() { Release(); }

    /// The controls take no touches, and the stick is hidden.
    void LockControls();
    /// The eight buttons are neither seen nor touched.
    void HideButtons();
    /// The opponent's AI makes no new choice.
    void FreezeOpponent();
    void Hide(FighterBase& fighter);
    /// Nothing can touch the fighter.
    void MakeUntouchable(FighterBase& fighter);

    void Release();

private:
    /// Sets one thing to held or free.
    using Switch = void (*)(Component& subject, bool held);
    struct Claim {
        Ref<Component> subject;
        Switch flip;
        const FightHold* holder;
    };

    void Take(Component* subject, Switch flip);
    static std::vector<Claim>& Claims();
};
