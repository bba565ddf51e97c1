#pragma once

#include <string>

#include "engine/scene/component.h"

class Image;
class Text;

/// The gift for `maxAds` videos of one cycle: locked, claimable or claimed.
class ItemGiftWatchAds : public Component {
public:
    void Init();

private:
    void Bind(Binder& layout) override;
    void GetGift();

    int Amount() const;
    bool IsClaimed() const;
    std::string EverKey() const;
    std::string CycleKey() const;

    int Id = 0;
    int maxAds = 0;
    /// In the first cycle.
    int coinAdd = 0;

    Ref<Image> imgGift;
    Ref<Text> txtCoinAdd, txtProcess;
    Ref<GameObject> objLight, objGifted, btnClick;
};
