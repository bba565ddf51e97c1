#pragma once

#include "core/form_base.h"

class Spotlight;
class TweenImageColor;

/// Walks a new player from the first chest to wearing its card. The screens on the way report what
/// the player did; every call does nothing while the tutorial is closed. The steps are
/// `tables/card_tutorial.json`.
class TutorialUseCard : public FormBase {
public:
    static bool IsTutorialCardPassed();
    static void SetTutorialCardPassed();

    void Open() override;
    /// The player did what the step asks: dims the screen, then shows the next step.
    void OnNextGuide() { SetFade(true, false); }
    /// `SetFade(false, false)` gets out of the way until the next `OnNextGuide`.
    void SetFade(bool value, bool isStartGame);

    /// Lifts the card pop-up above the cover, only to be looked at, or gives it back.
    void OnSetupSpecialCase(bool isPopupInfo, bool isActive);

    bool isBlockPopupInfoCard = false;

private:
    void Bind(Binder& layout) override;
    void OnChangeGuide();
    void ShowStep();
    void HideStep();

    int indexTut = 0;
    Ref<Text> txtInfo;
    Ref<GameObject> btnNext, rectFrameText;
    Ref<TweenImageColor> fadeImage;
    Ref<Spotlight> spotlight;
};
