// What the hero screen sells: a hero, a level and a breakthrough. Each takes the price and saves
// the goods within one step, so that both reach the save or neither.
#include "data/data_cache.h"
#include "data/player.h"
#include "menu/heroes/form_hero.h"
#include "menu/heroes/form_tutorial_upgrade.h"
#include "menu/heroes/hero_offer.h"
#include "menu/heroes/hero_stage.h"
#include "menu/heroes/popup_effect_star.h"
#include "menu/heroes/popup_skill_upgrade.h"
#include "menu/hub/popup_no_coin.h"
#include "menu/menu_manager.h"
#include "menu/rewards/gift.h"
#include "menu/rewards/pass/form_battle_pass.h"
#include "modes/story/form_story.h"

namespace {

constexpr float kTutorialPause = 1.2f;

// Takes the souls only if there are enough. Otherwise it opens the shortage pop-up, spends nothing
// and returns false, so callers can simply stop.
bool TrySpendSouls(SoulsID tier, int price) {
    if (VariableSystem::GetCountSouls(tier) < price) {
        Menu().popupNotEnoughSoul->Open();
        return false;
    }
    VariableSystem::SpendSouls(tier, price);
    return true;
}

// The field coinUnlock holds the price in souls for TypeUnlock::Souls and in coins for the last
// case, while the gem price comes from HeroOffer. Of the three, only the coin payment is logged
// here.
bool TryPayFor(const CharacterData& hero) {
    if (hero.typeUnlock == TypeUnlock::Souls)
        return TrySpendSouls(hero.idSoulUnlock, hero.coinUnlock);
    if (hero.typeUnlock == TypeUnlock::CoinPvp) return TrySpendGems(HeroOffer::GemPrice(hero));
    if (!TrySpendCoins(hero.coinUnlock)) return false;
    VariableSystem::LogResource("sink", "buyhero", hero.coinUnlock);
    return true;
}

}  // namespace

void FormHero::OnClickUnlock() {
    PlaySoundClick();
    const HeroPtr hero = dataCharCurrent();
    if (hero->isUnlock) return;
    // Story heroes and VIP heroes are not sold here: the click leads to the screen that gives
    // them. TryPayFor is reached only for the rest, and Unlock only after it has succeeded.
    if (HeroOffer::IsStoryHero(*hero)) {
        VariableSystem::gameMode = GameMode::Story;
        Menu().formStory->Open();
        Close();
    } else if (hero->typeUnlock == TypeUnlock::VipMember) {
        Menu().formBattlePass->Open();
    } else if (TryPayFor(*hero)) {
        Unlock();
    }
}

void FormHero::Unlock() {
    dataCharCurrent()->isUnlock = true;
    DataCache::SaveDataChar();
    VariableSystem::GetCountHeroesUnlocked();
    // The save has replaced the records, so the list, the count and the hero panels are drawn
    // again from the new ones.
    Init();
    SetInforItemHero();
    stage->ShowEffChar();
    // The upgrade button has taken this one's place, and a second tap must not buy a level.
    objCover->SetActive(true);
    After(HeroStage::kChargeSeconds, [this] { objCover->SetActive(false); });
}

void FormHero::OnClickUpgrade() {
    const HeroPtr hero = dataCharCurrent();
    if (hero->level >= hero->levelMax) return;
    int price = hero->coinUpgrade;
    if (Menu().formTutorialUpgrade->IsAtUpgradeStep()) {
        Menu().formTutorialUpgrade->OnNextGuideDelay(kTutorialPause);
        // The tutorial's upgrade is free, yet it runs through the same payment, log and save as a
        // paid one, with a price of 0.
        price = 0;
    }
    PlaySoundClick();
    if (!TrySpendCoins(price)) {
        stage->HideCharge();
        return;
    }
    VariableSystem::LogResource("sink", "upgradehero", price);

    ++hero->level;
    DataCache::SaveDataChar(idHero);
    // Here hero is still the record from before the save and dataCharCurrent() returns the one
    // that replaced it, so the pop-up gets both.
    popupSkillUpgrade->CheckShowSkillUpgrade(*hero, *dataCharCurrent());
    Init();
    SetInforItemHero();
    stage->ShowEffChar();
}

void FormHero::OnClickBreakThrough() {
    const HeroPtr hero = dataCharCurrent();
    if (!HeroOffer::CanBreakThrough(*hero)) return;
    // The test above comes first so that no souls are taken from a hero that cannot break through.
    if (!TrySpendSouls(hero->idSoulBreak, hero->valueSoulsBreak)) return;
    ++hero->indexBreakthrough;
    DataCache::SaveDataChar();
    Init();
    SetInforItemHero();
    // Fetched again, because hero is out of date after the save.
    popupEffStar->Init(*dataCharCurrent());
}
