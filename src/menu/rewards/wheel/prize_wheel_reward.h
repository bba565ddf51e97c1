#pragma once

#include "menu/rewards/gift.h"
#include "menu/rewards/wheel/mini_game.h"
#include "menu/rewards/wheel/wheel_maths.h"

class Image;
class Portrait;
class Text;
struct WheelSlice;

namespace Q3::MiniGames {

/// A slice of the wheel with its prize on it. It glows from being won until the next spin.
class PrizeWheel_Reward : public MiniGame_Reward {
public:
    void Init(const WheelSlice& row, SliceSpan span, int index);

    /// Turns the picture and amount back upright while the wheel turns, if the slice asks for it.
    void KeepContentUpright() const;

    Gift gift;
    /// The layout may set it.
    bool RotateContent = false;

private:
    void Bind(Binder& layout) override;

    Ref<Image> imgFill;
    Ref<Image> imgWon;
    Ref<GameObject> Content;
    Ref<GameObject> objHero;
    Ref<Portrait> portrait;
    Ref<Image> imgGift;
    Ref<Text> txtGift;
};

}  // namespace Q3::MiniGames
