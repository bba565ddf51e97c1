#pragma once

#include "core/form_base.h"

class Figure;

/// A beaten story opponent joins the player, and a video gives the new hero a level. Closing it
/// lets the fight go on to its result.
class FormGiftFreeHeroes : public FormBase {
public:
    void Open() override;

private:
    void Bind(Binder& layout) override;

    void OnClickWatchAds();
    void OnCallBackWatchAds();
    Sequence IEShowUpgradeLevel();
    void OnClickClose();

    Ref<Text> txtSuccess;
    Ref<Figure> figure;
    Ref<GameObject> btnVideo;
    Ref<GameObject> objBtnClose;
    Ref<GameObject> objLevel;
    Ref<Text> objTxtLevel;
    Ref<GameObject> objBtnOk;
};
