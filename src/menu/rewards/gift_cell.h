#pragma once

#include "engine/scene/component.h"
#include "menu/rewards/gift.h"

class Image;
class Portrait;
class Text;

/// A gift on a lit colour, with its amount at the foot: `<include src="screens/rewards/gift"/>`.
/// A hero shows a portrait and no amount.
class GiftCell : public Component {
public:
    void Show(const Gift& gift);

private:
    void Bind(Binder& layout) override;

    Ref<Image> imgGift;
    Ref<Portrait> portrait;
    Ref<GameObject> objAmount;
    Ref<Text> txtGift;
    /// The quests write their amounts as bare numbers; elsewhere they are dot-grouped.
    bool plainAmount = false;
};
