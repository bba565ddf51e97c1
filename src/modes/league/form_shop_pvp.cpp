/*
 * Sells heroes for gems in the leagues' shop. Opening the form makes each offer read its hero's
 * row again; a tap on buy then takes the gems, grants the hero and logs the sale. An offer keeps
 * the row number but not the price or ownership, which come from the shared hero table at each
 * use.
 */
#include "modes/league/form_shop_pvp.h"

#include <array>
#include <utility>

#include "core/sound_controller.h"
#include "data/data_cache.h"
#include "data/heroes/ranks.h"
#include "data/variable_system.h"
#include "engine/anim/figure.h"
#include "engine/base/log.h"
#include "engine/scene/binder.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "menu/menu_manager.h"
#include "menu/rewards/gift.h"
#include "modes/league/form_pvp.h"
#include "online/log_manager.h"
#include "screens/hero_cell.h"

REGISTER_COMPONENT(ItemHeroShopPvp);
REGISTER_COMPONENT(FormShopPvp);

namespace {

/// The hero pop-up's picture of each offer, or -1 for a hero that opens no pop-up.
int GiftPicture(int hero) {
    // Pairs of hero row and picture: row 64 gives 27, while row 60 is in no pair and gives -1.
    constexpr std::array<std::pair<int, int>, 8> kPictures{
        {{55, 22}, {56, 23}, {57, 24}, {58, 25}, {59, 26}, {64, 27}, {65, 28}, {84, 29}}};
    for (const auto [offer, picture] : kPictures) {
        if (offer == hero) return picture;
    }
    return -1;
}

}  // namespace

void ItemHeroShopPvp::Bind(Binder& layout) {
    layout.Value("ID", ID);
    layout.Field("figure", figure);
    layout.Field("imgColored", imgColored);
    layout.Field("txtName", txtName);
    layout.Field("txtRank", txtRank);
    layout.Field("txtPower", txtPower);
    layout.Field("txtPrice", txtPrice);
    layout.Handler("OnClickBuyHero", &ItemHeroShopPvp::OnClickBuyHero);
}

void ItemHeroShopPvp::Init() {
    const CharacterData& hero = *DataCache::arrCharData.at(ID);
    SetActive(!hero.isUnlock);
    figure->SetLook(ToIndex(hero.charId));
    for (const Ref<Image>& image : imgColored) image->SetMain(RankColor(hero.rank));
    txtName->SetText(hero.name);
    txtRank->SetText(Ranks::Label(hero.rank));
    txtPower->SetText(std::to_string(Ranks::BattlePower(hero)));
    txtPrice->SetText(std::to_string(hero.coinUnlock));
}

void ItemHeroShopPvp::OnClickBuyHero() {
    const HeroPtr hero = DataCache::arrCharData.at(ID);
    const int price = hero->coinUnlock;
    // Init hides owned heroes, but a purchase here doesn't hide the card, so a further tap can
    // arrive and must not be charged. A price of zero or less means not for sale.
    if (hero->isUnlock || price <= 0) return;
    // Spending comes before the gift: if it fails, nothing is granted or logged.
    if (!TrySpendShopGems(price)) return Log::Debug("Not enough CoinPvp");

    const int picture = GiftPicture(ID);
    const Gift gift = Gift::Hero(ID, picture);
    // Pay is for heroes with a pop-up picture; Add grants the others without one.
    picture >= 0 ? gift.Pay() : gift.Add();
    LogManager::LogResource("sink", "buyheroPvp", "none", "coinPvP", price,
                            VariableSystem::LevelMax);
    SoundController::Instance()->PlaySound(MenuSound::kReward);
}

void FormShopPvp::Bind(Binder& layout) {
    FormBase::Bind(layout);
    layout.Field("itemHeroShops", itemHeroShops);
    layout.Field("imgComminSoon", imgComminSoon);
    layout.Handler("SelectTab", &FormShopPvp::SelectTab);
}

void FormShopPvp::Open() {
    FormBase::Open();
    imgComminSoon->SetActive(false);
    for (const Ref<ItemHeroShopPvp>& offer : itemHeroShops) offer->Init();
}

// Lasts until the next Open, where Init brings back the heroes not yet owned.
void FormShopPvp::OnHideAllItem() {
    for (const Ref<ItemHeroShopPvp>& offer : itemHeroShops) offer->SetActive(false);
}

void FormShopPvp::SelectTab(int id) {
    // Tab 0 is the hero list; the other tabs just raise the note over it.
    if (id != 0) OpenComingSoon();
}

void FormShopPvp::Close() {
    // The balance is left alone while the league screen is hidden.
    if (Menu().formPvp->Object().ActiveInHierarchy()) Menu().formPvp->SetCoinPvp();
    FormBase::Close();
}

void FormShopPvp::OpenComingSoon() {
    // Each tap sets a timer of its own; the first to run out hides the note.
    imgComminSoon->SetActive(true);
    After(1.5f, [this] { imgComminSoon->SetActive(false); });
}
