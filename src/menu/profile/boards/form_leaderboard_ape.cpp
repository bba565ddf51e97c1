#include "menu/profile/boards/form_leaderboard_ape.h"

#include "core/util/formats.h"
#include "data/modes/data_ape_planet_mode.h"
#include "engine/scene/binder.h"
#include "engine/ui/text.h"

REGISTER_COMPONENT(FormLeaderboardApe);

void FormLeaderboardApe::Bind(Binder& layout) {
    BoardScreen::Bind(layout);
    layout.Field("txtScore", txtScore);
}

void FormLeaderboardApe::Open() {
    txtScore->SetText(Utils::GetCompactNumber(DataApePlanetMode::instance->HpCollect));
    BoardScreen::Open();
}
