#pragma once

#include "menu/profile/boards/board_screen.h"

/// The league's board, by points, beside the player's own record.
class FormLeaderboard : public BoardScreen {
public:
    FormLeaderboard()
        : BoardScreen(&NetController::IEGetLeaderboard, &BoardRow::PvpPoint, Host::kScreen) {}
    void Open() override;

private:
    void Bind(Binder& layout) override;
    void SetInforUser();
    void OnRequest() override;
    /// The league's board tells a failure by its panel alone.
    void OnFailed(const std::string&) override {}

    Ref<Text> txtRank, txtScore, txtMatchWin, txtWinRate;
};
