// The seven leagues and the player's record.
#include "modes/league/form_pvp.h"

#include "data/data_cache.h"
#include "data/player.h"
#include "data/variable_system.h"
#include "engine/scene/binder.h"
#include "engine/ui/scroll_list.h"
#include "engine/ui/text.h"
#include "menu/hub/form_select_mode.h"
#include "menu/hub/popup_gift_end_rank.h"
#include "menu/menu_manager.h"
#include "menu/profile/boards/form_leaderboard.h"
#include "menu/profile/popup_change_infor_user.h"
#include "menu/profile/popup_select_avatar.h"
#include "menu/profile/popup_select_national.h"
#include "modes/league/form_shop_pvp.h"
#include "modes/league/item_league_pvp.h"
#include "modes/league/league_access.h"
#include "modes/league/league_rewards.h"
#include "online/net_controller.h"
#include "platform/device.h"

REGISTER_COMPONENT(FormPvP);

namespace {
/// Reaching league n, from 1, is the achievement n rows after this one.
constexpr int kFirstMatchAchievement = 26;
}  // namespace

void FormPvP::Bind(Binder& layout) {
    FormBase::Bind(layout);
    layout.Field("objPopupLuagues", objPopupLuagues);
    layout.Field("objLoading", objLoading);
    layout.Field("objLoadingRank", objLoadingRank);
    layout.Field("scrollLeagues", scrollLeagues);
    layout.Field("arrItemLeague", arrItemLeague);
    layout.Field("cardInSelectLeague", cardInSelectLeague);
    layout.Field("txtPvpRank", txtPvpRank);
    layout.Field("txtWinRateInleague", txtWinRateInleague);
    layout.Field("txtMatchWin", txtMatchWin);
    layout.Field("txtPvpPoint", txtPvpPoint);
    layout.Field("txtCoinPvp", txtCoinPvp);
    layout.Field("txtYourUnlocked", txtYourUnlocked);
    layout.Field("txtNameHeroStrongest", txtNameHeroStrongest);
    layout.Field("txtBPHeroStrongest", txtBPHeroStrongest);
    layout.Handler("OnGetLeaderboard", &FormPvP::OnGetLeaderboard);
    layout.Handler("OnClickShop", &FormPvP::OnClickShop);
    layout.Handler("OnClickEditInforUser", [] { Menu().formPopupChangeInforUser->Open(); });
    BindSearch(layout);
    BindPick(layout);
    // The signals belong to the popup classes and not to one popup, so no instance is needed to
    // connect. A change of name, avatar or flag redraws the whole card.
    for (Signal<>* change : {&PopupChangeInforUser::onChangeName, &PopupSelectAvatar::onChangeAvt,
                             &PopupSelectNational::onChangeNational}) {
        change->Connect(*this, [this] { OnSetInforUser(); });
    }
}

// The hero count and the strongest hero are brought up to date before InitLeagues, whose texts
// print CountHeroUnlocked, NameHeroStrongest and StrongestHeroBP.
void FormPvP::Open() {
    VariableSystem::GetCountHeroesUnlocked();
    VariableSystem::GetStrongestHeroBP();
    FormBase::Open();
    InitLeagues();
}

void FormPvP::Close() {
    Menu().formSelectMode->Open();
    objPopupLuagues->SetActive(false);
    FormBase::Close();
}

// The rank is asked for last, since its answer replaces the dash that SetInforUserPvp writes; the
// other way round, the dash could cover the answer.
void FormPvP::InitLeagues() {
    CheckOpenLeauges();
    SetInforUserPvp();
    SetCoinPvp();
    objPopupLuagues->SetActive(true);
    OnGetYourRank();

    scrollLeagues->ScrollToStart();
    for (const Ref<ItemLeaguePvp>& cell : arrItemLeague) {
        // Each open cell is centred in turn, so the last open one decides where the list rests:
        // with cells 0 to 2 open, that is cell 2. With none open it stays at the start.
        if (!cell->IsLocked()) scrollLeagues->CentreOn(*cell->GetComponent<Widget>());
    }
}

