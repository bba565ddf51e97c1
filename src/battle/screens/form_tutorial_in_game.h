#pragma once

#include <string>
#include <vector>

#include "core/form_base.h"

#include "engine/base/math.h"

class Image;
class Widget;

/// Where a pointing hand comes from: a turn clockwise from straight up, and how far from the
/// control's centre its fingertip rests, in design pixels.
struct HandWay {
    float turn = 0;
    float tip = 0;

    /// From the fingertip at its nearest, as the hand bobs, to the far end of the hand.
    struct Segment {
        Vec2 tip, end;
    };
    Segment Reach(Vec2 centre) const;
    /// How far the hand stays from the nearest of those rectangles; below 0, it covers one.
    float Clearance(Vec2 centre, const std::vector<Rect>& obstacles) const;
};

/// The nearest way in to a control, outside its ring, that covers none of the obstacles and keeps
/// the hand on the canvas; with none, the way that comes closest to one.
HandWay FindHandWay(Vec2 centre, float ringRadius, const std::vector<Rect>& obstacles, Vec2 canvas);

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
    /// Dims the fight: deeply while the mentor speaks, faintly while a control is taught.
    Ref<Image> imgPanel;
    Ref<Text> txtInfor, txtTutWhis, txtKey;
    std::vector<std::string> keyNames;
};
