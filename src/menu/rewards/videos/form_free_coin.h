#pragma once

#include "core/form_base.h"
#include "engine/time/calendar.h"

class Button;

/// Three ways to free coins: a video with a wait between two, a first visit to the community, and
/// the lucky wheel.
class FormFreeCoin : public FormBase {
public:
    void Open() override;

private:
    void Bind(Binder& layout) override;
    void Update() override { ShowWait(); }

    void InitTimer();
    void ShowWait();
    void ShowJoined();
    void OnClickWatchVideo();
    void OnCallbackWatchAds();
    void JoinCommunity();
    void OnClickLuckyWheel();

    int coinGet = 0;
    DateTime waitEnd;

    Ref<Text> txtCoinWatchVideo, txtTimeCoin, txtCoinJoin;
    Ref<GameObject> objTime, objJoinGroup, objCoinJoinGr;
    Ref<Button> btnJoin;
};
