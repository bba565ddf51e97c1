#pragma once

#include <string>
#include <vector>

#include "core/form_base.h"
#include "engine/scene/blueprint.h"

class Spotlight;

/// One step of `Tutorial/TutorialUpgradeHero`.
struct TutorialUpgrade {
    std::string strInfor;
    int idObject = -1;  ///< what it points at; with -1 the mentor speaks
    Vec2 vtPos{};       ///< of the text frame
};

/// Teaches the first level-up, over the hero screen. `FormHero::CheckTutorial` opens it.
class FormTutorialUpgrade : public FormBase {
public:
    void Open() override;
    void Close() override;

    /// The pointing hand on the hub's hero button, which leads a new player here.
    void ShowHeroHint();
    void HideHeroHint();

    /// Whether it waits for the upgrade button, which is free meanwhile.
    bool IsAtUpgradeStep() const;
    /// Moves past the step at once and shows the next after `time` seconds; until then the step
    /// stays in view.
    void OnNextGuideDelay(float time);

    bool isTutorial = false;

private:
    void Bind(Binder& layout) override;
    void Init();
    void OnNextGuide(bool isIncIndex);

    int indexTut = 0;
    std::vector<TutorialUpgrade> lstTutUpgrade;
    std::vector<std::string> lstObjTut;
    Ref<Spotlight> spotlight;
    Ref<Image> imgBlack;
    Ref<GameObject> objWhis, rectFrameText, btnNext, objBtnHero;
    Ref<Text> txtWhis, txtFrameText;
    Blueprint heroHint;
};
