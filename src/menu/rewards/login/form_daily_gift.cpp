/*
 * Runs a login calendar of 28 days from two saved numbers: the days claimed in this cycle and the
 * cycles completed before it. Init draws each day from them, and GetGift claims the next one
 * unless today's is taken. Both call StartCycleIfDue first, so a finished cycle rolls over before
 * a day is looked up. Closing the form may lead on to the upgrade tutorial or the daily challenge.
 */
#include "menu/rewards/login/form_daily_gift.h"

#include "core/sound_controller.h"
#include "core/text/tr.h"
#include "data/data_cache.h"
#include "data/rewards/gifts.h"
#include "data/variable_system.h"
#include "engine/anim/figure.h"
#include "engine/scene/binder.h"
#include "engine/ui/text.h"
#include "menu/heroes/form_hero.h"
#include "menu/heroes/form_tutorial_upgrade.h"
#include "menu/menu_manager.h"
#include "menu/rewards/login/item_daily_reward.h"
#include "menu/rewards/videos/form_free_coin.h"
#include "modes/daily/popup_dailly_challenge.h"
#include "online/qx_interface.h"

REGISTER_COMPONENT(FormDailyGift);

namespace {

constexpr int kDays = 28;
/// Paid in place of the first and the last day's hero, if that is owned.
constexpr int kCoinsForFirstHero = 1000;
constexpr int kCoinsForLastHero = 10000;
/// Whoever owns this hero is past needing the upgrade tutorial.
constexpr int kVeteranHeroRow = 7;
constexpr int kDailyChallengeLevel = 5;

/// The days of this cycle that are claimed, and the cycles before it.
constexpr Saved<int> dayGiftPresent{KeyData::keygiftDailyPresent};
constexpr Saved<int> indexWeek{"nextmonth"};

// The last claim leaves the count at 28. The next Init or GetGift resets it to 0 and adds one to
// indexWeek, and at any lower count this does nothing.
void StartCycleIfDue() {
    if (dayGiftPresent < kDays) return;
    dayGiftPresent = 0;
    ++indexWeek;
}

/// `id` counts the days of a cycle from 0, here and below.
int DayNumber(int id) {
    // Numbers run on across cycles: id 0 with indexWeek 1 gives 28 + 0 + 1 = 29.
    return indexWeek * kDays + id + 1;
}

const HeroGiftDaily& HeroOfDay(int id) {
    // Only id 0 is told apart, so any other id gets the table's last hero.
    return id == 0 ? HeroGiftDaily::All().front() : HeroGiftDaily::All().back();
}

Gift GiftOfDay(int id) {
    const GiftDaily& row = GiftDailyData::All().at(id).giftDaily;
    // The first cycle has its own type, amount and soul tier in each row; all later cycles share
    // the other set.
    const bool isFirst = indexWeek == 0;
    const int amount = isFirst ? row.value : row.valueNextMonth;
    switch (isFirst ? row.type : row.typeNextMonth) {
    case ResourceGame::Coin: return Gift::Coins(amount);
    case ResourceGame::CoinPvp: return Gift::Gems(amount);
    case ResourceGame::Soul: return Gift::Souls(isFirst ? row.typesoulStart : row.typesoul, amount);
    case ResourceGame::Hero: return Gift::Hero(HeroOfDay(id).idData, id == 0 ? 0 : 2);
    default: return {};
    }
}

void OnGetGift(int id) {
    Gift gift = GiftOfDay(id);
    // The swap for an owned hero is made only at payment, so the calendar, which draws from
    // GiftOfDay, goes on showing the hero. Only these replacement coins are logged here.
    if (gift.kind == Gift::Kind::Hero && DataCache::arrCharData.at(gift.index)->isUnlock) {
        gift = Gift::Coins(id == 0 ? kCoinsForFirstHero : kCoinsForLastHero);
        VariableSystem::LogResource("source", "dailygift", gift.amount);
    }
    gift.Pay();
}

// All three must hold: the tutorial's saved value is still 0, the veteran hero is locked, and the
// hero in row 0 is at level 0.
bool NeedsUpgradeTutorial() {
    return ObscuredPrefs::GetInt(KeyData::keyTutorialUpgrade) == 0 &&
           !DataCache::arrCharData.at(kVeteranHeroRow)->isUnlock &&
           DataCache::arrCharData.at(0)->level == 0;
}

void LeadToUpgradeTutorial() {
    const auto& heroes = Menu().formHero;
    const auto& tutorial = Menu().formTutorialUpgrade;
    Menu().formFreeCoin->Close();
    // With the hero screen already open the hint is not needed, so it is hidden and the tutorial
    // is checked there at once.
    if (heroes->isOpened) {
        tutorial->HideHeroHint();
        heroes->CheckTutorial();
    } else {
        tutorial->ShowHeroHint();
    }
}

}  // namespace

