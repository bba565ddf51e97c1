#pragma once

#include <optional>
#include <vector>

#include "engine/scene/blueprint.h"
#include "menu/rewards/wheel/mini_game.h"
#include "menu/rewards/wheel/wheel_maths.h"

class AudioSource;

namespace Q3::MiniGames {

class PrizeWheel_Reward;

/// The wheel. A round draws its slice first and then turns so as to stop on it, with the pointer
/// flicking over a peg at each border; the prize is paid when it has stopped.
class PrizeWheel : public MiniGame {
public:
    /// Builds the slices of `tables/wheel.json`, and turns back to the first.
    void SetupGame() override;
    void StartRound() override;
    /// Makes the next round land on this slice.
    void ForceReward(int index) { mForceReward = index; }
    /// Asks for a free spin, drawn or landing on the slice given.
    void StartSpinning();
    void StartSpinning(int index);

    /// At the start of a spin, and at its stop with the slice won.
    Signal<> OnStartSpinning;
    Signal<int> OnFinishSpinning;

    // The layout may set these.
    /// Where the pointer stands, in quarter turns clockwise from the top.
    int SelectorDirection = 0;
    /// Stops in the middle of the slice won rather than anywhere in it.
    bool CenterOnElement = false;
    /// Degrees left between one slice and the next.
    float Elements_Spread = 0;
    /// Degrees by which the pegs stand off the slices' first edges.
    float KnotsOffset = 0;
    /// The pointer goes round the still wheel instead.
    bool RotateSelector = false;
    /// The pointer is a hand at the centre, which no peg touches.
    bool AnchorSelectorToCenter = false;
    float SelectorElasticAmplitud = 0;
    float Sound_KnotCollision_MinVolume = 0.2f;
    float Sound_KnotCollision_MaxVolume = 1;
    /// From the stop to the prize; below 0 there is none.
    float TimeCollectReward = 0;
    /// From the stop until the next spin may begin; below 0 it never may.
    float TimeNewRound = 0;

private:
    void Bind(Binder& layout) override;
    void Update() override { UpdateSelector(); }
    void AskForRound();
    /// Where the pointer stands, clockwise from the top.
    float SelectorAngle() const { return static_cast<float>(SelectorDirection) * 90; }
    /// Where the pointer stands now: a pointer that goes round has turned back by the turn.
    float PointerAngle() const { return RotateSelector ? SelectorAngle() - turn : SelectorAngle(); }
    /// Turns the wheel, or the pointer the other way, and places the pointer.
    void ApplyTurn(float angle);
    float StopAngle(int slice) const;
    Sequence DoPlay(int slice);
    void UpdateSelector();
    void LuckyReward(int slice);

    // The layout may change these.
    bool Elements_EqualDistribution = true;
    float Rotation_MinCycles = 2;
    float Rotation_MaxCycles = 4;
    float Rotation_MinTime = 3;
    float Rotation_MaxTime = 4;
    float SpeedUpTime = 0.2f;
    float Friction = 5;
    float SelectorElasticDuration = 1;
    float SelectorElasticPeriod = 0.3f;
    PointerGeometry pointer;

    Blueprint sliceTemplate;
    Blueprint knotTemplate;
    Ref<GameObject> Wheel;
    Ref<GameObject> Rewards;
    Ref<GameObject> Knots;
    Ref<GameObject> Selector;
    Ref<AudioSource> audioKnot;

    std::vector<Ref<PrizeWheel_Reward>> mRewards;
    std::vector<float> weights;
    std::vector<SliceSpan> spans;
    int id_result = 0;
    std::optional<int> mForceReward;

    /// The slice whose first peg passed last, for the ticking.
    int sliceAtTop = 0;
    /// Where a peg last held the pointer, and how long ago.
    float springFrom = 0;
    float springSeconds = 0;
    /// The pointer's lean off its direction.
    float springAngle = 0;
    /// The wheel's turn against the pointer, whichever of them moves.
    float turn = 0;
};

}  // namespace Q3::MiniGames
