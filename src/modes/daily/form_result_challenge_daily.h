#pragma once

#include "modes/mode_result.h"

/// The end of the daily challenge: a win pays the day's gift, a loss spends the day's play.
class FormResultChallengeDaily : public ModeResult {
public:
    void Init(bool isWin);

private:
    void Bind(Binder& layout) override;
    void PayGift();

    Ref<GameObject> objFrameCoinPvp;
    Ref<Text> txtCoinAdd, txtCoinPvpAdd;
};
