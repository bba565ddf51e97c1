/*
 * Turns a row of the wheel's table into a gift and draws it as one slice. Init does both when the
 * wheel builds the slice. Afterwards the OnRewarded and OnRespin signals switch the glow, and
 * DoPlay calls KeepContentUpright as the wheel turns.
 */
#include "menu/rewards/wheel/prize_wheel_reward.h"

#include "core/util/formats.h"
#include "data/data_cache.h"
#include "data/rewards/gifts.h"
#include "engine/anim/portrait.h"
#include "engine/scene/binder.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace Q3::MiniGames {

REGISTER_COMPONENT(PrizeWheel_Reward);

namespace {

/// The hero pop-up's picture of the wheel's hero.
constexpr int kWheelHeroPicture = 1;

Gift GiftOf(const WheelSlice& row) {
    switch (row.type) {
    case ResourceGame::Coin: return Gift::Coins(row.value);
    case ResourceGame::CoinPvp: return Gift::Gems(row.value);
    case ResourceGame::Hero: return Gift::Hero(row.value, kWheelHeroPicture);
    // A type not listed yields a default Gift rather than an error.
    default: return {};
    }
}

/// A large prize is a heap.
std::string PictureOf(const Gift& gift) {
    // Gems change picture at 10. Coins keep the gift's own icon up to 499, then take the first
    // heap from 500, the second from 1000 and the third from 5000.
    if (gift.kind == Gift::Kind::Gems && gift.amount >= 10) return "icons/gems_2";
    if (gift.kind != Gift::Kind::Coins || gift.amount < 500) return gift.Icon();
    return gift.amount < 1000   ? "icons/coins_1"
           : gift.amount < 5000 ? "icons/coins_2"
                                : "icons/coins_3";
}

}  // namespace

void PrizeWheel_Reward::Bind(Binder& layout) {
    layout.Value("RotateContent", RotateContent);
    layout.Value("EndGame", EndGame);
    layout.Field("imgFill", imgFill);
    layout.Field("imgWon", imgWon);
    layout.Field("Content", Content);
    layout.Field("objHero", objHero);
    layout.Field("portrait", portrait);
    layout.Field("imgGift", imgGift);
    layout.Field("txtGift", txtGift);
    OnRewarded.Connect(*this, [this] { imgWon->SetActive(true); });
    OnRespin.Connect(*this, [this] { imgWon->SetActive(false); });
}

void PrizeWheel_Reward::KeepContentUpright() const {
    if (RotateContent) Content->SetRotation(0);
}

void PrizeWheel_Reward::Init(const WheelSlice& row, SliceSpan span, int index) {
    gift = GiftOf(row);

    // The screen mirrors the geometry: the wheel turns clockwise and its slices run the other way.
    Object().localRotation = -span.start;
    // Half the span back from the first edge centres the content: a slice of 45 degrees puts it at
    // -22.5 and fills 45 / 360 = 0.125 of the circle.
    Content->localRotation = -span.size / 2;
    imgFill->SetFill(span.size / 360);
    imgWon->SetFill(span.size / 360);
    const Color plain = index % 2 == 0 ? Colors::kBlue : Colors::kViolet;
    imgFill->SetMain(gift.kind == Gift::Kind::Coins ? plain : gift.Backing());

    const bool isHero = gift.kind == Gift::Kind::Hero;
    objHero->SetActive(isHero);
    // gift.index is looked up in the hero table only when the gift is a hero.
    if (isHero) portrait->SetLook(ToIndex(DataCache::HeroTable().at(gift.index).charId));
    imgGift->SetSprite(PictureOf(gift));
    txtGift->SetText(isHero ? "" : Utils::formatStringWithDot(gift.amount));
}

}  // namespace Q3::MiniGames
