/*
 * Picks what the hero screen offers for a hero and writes its price. A locked hero gets either a
 * price to buy it or the condition that earns it; an unlocked one below its top level gets the
 * upgrade cost, and at the top level a breakthrough or the max mark takes over. Soul counts are
 * read during the call, so Show has to run again after they change.
 */
#include "menu/heroes/hero_offer.h"

#include "core/text/tr.h"
#include "core/util/formats.h"
#include "data/data_extenstions.h"
#include "data/rewards/shop_tables.h"
#include "data/variable_system.h"
#include "engine/scene/binder.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

REGISTER_COMPONENT(HeroOffer);

namespace {

/// "12/30", with the souls that the player has in red if they are too few.
std::string SoulPrice(SoulsID tier, int price, std::string_view enoughColor) {
    // Owning exactly the price is enough: 30 of 30 keeps enoughColor, while 29 turns red.
    const int owned = VariableSystem::GetCountSouls(tier);
    return fmt::format("<color={}>{}</color>/{}", owned < price ? "red" : enoughColor, owned,
                       price);
}

}  // namespace

void HeroOffer::Bind(Binder& layout) {
    layout.Field("objBtnBuy", objBtnBuy);
    layout.Field("objPassLevel", objPassLevel);
    layout.Field("objBtnUpgrade", objBtnUpgrade);
    layout.Field("btnBreakThrough", btnBreakThrough);
    layout.Field("objMax", objMax);
    layout.Field("imgCurrency", imgCurrency);
    layout.Field("imgPassLevel", imgPassLevel);
    layout.Field("imgSoulBreak", imgSoulBreak);
    layout.Field("txtCoinUnlock", txtCoinUnlock);
    layout.Field("txtPassLevel", txtPassLevel);
    layout.Field("txtCoinUpgrade", txtCoinUpgrade);
    layout.Field("txtCountSoulBreak", txtCountSoulBreak);
}

// A hero that needs VIP keeps its gem price in a field of its own.
int HeroOffer::GemPrice(const CharacterData& hero) {
    return hero.isNeedVip ? hero.priceUnlockByVip : hero.coinUnlock;
}

bool HeroOffer::IsStoryHero(const CharacterData& hero) {
    return DataExtenstions::GetLevelUnlockHeroes(hero.charId) > 0;
}

// With a limit of 3, a hero at index 2 can still break through and one at 3 cannot.
bool HeroOffer::CanBreakThrough(const CharacterData& hero) {
    return hero.level >= hero.levelMax && hero.isHaveSpecialSkill &&
           hero.indexBreakthrough < hero.limitBreakthrough;
}

void HeroOffer::Show(const CharacterData& hero) {
    OnCheckUnlockHeroes(hero);
    OnCheckUpgradeHeroes(hero);
}

void HeroOffer::OnCheckUnlockHeroes(const CharacterData& hero) {
    // An earned hero shows its condition in place of the buy button; once the hero is unlocked,
    // both are off.
    const bool isEarned = IsStoryHero(hero) || hero.typeUnlock == TypeUnlock::VipMember;
    objBtnBuy->SetActive(!hero.isUnlock && !isEarned);
    objPassLevel->SetActive(!hero.isUnlock && isEarned);

    // Tested first, as in isEarned, so a story hero shows its level whatever its typeUnlock says.
    if (IsStoryHero(hero)) {
        imgPassLevel->SetSprite("icons/mode_story");
        txtPassLevel->SetText(
            Tr(Key::UnlockAtLevel, "X", DataExtenstions::GetLevelUnlockHeroes(hero.charId)));
    } else if (hero.typeUnlock == TypeUnlock::VipMember) {
        imgPassLevel->SetSprite("icons/star");
        // coinUnlock changes its unit with typeUnlock: stars here, souls in the next branch, then
        // gems or coins.
        txtPassLevel->SetText(Tr(Key::CollectStar, "X", hero.coinUnlock));
    } else if (hero.typeUnlock == TypeUnlock::Souls) {
        imgCurrency->SetSprite(SoulIcon(hero.idSoulUnlock));
        txtCoinUnlock->SetText(SoulPrice(hero.idSoulUnlock, hero.coinUnlock, "yellow"));
    } else {
        const bool isGems = hero.typeUnlock == TypeUnlock::CoinPvp;
        imgCurrency->SetSprite(isGems ? "icons/gem" : "icons/coin");
        txtCoinUnlock->SetText(
            Utils::formatStringWithDot(isGems ? GemPrice(hero) : hero.coinUnlock));
        // Coins and gems write their price, 0 too; a hero given for another hero is free.
        if (hero.typeUnlock == TypeUnlock::Hero && hero.coinUnlock == 0) {
            txtCoinUnlock->SetText(Tr(Key::Free));
        }
    }
}

void HeroOffer::OnCheckUpgradeHeroes(const CharacterData& hero) {
    const bool isAtMax = hero.level >= hero.levelMax;
    objBtnUpgrade->SetActive(hero.isUnlock && !isAtMax);
    btnBreakThrough->SetActive(CanBreakThrough(hero));
    // CanBreakThrough implies the top level, so a hero there has exactly one of the breakthrough
    // button and the max mark.
    objMax->SetActive(isAtMax && !CanBreakThrough(hero));
    txtCoinUpgrade->SetText(Utils::formatStringWithDot(hero.coinUpgrade));
    // The soul icon and count keep their old content here, which does not show because the button
    // was just switched off.
    if (!CanBreakThrough(hero)) return;
    imgSoulBreak->SetSprite(SoulIcon(hero.idSoulBreak));
    txtCountSoulBreak->SetText(SoulPrice(hero.idSoulBreak, hero.valueSoulsBreak, "green"));
}
