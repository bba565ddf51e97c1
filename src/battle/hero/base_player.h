#pragma once

#include <memory>

#include "battle/fighter/fighter_base.h"

struct CharacterData;

/// The hero's side of a fighter: its record, the tower's run items, and the requests that the
/// controls make of it.
class BasePlayer : public FighterBase {
public:
    BasePlayer() : FighterBase(TargetType::Player) {}

    /// Sets the hero up from the selected hero's record.
    virtual void Init() = 0;
    virtual void UpdatePlayer() = 0;

    virtual void Move(Vec2 direction) = 0;
    virtual void Block(bool start) = 0;
    virtual void OnChargeKI(bool charging) = 0;
    virtual void OnMeleeAtk() = 0;
    virtual void OnSkillSpam() = 0;
    virtual void OnSkillPower1() = 0;
    /// `isAuto` skips the ki check and leaves the button alone.
    virtual void OnSkillPower2(bool isAuto) = 0;
    virtual void OnTeleport() = 0;

    std::shared_ptr<CharacterData> characterData;
    int heroID = 0;

    /// The run items that the hero holds in the tower.
    bool isBloodThirst = false;
    bool isBerseker = false;
    bool isLastChance = false;
    bool isComboOfGod = false;
    bool isDestruction = false;
};
