#include "engine/audio/audio_source.h"
#include "engine/scene/scenes.h"
#include "menu/menu_manager.h"
#include "modes/league/form_invite_pvp.h"
#include "modes/league/form_pvp.h"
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

// The search for an opponent is silent, the moment it finds one included.
TEST_F(LeagueScreens, TheSearchForAnOpponentMakesNoSound) {
    const GameObject* search = FindId(Menu().formPvp->Object(), "popupFindPlayer");
    ASSERT_NE(search, nullptr);
    EXPECT_TRUE(search->GetComponentsInChildren<AudioSource>().empty());
}

}  // namespace
