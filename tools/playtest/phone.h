#pragma once

#include <map>
#include <optional>
#include <string>
#include <utility>

#include "engine/base/enum.h"
#include "engine/base/ref.h"
#include "server/route.h"

class Game;

/// What becomes of a rewarded video: watched to its end, closed early, failing as it is shown, not
/// to be had at all, or left on the screen for the scenario to tap.
NAMED_ENUM(VideoMode, reward, skip, fail, none, manual);

/// The network, the servers and the videos around the game. All can be set before a launch.
class Phone {
public:
    /// A request is answered this many steps after it was made, unless `SetReply` says otherwise.
    static constexpr int kReplySteps = 3;
    /// A video that is not `manual` is over after this many.
    static constexpr int kVideoSteps = 12;

    void SetNetwork(bool on);
    void SetVideo(VideoMode mode);
    void SetReply(const std::string& path, ServerReply reply, std::optional<double> delaySeconds);
    /// The last request that the local server got on that path.
    std::optional<ServerRequest> Sent(const std::string& path) const;
    /// The last web page that the game opened since its launch.
    const std::optional<std::string>& Opened() const { return opened; }
    /// How many button clicks the speaker has played since this was last asked, or the launch.
    int TakeClicks() { return std::exchange(clicks, 0); }

    /// For the driver: as the game is launched, and before each step.
    void Attach(Game& launched);
    void Step();

private:
    int StepsFor(const std::string& url) const;
    void Apply();

    Ref<Game> game;
    std::optional<bool> network;
    std::optional<std::string> opened;
    int clicks = 0;
    Tracked listening;
    VideoMode video = VideoMode::reward;
    int stepsWatched = 0;
    std::map<std::string, ServerReply> replies;
    std::map<std::string, int> delays;
};
