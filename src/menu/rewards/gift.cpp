/*
 * Turns a Gift into its effect, its popup and its look by switching on its kind, and holds the
 * functions that spend coins and gems. Add changes what the player owns, whereas Show only
 * presents it, so a caller may use either alone or both through Pay. The spending functions
 * compare the balance with the price first and take nothing on a shortage.
 */
#include "menu/rewards/gift.h"

#include "data/data_cache.h"
#include "data/player.h"
#include "data/rewards/shop_tables.h"
#include "menu/heroes/form_hero.h"
#include "menu/hub/popup_no_coin.h"
#include "menu/menu_manager.h"
#include "menu/rewards/gift_flight.h"
#include "menu/rewards/popup_gift_hero.h"
#include "screens/popup_get_coin.h"
#include "screens/popup_get_coin_pvp.h"

namespace {

void AddHero(int row) {
    DataCache::arrCharData.at(row)->isUnlock = true;
    DataCache::SaveDataChar();
    // The star pass can lie over the hero screen, which must not go on offering the hero.
    if (const auto& heroes = Menu().formHero; heroes->isOpened) {
        heroes->Init();
        heroes->SetInforItemHero();
    }
}

// A balance equal to the price is enough. The notice is a plain function pointer, so the lambda
// passed in cannot capture anything.
bool SpendGemsOr(int price, void (*sayShort)()) {
    if (VariableSystem::Gems < price) {
        sayShort();
        return false;
    }
    VariableSystem::SpendGems(price);
    return true;
}

}  // namespace

void Gift::Add() const {
    switch (kind) {
    case Kind::Coins: return VariableSystem::AddCoins(amount);
    case Kind::Gems: return VariableSystem::AddGems(amount);
    case Kind::Souls: return VariableSystem::AddSouls(static_cast<SoulsID>(index), amount);
    case Kind::Keys: return Player::AddOrSpendKeys(static_cast<KeyType>(index), amount);
    case Kind::Hero: return AddHero(index);
    case Kind::None: return;
    }
}

void Gift::Show() const {
    MenuManager& menu = Menu();
    switch (kind) {
    // Coins and gems break out of the switch to reach the flight below it; the other kinds return,
    // so nothing flies for them.
    case Kind::Coins: menu.formPopupGetCoin->Init(amount); break;
    case Kind::Gems: menu.popupGetCoinPvp->Init(amount); break;
    case Kind::Souls: return menu.formPopupGetSoul->Init(amount, index);
    case Kind::Keys: return menu.popupGetKeys->Init(Icon(), amount);
    case Kind::Hero:
        // Slot 0 is a valid picture, so only a negative value, the default, falls back to the
        // hero's row.
        return picture >= 0 ? menu.formGiftHero->Init(picture) : menu.formGiftHero->Init_(index);
    case Kind::None: return;
    }
    SceneRef<GiftFlight>()->Launch(Icon(), amount);
}

std::string Gift::Icon() const {
    switch (kind) {
    case Kind::Coins: return "icons/coin";
    case Kind::Gems: return "icons/gem";
    case Kind::Souls: return SoulIcon(static_cast<SoulsID>(index));
    // The key type's index is used as a row here, so the chest table must keep the order of
    // KeyType.
    case Kind::Keys: return DataChests::All().at(index).sprKeyOpen;
    default: return {};
    }
}

Color Gift::Backing() const {
    switch (kind) {
    case Kind::Coins: return Colors::kOrange;
    case Kind::Gems: return Color::Hex(0xC93CB4);
    case Kind::Souls: return Color::Hex(0x2F62D8);
    case Kind::Keys: return Color::Hex(0x1FA89A);
    default: return Colors::kGold;
    }
}

bool TrySpendCoins(int price) {
    if (VariableSystem::Coins < price) {
        Menu().formPopupNoCoin->Open();
        return false;
    }
    VariableSystem::SpendCoins(price);
    return true;
}

bool TrySpendGems(int price) {
    return SpendGemsOr(price, [] { Menu().popupNotEnoughGems->Open(); });
}

bool TrySpendShopGems(int price) {
    return SpendGemsOr(price, [] { Menu().objPopupNoCoinPvp->SetActive(true); });
}
