/*
 * Puts dashes for the leader's name and stage as a request starts, then replaces them from the
 * reply's first row and passes the same leader on through onLeader. If that row has no score, or
 * there is none, the dashes stay.
 */
#include "menu/profile/boards/form_leaderboard_power_mode.h"

#include "data/data_cache.h"
#include "engine/scene/binder.h"
#include "engine/ui/text.h"

REGISTER_COMPONENT(FormLeaderboardPowerMode);

namespace {

// Testing for digits first turns away "-1" and "3a". The row must also lie inside the table: with
// 10 heroes, "9" is accepted and "10" gives no hero.
std::optional<int> HeroRow(std::string_view digits) {
    if (digits.find_first_not_of("0123456789") != std::string_view::npos) return std::nullopt;
    const std::optional<int> row = Parse<int>(digits);
    return row && *row < std::ssize(DataCache::HeroTable()) ? row : std::nullopt;
}

}  // namespace

void FormLeaderboardPowerMode::Bind(Binder& layout) {
    BoardScreen::Bind(layout);
    layout.Field("txtName", txtName);
    layout.Field("txtStage", txtStage);
}

void FormLeaderboardPowerMode::OnRequest() {
    txtName->SetText("-");
    txtStage->SetText("-");
}

void FormLeaderboardPowerMode::OnLeader(const BoardRow& row) {
    const TowerLeader leader{row.Name, ToInt(row.StagePowerChallenge), HeroRow(row.CharStrongest)};
    txtName->SetText(leader.name);
    txtStage->SetText(std::to_string(leader.floor));
    onLeader.Emit(leader);
}
