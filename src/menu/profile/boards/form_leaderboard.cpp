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
}

void FormLeaderboard::OnRequest() {
    // The own place stays a dash until the screen opens again with the board fetched.
    txtRank->SetText("-");
    Log::Debug("On IE Load LB");
}

void FormLeaderboard::SetInforUser() {
    const int rank = Menu().formPvp->yourRank;
    txtRank->SetText(rank > 0 ? std::to_string(rank) : ">1000");
    txtScore->SetText(fmt::to_string(VariableSystem::PointPvp.Get()));

    txtMatchWin->SetText(DataExtenstions::GetMatchWinPvp());
    txtWinRate->SetText(fmt::format("{}%", ToInt(DataExtenstions::GetWinRate())));
}
