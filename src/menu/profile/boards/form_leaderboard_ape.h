#pragma once

#include "menu/profile/boards/board_screen.h"

/// The raid's board, by the damage dealt to all titans.
class FormLeaderboardApe : public BoardScreen {
public:
    FormLeaderboardApe()
        : BoardScreen(&NetController::IEGetLeaderboardApeMode, &BoardRow::RaidScore) {}
};
