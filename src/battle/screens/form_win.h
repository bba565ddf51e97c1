#pragma once

#include "battle/screens/result_screen.h"

/// The result of a won story or versus fight. Opening it pays the coins, counts the win and opens
/// the next level, once; a moment later it may offer a bonus for a video.
class FormWin : public ResultScreen {
public:
    void Open() override;
    /// The doubling of a video: the coins of this win once more.
    void CallbackWatchAds();

private:
    void Bind(Binder& layout) override;

    /// Each shows its title, counts the win and gives its coins before doubling.
    int WinStory();
    int WinVersus();
    void ShowScore();
    void CheckUnlockNewLevel();
    void CheckCountMatchWin();

    void OnClickNext();
    void OnClickOpenRewardRd();
    void CallbackOpenRewardRd();

    Ref<Text> txtTitlePass;
    Ref<GameObject> objNewRecord, popupGiftRandom;
    Ref<GameObject> objbtnUpgrade, objbtnVerusMenu, objbtnRematch, objbtnNext;
    int coinAdd = 0;
    bool isPaid = false;
    /// The win has already moved `levelCurrent` on.
    bool isAddMaxLevel = false;
};
