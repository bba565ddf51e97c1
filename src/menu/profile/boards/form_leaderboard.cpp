/*
 * Fills in the player's own points, wins and win rate beside the league's board, and leaves the
 * request and the rows to BoardScreen. The player's own place does not come from the board's reply
 * but from the league screen's yourRank.
 */
#include "menu/profile/boards/form_leaderboard.h"

#include <algorithm>

#include <fmt/format.h>

#include "data/data_extenstions.h"
#include "data/variable_system.h"
#include "engine/base/log.h"
#include "engine/scene/binder.h"
#include "engine/ui/text.h"
#include "menu/menu_manager.h"
#include "modes/league/form_pvp.h"

REGISTER_COMPONENT(FormLeaderboard);

void FormLeaderboard::Bind(Binder& layout) {
    BoardScreen::Bind(layout);
    layout.Field("txtRank", txtRank);
    layout.Field("txtScore", txtScore);
    layout.Field("txtMatchWin", txtMatchWin);
    layout.Field("txtWinRate", txtWinRate);
}

void FormLeaderboard::Open() {
    SetInforUser();
    BoardScreen::Open();
    // Written after the base call, because that may run OnRequest, which puts a dash in the same
    // text. A rank of 0 or below reads ">1000".
    const int rank = Menu().formPvp->yourRank;
    txtRank->SetText(rank > 0 ? std::to_string(rank) : ">1000");
}

void FormLeaderboard::OnRequest() {
    // An opening shows the own place again; asking from the failure panel leaves the dash.
    txtRank->SetText("-");
    Log::Debug("On IE Load LB");
}

void FormLeaderboard::SetInforUser() {
    txtScore->SetText(fmt::to_string(VariableSystem::PointPvp.Get()));

    txtMatchWin->SetText(DataExtenstions::GetMatchWinPvp());
    txtWinRate->SetText(fmt::format("{}%", ToInt(DataExtenstions::GetWinRate())));
}
