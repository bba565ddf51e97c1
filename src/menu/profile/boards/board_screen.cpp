#include "menu/profile/boards/board_screen.h"

#include <utility>

#include "engine/base/log.h"
#include "engine/scene/binder.h"
#include "engine/ui/scroll_list.h"
#include "engine/ui/text.h"
#include "menu/menu_manager.h"
#include "menu/profile/boards/item_leaderboard.h"

namespace {

/// Beyond this place, a rank reads ">1000".
constexpr int kMostRows = 1000;
constexpr int kRowsPerStep = 20;
/// A shorter board is made up to this many places with open ones, as many as the tallest
/// screen shows, so that its panel never stands half empty.
constexpr int kShownRows = 9;

}  // namespace

void BoardScreen::Bind(Binder& layout) {
    FormBase::Bind(layout);
    layout.Field("pnLoading", pnLoading);
    layout.Field("objFailedConnect", objFailedConnect);
    layout.Field("objEmpty", objEmpty);
    layout.Field("rectGrid", rectGrid);
    layout.Field("objEntryTop", objEntryTop);
    layout.Field("objEntry", objEntry);
    layout.Field("objEntryOpen", objEntryOpen);
    layout.Handler("OnClickReconnect", [this] {
        PlaySoundClick();
        OnGetLeaderboard();
    });
    layout.Handler("OnClickBack", [this] {
        PlaySoundClick();
        Close();
    });
}

void BoardScreen::Open() {
    FormBase::Open();
    rectGrid->ScrollToStart();
    OnGetLeaderboard();
}

void BoardScreen::OnGetLeaderboard() {
    if (std::exchange(isLoaded, true)) return;
    pnLoading->SetActive(true);
    objFailedConnect->SetActive(false);
    OnRequest();
    // The manager is never hidden, and it ends with the scene, as this screen does.
    Menu().StartSequence((NetController::instance->*read)(
        [this](const std::vector<BoardRow>& rows) { OnLoaded(rows); },
        [this](const std::string& error) { OnErrorLoadData(error); }));
}

void BoardScreen::OnFailed(const std::string& error) {
    Log::Debug("Load Data Failed: {}", error);
}

void BoardScreen::OnLoaded(const std::vector<BoardRow>& rows) {
    pnLoading->SetActive(false);
    if (!rows.empty() && rows.front().*score > 0) OnLeader(rows.front());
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
    for (size_t i = 0; i < rows.size() && count < kMostRows; ++i) {
        if (rows[i].*score <= 0) continue;
        // A medal follows the place that the row is shown at, not the reply's order, which may
        // hold rows without a score: a board never shows one place twice.
        const auto place = static_cast<size_t>(count);
        const Blueprint& entry = place < objEntryTop.size() ? objEntryTop[place] : objEntry;
        auto& item = entry.Instantiate<ItemLeaderboard>(&rectGrid->Object());
        item.Init(++count, rows[i], rows[i].*score);
        if (count % kRowsPerStep == 0) co_await NextFrame{};
    }
    objEmpty->SetActive(count == 0);
    if (count == 0) co_return;
    for (int rank = count + 1; rank <= kShownRows; ++rank) {
        GameObject& open = objEntryOpen.Instantiate(&rectGrid->Object());
        open.GetComponentInChildren<Text>()->SetText(std::to_string(rank));
    }
}
