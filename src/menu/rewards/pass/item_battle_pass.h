#pragma once

#include <vector>

#include "engine/base/signal.h"
#include "engine/scene/component.h"

class GiftCell;
class Image;
class Text;

/// One step of the star pass, with its free gift and its glory gift.
class ItemBattlePass : public Component {
public:
    enum Side { kFree, kGlory };

    /// Takes its row in the table, and shows it as the player's stars and claims stand.
    void Init(int index);
    bool IsReached() const;
    bool IsClaimed(Side side) const;

    void OnClickGiftFree() { Claim(kFree); }
    void OnClickGiftGlory() { Claim(kGlory); }

    Signal<> onClaimed;

private:
    void Bind(Binder& layout) override;
    void Claim(Side side);

    int ID = 0;
    Ref<Text> txtCondition;
    Ref<Image> imgStep;
    Ref<Image> imgRoad;
    // By side.
    std::vector<Ref<GiftCell>> cells;
    std::vector<Ref<GameObject>> objEffGift;
    std::vector<Ref<GameObject>> objGifted;
    std::vector<Ref<GameObject>> objLock;
};
