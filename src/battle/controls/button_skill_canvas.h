#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include "battle/controls/input_button.h"
#include "engine/scene/component.h"

class Stick;
class Widget;
struct CharacterData;

/// The on-screen controls (screens/hud/controls): the stick and the eight buttons. It dresses
/// the buttons for the hero, marks those that its ki cannot pay, lets the tutorial choose which
/// take touches, and fades those that a fighter stands behind; they take touches all the same.
class ButtonSkillCanvas : public Component {
public:
    /// Reads the ki costs and the cool-downs of the hero now fighting.
    void Init();
    /// Shows the hero's icons on the buttons and hands them to the controls guide; with
    /// `hasSpecial`, the special button shows special `specialId`.
    void SetSkinBtn(const CharacterData& hero, bool hasSpecial, int specialId);
    void SetSkinSpecial(bool hasSpecial, int specialId);
    /// Gives the melee button one of its other icons; an unknown one leaves it as it is.
    void SetSkinbtnMelee(int id);
    /// Starts the chosen buttons' running cool-downs afresh; one at rest stays at rest.
    void SetTimer(bool power1, bool power2, bool teleport);
    /// Lets exactly these buttons take touches.
    void SetRaycastBtn(std::initializer_list<BattleButton> touchable);

    InputButton& operator[](BattleButton role) const;
    /// The share of its time that the special form has left; 0 hides the gauge.
    void ShowFormTime(float share);

    Ref<Stick> joystick;
    /// The group of the eight buttons.
    Ref<Widget> canvasUIbtn;

private:
    void Bind(Binder& layout) override;
    void Update() override;
    /// Fades each control that a fighter stands behind, so that the fighter shows through it.
    void GiveWay();

    std::vector<Ref<InputButton>> arrInput;
    /// Two icons each: for the heroes of the first universe, and for all others.
    std::vector<std::string> arrSprTele, arrSprBlock, arrSprChargeKI;
    std::vector<std::string> arrSprMelee;
    Ref<Image> imgCdUsingBreak;
    Ref<GameObject> objLimistUseBreak;
    /// The glow behind the special button while a special form is ready.
    std::vector<Ref<GameObject>> objSpecialReady;
    /// Whether a fighter was behind each button, and then the stick, when they last looked.
    std::vector<bool> hidesFighter;
    /// The buttons and then the stick, gathered again each step into the same room.
    std::vector<Widget*> controls;
    bool wasSpecialCooling = false;
};
