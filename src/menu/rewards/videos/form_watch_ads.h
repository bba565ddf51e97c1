#pragma once

#include <optional>
#include <vector>

#include "core/form_base.h"
#include "engine/time/calendar.h"

class ItemGiftWatchAds;

/// Pays a random amount of coins for each of a day's twenty videos, and gifts along the way to a
/// hundred. After that a new cycle begins, with larger gifts.
class FormWatchAds : public FormBase {
public:
    void Open() override;

private:
    void Bind(Binder& layout) override;
    void Update() override;

    void Init();
    void OnClickWatchAds();
    void OnCallbackWatchAds();

    std::vector<Ref<ItemGiftWatchAds>> arrGift;
    Ref<Text> txtProcessAll, txtTime;
    Ref<Image> imgProcess;
    Ref<GameObject> objTime;
    /// Set once the day's videos are used up.
    std::optional<DateTime> nextDay;
};
