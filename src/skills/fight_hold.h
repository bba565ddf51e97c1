#pragma once

#include <vector>

#include "battle/fighter/caster.h"
#include "engine/base/ref.h"

class Component;
class FighterBase;

/// Takes parts of the fight away for as long as it lives, and at most for as long as the use that
/// took it. Keep it in a sequence or a component: however that ends, everything is given back.
/// Holds may overlap, and each thing comes back when the last hold on it ends.
///
/// A hold belongs to the object that runs it and to its caster. It ends early, and takes nothing
/// more, once that object is destroyed, hidden or disabled, once the caster is gone or replaced,
/// or once the match is over; the fight looks for such holds at every step.
class FightHold {
public:
    FightHold(Component& owner, Caster caster);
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
    /// Only the arrow over the hero's head is not shown.
    void HideMarker(FighterBase& fighter);
    /// Nothing can touch the fighter.
    void MakeUntouchable(FighterBase& fighter);
    /// Switches the fighter's collider on again, unless a hold keeps it untouchable.
    static void MakeTouchable(FighterBase& fighter);
    /// Lets the controls take touches again, unless a hold keeps them locked.
    static void FreeControls();

    void Release();
    /// Whether the use that took this hold has ended, whether or not the hold still lives.
    bool IsOver() const;

    /// Gives back what holds whose use has ended still keep.
    static void ReleaseOverHolds();

private:
    /// Sets one thing to held or free.
    using Switch = void (*)(Component& subject, bool held);
    struct Claim {
        Ref<Component> subject;
        Switch flip;
        const FightHold* holder;
    };

    void Take(Component* subject, Switch flip);
    /// Ends the claims that pass the test, freeing what no other claim keeps.
    template <class Test>
    static void EndClaims(Test ends);
    static std::vector<Claim>& Claims();

    Ref<Component> owner;
    Caster caster;
    /// The caster's fighter when the hold began.
    Ref<FighterBase> fighter;
};
