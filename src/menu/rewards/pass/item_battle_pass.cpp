/*
 * Draws one step of the star pass and pays its two gifts. Whether a step is reached is worked out
 * from the star count each time, while claims are saved flags, one for each step and side. Claim
 * saves the flag, pays, and emits onClaimed; it does not redraw the step itself but leaves that to
 * the listener, which calls Init.
 */
#include "menu/rewards/pass/item_battle_pass.h"

#include "core/sound_controller.h"
#include "core/util/formats.h"
#include "data/rewards/gifts.h"
#include "data/variable_system.h"
#include "engine/scene/binder.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "menu/rewards/gift_cell.h"
#include "online/log_manager.h"

REGISTER_COMPONENT(ItemBattlePass);

namespace {

using Side = ItemBattlePass::Side;

// The key holds the step's position in the table, so inserting or reordering rows would attach
// saved claims to other gifts.
std::string ClaimKey(int step, Side side) {
    return (side == Side::kFree ? KeyData::keyGetFreeBattlePass : KeyData::keyGetGloryBattlePass) +
           step;
}

// Turns a table row's gift into a payable one. A soul gift needs both its id and an amount, a hero
// gift only the hero's index, and a type without a case gives a default Gift.
Gift GiftOf(int step, Side side) {
    const BattlePassData& row = BattlePassData::All().at(step);
    const GiftDataPass& gift = side == Side::kFree ? row.giftFree : row.giftGlory;
    switch (gift.typeGift) {
    case TypeUnlock::Coin: return Gift::Coins(gift.valueGift);
    case TypeUnlock::CoinPvp: return Gift::Gems(gift.valueGift);
    case TypeUnlock::Souls: return Gift::Souls(gift.idSoul, gift.valueGift);
    case TypeUnlock::Hero: return Gift::Hero(gift.indexHero);
    default: return {};
    }
}

}  // namespace

void ItemBattlePass::Bind(Binder& layout) {
    layout.Field("txtCondition", txtCondition);
    layout.Field("imgStep", imgStep);
    layout.Field("imgRoad", imgRoad);
    layout.Field("cells", cells);
    layout.Field("objEffGift", objEffGift);
    layout.Field("objGifted", objGifted);
    layout.Field("objLock", objLock);
    layout.Handler("OnClickGiftFree", &ItemBattlePass::OnClickGiftFree);
    layout.Handler("OnClickGiftGlory", &ItemBattlePass::OnClickGiftGlory);
}

void ItemBattlePass::Init(int index) {
    // Must come first: IsReached and IsClaimed both read ID.
    ID = index;
    const bool isReached = IsReached();
    txtCondition->SetText(Utils::formatStringWithDot(BattlePassData::All().at(ID).valueCondition));
    imgStep->SetMain(isReached ? Colors::kOrange : Colors::kViolet);
    imgRoad->SetColor(isReached ? Colors::kGold : Colors::kWell);
    // The side doubles as the index into the four lists, so each needs two entries in the order
    // free, glory. For a reached step with only the free gift claimed, the free side shows
    // objGifted, the glory side shows objEffGift, and neither shows objLock.
    for (const Side side : {kFree, kGlory}) {
        cells.at(side)->Show(GiftOf(ID, side));
        objEffGift.at(side)->SetActive(isReached && !IsClaimed(side));
        objGifted.at(side)->SetActive(IsClaimed(side));
        objLock.at(side)->SetActive(!isReached);
    }
}

bool ItemBattlePass::IsReached() const {
    return VariableSystem::StarCollect >= BattlePassData::All().at(ID).valueCondition;
}

bool ItemBattlePass::IsClaimed(Side side) const {
    return ObscuredPrefs::GetBool(ClaimKey(ID, side));
}

void ItemBattlePass::Claim(Side side) {
    // The click handlers come here whatever the step's state, so this line is what keeps a gift
    // from being paid early or twice.
    if (IsClaimed(side) || !IsReached()) return;
    // Saved before paying, so anything that asks during the payment already finds the gift
    // claimed.
    ObscuredPrefs::SetBool(ClaimKey(ID, side), true);
    const Gift gift = GiftOf(ID, side);
    gift.Pay();
    // Only coins and gems are logged as resources; souls and heroes are paid without an entry.
    if (const bool isCoins = gift.kind == Gift::Kind::Coins;
        isCoins || gift.kind == Gift::Kind::Gems) {
        LogManager::LogResource("source", "giftbattlepass", "", isCoins ? "coin" : "coinpvp",
                                gift.amount, VariableSystem::LevelMax);
    }
    SoundController::Instance()->PlaySound(MenuSound::kReward);
    onClaimed.Emit();
}
