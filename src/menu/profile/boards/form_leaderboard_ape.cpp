/*
 * Registers the raid's board, whose behaviour comes entirely from BoardScreen.
 */
#include "menu/profile/boards/form_leaderboard_ape.h"

#include "engine/scene/binder.h"

REGISTER_COMPONENT(FormLeaderboardApe);
