#pragma once

#include <string>

#include "engine/scene/component.h"

class FighterBase;

enum class TypePassiveSkill {
    IncreaseMoveSpeed,
    InscreaseRegenHpSpeed,
    InscreaseDame,
    ActiveShield
};

/// A row of assets/tables/timed_passives.json, in the order of `TypePassiveSkill`.
struct InforPassiveSkill {
    int Id = 0;
    std::string Name;
    float valuePassive = 0;
    float TimeRemaining = 0;
    float TimeCooldown = 0;
    float ValueCondition = 0;
};

/// The clock of a timed passive of any kind: once started it is active for a while, and cannot be
/// started again until both that time and its cool-down have passed.
class BasePassiveSkill : public Component {
public:
    void Init(FighterBase& owner, TypePassiveSkill kind);
    bool CheckCondition() const { return IsCanUse; }
    void ActiveSkill();

    Ref<FighterBase> charController;
    InforPassiveSkill info;
    bool IsCanUse = false;
    bool isActive = false, isCooldown = false;

private:
    void Update() override;

    float timerActive = 0, timerCooldown = 0;
};
