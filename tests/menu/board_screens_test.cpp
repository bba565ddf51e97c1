/*
 * Runs the menu scene against the fixture's local server, whose answer the test replaces, and
 * checks that the leaderboard makes one cell for each row received and that closing and reopening
 * it leaves the scroll position alone.
 */
#include <string>

#include "data/game_data.h"
#include "engine/scene/scenes.h"
#include "engine/scene/world.h"
#include "engine/ui/scroll_list.h"
#include "menu/profile/boards/form_leaderboard_power_mode.h"
#include "menu/profile/boards/item_leaderboard.h"
#include "online/online_test.h"
#include "support/menu_test.h"

namespace {

/// The menu scene, talking to the local server.
class BoardScreens : public OnlineTest {
protected:
    BoardScreens() {
        // Both stores are emptied before GameData::Load and the scene's start, so nothing saved
        // earlier reaches them; the tutorial key keeps the first-run fight from starting.
        PlayerPrefs::DeleteAll();
        ObscuredPrefs::DeleteAll();
        GameData::Load();
        ObscuredPrefs::SetInt(KeyData::keyTutorialInGame, 1);
        Scenes::LoadNow("menu");
        Steps(1);
        // The scene's load took the fixture's own host, and its link to the network, with it.
        world.onInput.Connect(GameObject::Create().AddComponent<Component>(), Http::Poll);
    }
};

TEST_F(BoardScreens, ALongBoardShowsEveryPlayerAndAReopeningLeavesItsListWhereItWas) {
    constexpr int kPlayers = 1001;
    Json rows = Json::array();
    for (int i = 0; i < kPlayers; ++i) {
        // The scores fall from 2000 for P0 to 1000 for P1000, so the rows arrive already ranked.
        rows.push_back({{"Name", "P" + std::to_string(i)}, {"StagePowerChallenge", 2000 - i}});
    }
    server.Override("/api/user/getleaderboardStage.php", {200, Json{{"data", rows}}.dump()});
    FormLeaderboardPowerMode& board = *SceneRef<FormLeaderboardPowerMode>();
    board.Open();
    Wait(3);
    EXPECT_EQ(std::ssize(board.Object().GetComponentsInChildren<ItemLeaderboard>()), kPlayers);

    // Scrolled to the last player.
    auto& list = *FindId(board.Object(), "rectGrid")->GetComponent<ScrollList>();
    list.SetNormalizedPosition(0);
    board.Close();
    Wait(1);
    board.Open();
    Steps(1);
    EXPECT_FLOAT_EQ(list.NormalizedPosition(), 0);
}

}  // namespace