void FormPvP::CheckOpenLeauges() {
    for (const League& league : League::All()) {
        // A league that asks nothing keeps the look that its layout gives it.
        if (league.condition.empty()) continue;
        // The index of the league's type picks the cell, so arrItemLeague has to follow the order
        // of that enum.
        OnChangeStateLeague(ToIndex(league.luagueType), LeagueAccess::IsOpen(league));
    }
}

void FormPvP::OnChangeStateLeague(int id, bool isActive) {
    if (!isActive) return arrItemLeague.at(id)->Locked();
    arrItemLeague.at(id)->Unlocked();
    // Id 0 has no achievement, and id 3 reports to row 26 + 3 = 29. This runs at each check that
    // finds the league open, not just at the first.
    if (id > 0) Player::UpdateProgressAchievement(kFirstMatchAchievement + id, 1, false);
}

void FormPvP::SetInforUserPvp() {
    // Records are appended on every opening, so the old ones and their sums go first. They stand
    // in the order of League::All(), as the hero pick reads both lists with the same index.
    arrLuagueData.clear();
    totalWon = totalPlayed = 0;
    for (const League& league : League::All()) {
        const LeagueData& record = arrLuagueData.emplace_back(LeagueData::Of(league));
        arrItemLeague.at(ToIndex(league.luagueType))->Show(league, record);
        totalWon += record.matchWin;
        totalPlayed += record.matchPlayed;
    }
    // Taken from the sums and not averaged over the leagues: 1 win of 1 and 4 of 9 count as 5 of
    // 10.
    winRate = LeagueRewards::WinRate(totalWon, totalPlayed);
    // Needs the filled records, and runs before the texts below so that they print the points as
    // the season's end leaves them.
    OnSetRewardEndPvp();

    using namespace VariableSystem;
    txtPvpRank->SetText("-");
    txtWinRateInleague->SetText(fmt::format("{} %", winRate));
    txtMatchWin->SetText(std::to_string(totalWon));
    txtPvpPoint->SetText(fmt::to_string(PointPvp.Get()));
    txtNameHeroStrongest->SetText(NameHeroStrongest.Get());
    txtBPHeroStrongest->SetText(std::to_string(StrongestHeroBP));
    txtYourUnlocked->SetText(
        fmt::format("{}/{}", CountHeroUnlocked, DataCache::arrCharData.size()));
    OnSetInforUser();
}

void FormPvP::SetCoinPvp() {
    txtCoinPvp->SetText(std::to_string(VariableSystem::Gems.Get()));
}

void FormPvP::OnSetRewardEndPvp() {
    // An empty result means that nothing was paid, and then no popup appears.
    if (const auto paid = LeagueRewards::CloseSeason(arrLuagueData)) {
        Menu().popupGiftEndRank->Init(paid->giftCoins, paid->giftPvpCoins);
        SetCoinPvp();
    }
}

void FormPvP::OnSetInforUser() {
    cardInSelectLeague->Show(Contender::ThePlayer());
}

// Looks for this device's row among those the server returns. The loading mark goes on before the
// request, and either callback takes it off. An answer without the player's row leaves yourRank
// and the text as they were.
void FormPvP::OnGetYourRank() {
    const auto onRows = [this](const std::vector<BoardRow>& rows) {
        objLoadingRank->SetActive(false);
        const auto own = std::ranges::find(rows, Device::Facts().uniqueId, &BoardRow::Id);
        if (own == rows.end()) return;
        yourRank = own->row_number;
        txtPvpRank->SetText(std::to_string(yourRank));
    };
    const auto onFailure = [this](const std::string&) { OnErrorCallbackYourRank(); };
    objLoadingRank->SetActive(true);
    StartSequence(NetController::instance->IEGetYourRank(onRows, onFailure));
}

void FormPvP::OnErrorCallbackYourRank() {
    objLoadingRank->SetActive(false);
    txtPvpRank->SetText(">1000");
}

void FormPvP::OnGetLeaderboard() {
    PlaySoundClick();
    Menu().formLeaderboard->Open();
}

void FormPvP::OnClickShop() {
    PlaySoundClick();
    formShopPvp->Open();
}
