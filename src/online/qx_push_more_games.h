#pragma once

#include <string>
#include <vector>

#include "engine/base/ref.h"
#include "engine/time/sequence.h"

class Image;

/// The maker's other games: the one that the remote configuration promotes, and a list on the web
/// host for a rotating icon. There is one for the whole process. Every address in it comes from
/// outside, so only http and https are ever opened or fetched.
class QX_PushMoreGames : public Tracked {
public:
    struct ListedGame {
        std::string link;
        std::string icon;
        std::string name;
    };

    static QX_PushMoreGames* const current;

    /// Begins to listen. Nothing is promoted before this process's first configuration reply.
    void Start();
    void HandleRemoteUpdate();

    /// Whether a game is promoted that the player has not opened yet.
    bool HasOffer() const;
    /// Also true while there is no package to tell the promoted game by.
    bool CheckDownloadedGame() const;
    /// Opens the promoted game's page, and remembers that.
    void OnDownloadedGame();
    /// Downloads its icon. The image stays as it is unless a picture arrives.
    void CreateIconPush(Image& image) const;

    /// Fetches the list a second from now.
    void LoadDataMoreGames();
    /// Shows a listed game on the image, and another every five seconds.
    void RandomIconMoregame(Image& image);
    /// Opens the page of the game that was shown last.
    void OnClickMoreGame() const;

    bool isPush = false;
    std::string linkPush;
    std::string packagePush;
    std::string nameGame;
    std::string linkIconPush;
    std::vector<ListedGame> listedGames;

private:
    void ReadList(const std::string& xml);
    Sequence IECycleIcons(Ref<Image> image);

    std::string urlMoregames;
};
