#pragma once

#include <vector>

#include "core/form_base.h"

class Figure;
class ItemDailyReward;

/// The login calendar: 28 gifts, one on each day that the game is played. When they are used up it
/// starts again with its second set of gifts, and the days count on.
class FormDailyGift : public FormBase {
public:
    static bool IsClaimedToday();

    void Open() override;
    /// Leads on to the daily challenge, or for a new player to the upgrade tutorial.
    void Close() override;
    /// Claims the next day, unless one was claimed today.
    void GetGift();

private:
    void Bind(Binder& layout) override;
    void Init();
    /// Previews the gift of a day of the cycle, from 0.
    void GetGiftNextSpecial(int id);

    std::vector<Ref<ItemDailyReward>> lstItemDailyreward;
    Ref<Figure> objHeroesNextGift;
    Ref<GameObject> objOtherNextGift;
    Ref<Text> txtNameNextGift;
    Ref<Text> txtInforNextGift;
    Ref<Text> txtDayNextGift;
};
