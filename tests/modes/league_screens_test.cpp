#include "engine/scene/scenes.h"
#include "menu/menu_manager.h"
#include "modes/league/form_invite_pvp.h"
#include "support/menu_test.h"

namespace {

using LeagueScreens = MenuTest;

TEST_F(LeagueScreens, ARestartedInvitationRunsOnFromTheTimeLeft) {
    FormInvitePvp& invitation = *Menu().formInvitePvp;
    invitation.Init(2);
    Wait(5.5f);
    invitation.StartShow();
    Wait(23);
    EXPECT_TRUE(invitation.isOpened);
    Wait(2.5f);
    EXPECT_FALSE(invitation.isOpened);
}

}  // namespace