bool FormDailyGift::IsClaimedToday() {
    return ObscuredPrefs::GetInt(KeyData::keyPrevDay) == VariableSystem::DayOfYear();
}

void FormDailyGift::Bind(Binder& layout) {
    FormBase::Bind(layout);
    layout.Field("lstItemDailyreward", lstItemDailyreward);
    layout.Field("objHeroesNextGift", objHeroesNextGift);
    layout.Field("objOtherNextGift", objOtherNextGift);
    layout.Field("txtNameNextGift", txtNameNextGift);
    layout.Field("txtInforNextGift", txtInforNextGift);
    layout.Field("txtDayNextGift", txtDayNextGift);
    layout.Handler("GetGift", &FormDailyGift::GetGift);
}

void FormDailyGift::Open() {
    Init();
    FormBase::Open();
}

void FormDailyGift::Close() {
    // The tutorial goes first, and the challenge is offered only when it is not due. The level
    // must exceed 5, so the offer starts at 6.
    if (NeedsUpgradeTutorial()) {
        LeadToUpgradeTutorial();
    } else if (VariableSystem::IsPlayedChallenge == 0 &&
               VariableSystem::LevelMax > kDailyChallengeLevel) {
        Menu().popupDaillyChallenge->Open();
    }
    FormBase::Close();
}

void FormDailyGift::Init() {
    StartCycleIfDue();
    for (int id = 0; id < kDays; ++id) {
        ItemDailyReward& day = *lstItemDailyreward.at(id);
        day.Init(DayNumber(id), GiftOfDay(id));
        // With 3 days claimed, ids 0 to 2 are opened and id 3 can be claimed. Once it is, the
        // count is 4, and id 4 stays shut because today is already claimed.
        if (id < dayGiftPresent) {
            day.Opened();
        } else if (id == dayGiftPresent && !IsClaimedToday()) {
            day.OnGet();
        } else {
            day.NotOpen();
        }
    }
    // The next special day is always the last: a hero in the first cycle, gems in the others.
    GetGiftNextSpecial(kDays - 1);
}

void FormDailyGift::GetGiftNextSpecial(int id) {
    const Gift gift = GiftOfDay(id);
    const bool isHero = gift.kind == Gift::Kind::Hero;
    objHeroesNextGift->SetActive(isHero);
    objOtherNextGift->SetActive(!isHero);
    txtDayNextGift->SetText(TrNumbered(Key::Day, DayNumber(id)));
    if (isHero) {
        const CharacterData& hero = DataCache::HeroTable().at(gift.index);
        objHeroesNextGift->SetLook(ToIndex(hero.charId));
        txtNameNextGift->SetText(hero.name);
        txtInforNextGift->SetKey(HeroOfDay(id).keyDesHero);
    } else {
        txtNameNextGift->SetText(Tr(Key::DesLotsAGems));
        txtInforNextGift->SetText(Tr(Key::DesMoreGemFun));
    }
}

void FormDailyGift::GetGift() {
    // A second tap on the same day ends here, before the count moves.
    if (IsClaimedToday()) return;
    StartCycleIfDue();
    // Read before the count goes up, so the gift, the cell and the log all refer to the day being
    // claimed.
    const int id = dayGiftPresent;
    ++dayGiftPresent;
    // The count and the date are stored before the gift is paid, so a repeated call during the
    // payment would stop at the check above.
    ObscuredPrefs::SetInt(KeyData::keyPrevDay, VariableSystem::DayOfYear());
    OnGetGift(id);
    lstItemDailyreward.at(id)->Opened();
    // On the last day the count reaches 28 but indexWeek has not moved yet, so the first cycle
    // still logs day 28.
    QX_Interface::AnalyticsLogAds("dailygift_day_" + std::to_string(DayNumber(id)),
                                  VariableSystem::LevelMax);
    SoundController::Instance()->PlaySound(MenuSound::kReward);
}
