#pragma once

#include <optional>
#include <string>

#include "menu/profile/boards/board_screen.h"

/// Who has climbed highest.
struct TowerLeader {
    /// From outside: draw it without markup.
    std::string name;
    int floor = 0;
    /// The strongest hero's row, if the server named one that the hero table has.
    std::optional<int> hero;
};

/// The tower's board, by floor. The tower screen calls `OnGetLeaderboard` as it opens, and shows
/// the leader too.
class FormLeaderboardPowerMode : public BoardScreen {
public:
    FormLeaderboardPowerMode()
        : BoardScreen(&NetController::IEGetLeaderboardStage, &BoardRow::StagePowerChallenge) {}

    /// Raised when the board arrives, unless it is empty.
    static inline Signal<const TowerLeader&> onLeader;

private:
    void Bind(Binder& layout) override;
    void OnLeader(const BoardRow& row) override;
    void OnRequest() override;

    Ref<Text> txtName, txtStage;
};
