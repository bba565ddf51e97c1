#include "menu/profile/boards/board_screen.h"

#include <utility>

#include "engine/base/log.h"
#include "engine/scene/binder.h"
#include "engine/ui/scroll_list.h"
#include "engine/ui/text.h"
#include "menu/menu_manager.h"
#include "menu/profile/boards/item_leaderboard.h"

namespace {

/// Rows made in one frame, so that a long board does not hold up the frame it arrives in.
constexpr int kRowsPerStep = 20;

}  // namespace

void BoardScreen::Bind(Binder& layout) {
    FormBase::Bind(layout);
    layout.Field("pnLoading", pnLoading);
    layout.Field("objFailedConnect", objFailedConnect);
    layout.Field("rectGrid", rectGrid);
    layout.Field("objEntryTop", objEntryTop);
    layout.Field("objEntry", objEntry);
    layout.Handler("OnClickReconnect", &BoardScreen::OnGetLeaderboard);
    layout.Handler("OnClickBack", &BoardScreen::Close);
}

void BoardScreen::Open() {
    FormBase::Open();
    OnGetLeaderboard();
}

void BoardScreen::OnGetLeaderboard() {
    if (isLoaded) return;
    if (host == Host::kShared) isLoaded = true;
    pnLoading->SetActive(true);
    objFailedConnect->SetActive(false);
    OnRequest();
    Sequence request = (NetController::instance->*read)(
        [this](const std::vector<BoardRow>& rows) { OnLoaded(rows); },
        [this](const std::string& error) { OnErrorLoadData(error); });
    // The manager is never hidden, and it ends with the scene, as this screen does. The screen's
    // own request dies when the screen is hidden.
    Component& runner = host == Host::kShared ? static_cast<Component&>(Menu()) : *this;
    runner.StartSequence(std::move(request));
}

void BoardScreen::OnFailed(const std::string& error) {
    Log::Debug("Load Data Failed: {}", error);
}

void BoardScreen::OnLoaded(const std::vector<BoardRow>& rows) {
    isLoaded = true;
    pnLoading->SetActive(false);
    if (!rows.empty() && rows.front().*score > 0) OnLeader(rows.front());
    // Rows once begun are all made, whatever becomes of the screen.
    Menu().StartSequence(IEBuildRows(rows));
}

void BoardScreen::OnErrorLoadData(const std::string& error) {
    OnFailed(error);
    isLoaded = false;
    pnLoading->SetActive(false);
    objFailedConnect->SetActive(true);
}

Sequence BoardScreen::IEBuildRows(std::vector<BoardRow> rows) {
    int count = 0;
    for (size_t i = 0; i < rows.size(); ++i) {
        if (rows[i].*score <= 0) continue;
        // A medal follows the place that the row is shown at, not the reply's order, which may
        // hold rows without a score: a board never shows one place twice.
        const auto place = static_cast<size_t>(count);
        const Blueprint& entry = place < objEntryTop.size() ? objEntryTop[place] : objEntry;
        auto& item = entry.Instantiate<ItemLeaderboard>(&rectGrid->Object());
        item.Init(++count, rows[i], rows[i].*score);
        if (count % kRowsPerStep == 0) co_await NextFrame{};
    }
    // A list that was made shows from its top; later openings leave it where it was left.
    if (count > 0) rectGrid->ScrollToStart();
}
