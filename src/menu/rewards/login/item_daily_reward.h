#pragma once

#include "engine/scene/component.h"
#include "menu/rewards/gift.h"

class GiftCell;
class Text;

/// A day of the login calendar: still to come, claimable, or claimed.
class ItemDailyReward : public Component {
public:
    void Init(int day, const Gift& gift);
    void NotOpen() { Show(false, false); }
    void OnGet() { Show(true, false); }
    void Opened() { Show(false, true); }

private:
    void Bind(Binder& layout) override;
    void Show(bool isClaimable, bool isClaimed);

    Ref<GiftCell> cell;
    Ref<Text> txtDay;
    Ref<GameObject> btnGet;
    Ref<GameObject> objDone;
};
