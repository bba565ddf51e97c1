#pragma once

#include <string>
#include <vector>

#include "core/form_base.h"
#include "engine/scene/blueprint.h"
#include "online/net_controller.h"

class ScrollList;

/// What the three leaderboards share: the request, the loading and failure panels, and the list.
/// A board is fetched once for each visit to the menu. The raid's and the tower's requests go on
/// while their screens are hidden; the league's dies with its screen's hiding, and the next
/// opening asks again. A request that failed is made again by the reconnect button or the next
/// opening.
class BoardScreen : public FormBase {
public:
    void Open() override;
    /// Asks for the board, unless it is there or on its way.
    void OnGetLeaderboard();

    /// Where a board's request runs.
    enum class Host { kShared, kScreen };

protected:
    /// One of `NetController`'s reads.
    using Read = Sequence (NetController::*)(NetController::WebCallback,
                                             NetController::FailCallback);

    BoardScreen(Read boardRead, double BoardRow::* boardScore, Host requestHost = Host::kShared)
        : read(boardRead), score(boardScore), host(requestHost) {}

    void Bind(Binder& layout) override;
    /// Told the reply's first row, if that has a score.
    virtual void OnLeader(const BoardRow&) {}
    /// As the request starts.
    virtual void OnRequest() {}
    /// Told why a request failed; the panels are seen to.
    virtual void OnFailed(const std::string& error);

private:
    void OnLoaded(const std::vector<BoardRow>& rows);
    void OnErrorLoadData(const std::string& error);
    Sequence IEBuildRows(std::vector<BoardRow> rows);

    Read read;
    double BoardRow::* score;
    Host host;
    /// From the request on for a shared one, from the reply on for the screen's own.
    bool isLoaded = false;

    Ref<GameObject> pnLoading, objFailedConnect;
    Ref<ScrollList> rectGrid;
    /// For the reply's first three rows, and for all others.
    std::vector<Blueprint> objEntryTop;
    Blueprint objEntry;
};
