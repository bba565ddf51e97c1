#pragma once

#include <vector>

#include "engine/base/enum.h"
#include "engine/scene/component.h"

class Button;
class Image;
class Text;

NAMED_ENUM(BattleButton, Melee, Skill1, Power1, Power2, Teleport, Block, ChargeKi, Special);

/// One battle button: it turns touches into requests to the hero of the moment, and shows its own
/// cool-down and whether the hero's ki pays for it.
class InputButton : public Component {
public:
    /// Block and charge act for as long as they are held.
    void OnPointDown();
    void OnUpdateSelected();
    void OnPointUp();

    void OnMeleeAtk();
    void OnAtkSkill1();
    /// 0 is power 1; anything else is power 2.
    void OnPowerSkill_1(int id);
    void OnTeleport();
    void OnSpecialSkill();

    /// Sets the ki cost and the length of the cool-down.
    void Init(float kiCost, float cooldownSeconds);
    void StartCooldown() { timerCooldown = rateCooldown; }
    bool IsCoolingDown() const { return timerCooldown > 0; }
    /// Marks the button while that much ki does not pay for it.
    void ShowAffordable(float ki);

    BattleButton role = BattleButton::Melee;
    Ref<Button> button;
    Ref<Image> imgIcon;

private:
    void Bind(Binder& layout) override;
    void Update() override;

    /// The dark sweep and its bright arc.
    std::vector<Ref<Image>> imgCooldown;
    Ref<Text> txtCooldown;
    Ref<GameObject> objCooldown, objNotify;
    float cost = 0;
    float rateCooldown = 0, timerCooldown = 0;
    bool isPressed = false;
    double lastAtk = -1;
};
