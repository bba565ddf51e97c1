#pragma once

#include <string>
#include <vector>

#include "core/form_base.h"

class Widget;

struct Tutorial {
    std::string strInfor;
    /// Which highlight the step shows, or -1 for a word from the mentor.
    int idObject = -1;
};

/// The first fight's lessons. Each explains one control and lets only that one take touches; the
/// hero reports what the player has done by `OnNextGuide`.
class FormTutorialInGame : public FormBase {
public:
    void Open() override;
    void OnNextGuide();
    /// Hides the explanation until the next step.
    void HideText() const;

    bool isTutorial = false;
    int indexTut = 0;
    /// Melee presses in this step.
    int countMeleeAtk = 0;

private:
    void Bind(Binder& layout) override;
    void Update() override;
    void ShowStep();
    /// Rounds the control with the ring and points the hand at it.
    void PointAt(Widget& control);
    void Finish();

    std::vector<Tutorial> arrTutorials;
    /// What the highlights stand on: the stick, then the buttons in the order of `BattleButton`.
    std::vector<Ref<Widget>> arrObjTut;
    Ref<Widget> objTutCurrent, objRing, objHand, imgHand, recFrameText;
    Ref<GameObject> objWhis;
    Ref<Text> txtInfor, txtTutWhis, txtKey;
    std::vector<std::string> keyNames;
};
