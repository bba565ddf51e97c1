#pragma once

#include "engine/scene/component.h"
#include "menu/rewards/stored_wait.h"

class Button;
class Text;

namespace Q3::MiniGames {

class MiniGame;

/// Decides which spins are allowed: a free one and one for a video, each after its own wait, and
/// one for coins at any time. A round lasts from the start until the wheel is ready again.
class MiniGame_Controller : public Component {
public:
    /// A free spin, while the game is on.
    void ValidateRound();
    void AllowRound();
    void AllowVideoRound();
    void AllowPayRound();

    /// The prize is being paid. The wait begins in the same step, so that no exit can part them.
    void OnPrize();
    /// The paid spin comes back, and the round is over.
    void OnReadyForNextRound();
    /// The round is over, and the screen may be left; on a wheel that is never ready again the paid
    /// spin stays shut.
    void OnRoundOver();
    bool IsSpinning() const { return spin != Spin::None; }

    /// Lays the wheel out and makes it ready after `TimeBeforeStartRound`; the screen does so when
    /// it opens.
    void StartGame();
    /// No free spin is allowed, and the paid spin does not come back, until the game starts again.
    void StopGame() { mIsPlaying = false; }
    void ResetGame() {
        StopGame();
        StartGame();
    }

    /// From the screen's opening until the paid spin may be bought; below 0 never. The layout may
    /// set it.
    float TimeBeforeStartRound = 0;
    /// Starts the game when the screen opens. The layout may clear it.
    bool StartGameOnEnable = true;

private:
    enum class Spin { None, Free, Video, Pay };

    void Bind(Binder& layout) override;
    void OnEnable() override;
    /// Back in the foreground the wheel is laid out again, unless it turns.
    void OnApplicationPause(bool paused) override {
        if (!paused) InitMinigame();
    }
    void InitMinigame();
    void Update() override { InitTimer(); }
    void Begin(Spin kind);
    /// Shows both waits, and which buttons can be pressed.
    void InitTimer();

    Spin spin = Spin::None;
    /// The wait of the spin under way has been started.
    bool isWaitKept = false;
    /// The wheel has been ready since its last spin.
    bool isReady = true;
    bool mIsPlaying = false;
    /// The free spin's wait, in seconds.
    int TimeToReset = 0;
    /// The video spin's wait, in minutes, as the configuration had it when the screen was shown.
    int TimeToNextRound = 0;
    const StoredWait freeWait{"nextspinFreeTIme", StoredWait::Unreadable::Kept};
    const StoredWait videoWait{"nextspin", StoredWait::Unreadable::Kept};

    Ref<MiniGame> Game;
    Ref<Button> btnFree;
    Ref<Button> btnVSpin;
    Ref<Button> btnPay;
    Ref<GameObject> objBadge;
    Ref<Text> txtCountTimeFree;
    Ref<Text> CountTimeText;
    Ref<Text> txtCoinPay;
    Ref<Text> txtFly;
};

}  // namespace Q3::MiniGames
