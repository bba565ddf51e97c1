#pragma once

#include "engine/time/sequence.h"
#include "powers/base_active_skill.h"
#include "powers/quick_shots.h"

/// The quick-shot slot. Each start fires the fighter's one shot at the foe; the opponent's slot
/// also decides whether another follows.
class ActiveSkill1_Spam : public BaseActiveSkill {
public:
    /// Fires one quick-shot template from the leading hand, whatever the fighter's own shot.
    void ActionSkill2(int indexSkill, int idEffHit, bool isDestroyWhenHit);

protected:
    void SetupSkill() override;
    void OnStarted() override;
    void OnEnded() override;
    void OnDisable() override;

private:
    void ActionSkill();
    Sequence IERestart();

    QuickShot shot;
    /// The strike of a fighter who throws nothing.
    Ref<GameObject> objSkill;
};
