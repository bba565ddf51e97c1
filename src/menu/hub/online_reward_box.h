#pragma once

#include "engine/scene/component.h"

class Image;
class Text;

/// The hub's gift for time played: five boxes a day, each worth more than the last, and all worth
/// more on each of the player's first seven days. `TimerOnlineReward` does the counting.
class OnlineRewardBox : public Component {
private:
    void Bind(Binder& layout) override;
    void Start() override;

    void OnClickGetGiftOnline();
    void Refresh();

    Ref<Text> txtTimer;
    Ref<Image> imgBoxOnlineReward;
    Ref<GameObject> objNotifyOnline;
};
