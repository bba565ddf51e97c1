#pragma once

#include "engine/base/signal.h"
#include "engine/scene/component.h"

namespace Q3::MiniGames {

class MiniGame_Controller;

/// One outcome of a game of chance.
class MiniGame_Reward : public Component {
public:
    Signal<> OnRewarded;
    /// The round after the one that it was won in has begun.
    Signal<> OnRespin;
    /// Winning it ends the controller's game. The layout may set it.
    bool EndGame = false;
};

/// A game of chance. Its controller says when a round may be played.
class MiniGame : public Component {
public:
    virtual void SetupGame() = 0;
    virtual void StartRound() = 0;

    Ref<MiniGame_Controller> Controller;
    /// Once the game is laid out.
    Signal<> OnStart;
    /// Lays itself out whenever it is shown. The layout may set it.
    bool SetupGameOnEnable = false;

protected:
    void OnEnable() override {
        if (SetupGameOnEnable) SetupGame();
    }
};

}  // namespace Q3::MiniGames
