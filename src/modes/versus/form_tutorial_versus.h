#pragma once

#include "core/form_base.h"

class Widget;

/// Guides the first versus fight. It dims and blocks everything but the one widget that a step
/// needs, which it lifts above itself.
class FormTutorialVersus : public FormBase {
public:
    enum class Step {
        PickHero,
        ConfirmHero,
        PickEnemy,
        ConfirmEnemy,
        OpenDifficulties,
        PickDifficulty,
        Fight,
        Arena,
        Done
    };

    void Open() override;
    /// The player has done this; the guide goes on if that is what it was waiting for.
    void CheckTutorial(Step done);

private:
    void Bind(Binder& layout) override;
    void LateUpdate() override;
    void OnNextGuide();
    void ShowStep();
    void FollowTarget();
    /// Lets the last widget down into its screen and lifts this one, if any.
    void Lift(Widget* target);
    Widget* TargetOfStep() const;

    Ref<Widget> objHand;
    Ref<Text> txtHint;
    Ref<Widget> objCurrent;
    Step indexTut = Step::Done;
};
