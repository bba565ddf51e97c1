#include "data/data_cache.h"
#include "data/save/key_data.h"
#include "data/variable_system.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/blueprint.h"
#include "engine/scene/scenes.h"
#include "engine/ui/text.h"
#include "menu/menu_manager.h"
#include "menu/rewards/popup_gift_hero.h"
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

// A season closed on the way in from an invitation shows its gems on the league screen too.
TEST_F(LeagueScreens, TheSeasonsGemsShowOnTheLeagueScreenWhenClosedFromAnInvitation) {
    ObscuredPrefs::SetInt(KeyData::keyCountMatchLeague + 0, 9);
    Menu().formPvp->SetInitLeagueAuto(0);
    const GameObject* gems = FindId(Menu().formPvp->Object(), "txtCoinPvp");
    ASSERT_NE(gems, nullptr);
    EXPECT_EQ(VariableSystem::Gems.Get(), 2);
    EXPECT_EQ(const_cast<GameObject*>(gems)->GetComponent<Text>()->GetText(), "2");
}

// Only the shop's own heroes open the new-hero pop-up; any other hero bought there opens nothing.
TEST_F(LeagueScreens, OnlyTheShopsOwnHeroesOpenTheNewHeroPopUp) {
    for (const auto& [hero, opens] : {std::pair{55, true}, {3, false}}) {
        SCOPED_TRACE(hero);
        DataCache::arrCharData.at(hero)->isUnlock = false;
        DataCache::arrCharData.at(hero)->coinUnlock = 10;
        VariableSystem::Gems.Set(10);
        GameObject& offer = Blueprint::FromText("<include src='screens/league/offer' ID='" +
                                                std::to_string(hero) + "'/>")
                                .Instantiate();
        Steps(1);
        Press(offer, "OnClickBuyHero");
        Steps(2);
        EXPECT_TRUE(DataCache::arrCharData.at(hero)->isUnlock);
        EXPECT_EQ(Menu().formGiftHero->isOpened, opens);
        Menu().formGiftHero->Close();
        offer.Destroy();
        Wait(1);
    }
}

}  // namespace
