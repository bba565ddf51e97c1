/*
 * Draws a slice by weight, turns the wheel so that it stops there and pays what the slice holds.
 * SetupGame must run first, since it fills the spans, weights and rewards that a round indexes.
 * StartRound picks the index and hands it to DoPlay, a sequence that moves the wheel frame by
 * frame, while Update runs UpdateSelector to tick the pegs and bend the pointer. The two share
 * `turn`, `springAngle` and `springSeconds`: the lean left at the stop decides how far DoPlay
 * rolls back. The prize follows the drawn index and is not read off the angle.
 */
#include "menu/rewards/wheel/prize_wheel.h"

#include <algorithm>
#include <utility>

#include "core/sound_controller.h"
#include "data/data_cache.h"
#include "data/player.h"
#include "data/rewards/gifts.h"
#include "engine/audio/audio_source.h"
#include "engine/base/random.h"
#include "engine/scene/binder.h"
#include "menu/rewards/wheel/mini_game_controller.h"
#include "menu/rewards/wheel/prize_wheel_reward.h"

namespace Q3::MiniGames {

REGISTER_COMPONENT(PrizeWheel);

namespace {

constexpr float kRollBackSeconds = 2;
constexpr float kRollBackSpeedUp = 1;
constexpr float kPayoutSeconds = 0.1f;

}  // namespace

void PrizeWheel::Bind(Binder& layout) {
    layout.Value("SelectorDirection", SelectorDirection);
    layout.Value("CenterOnElement", CenterOnElement);
    layout.Value("Elements_Spread", Elements_Spread);
    layout.Value("KnotsOffset", KnotsOffset);
    layout.Value("RotateSelector", RotateSelector);
    layout.Value("AnchorSelectorToCenter", AnchorSelectorToCenter);
    layout.Value("SetupGameOnEnable", SetupGameOnEnable);
    layout.Value("SelectorElasticAmplitud", SelectorElasticAmplitud);
    layout.Value("Sound_KnotCollision_MinVolume", Sound_KnotCollision_MinVolume);
    layout.Value("Sound_KnotCollision_MaxVolume", Sound_KnotCollision_MaxVolume);
    layout.Value("Elements_EqualDistribution", Elements_EqualDistribution);
    layout.Value("Rotation_MinCycles", Rotation_MinCycles);
    layout.Value("Rotation_MaxCycles", Rotation_MaxCycles);
    layout.Value("Rotation_MinTime", Rotation_MinTime);
    layout.Value("Rotation_MaxTime", Rotation_MaxTime);
    layout.Value("SpeedUpTime", SpeedUpTime);
    layout.Value("Friction", Friction);
    layout.Value("TimeCollectReward", TimeCollectReward);
    layout.Value("TimeNewRound", TimeNewRound);
    layout.Value("SelectorElasticDuration", SelectorElasticDuration);
    layout.Value("SelectorElasticPeriod", SelectorElasticPeriod);
    layout.Value("pointerRadius", pointer.pivotRadius);
    layout.Value("pointerReach", pointer.reach);
    layout.Value("pointerHalfWidth", pointer.halfWidth);
    layout.Value("pegOrbit", pointer.pegOrbit);
    layout.Value("pegRadius", pointer.pegRadius);
    layout.Field("sliceTemplate", sliceTemplate);
    layout.Field("knotTemplate", knotTemplate);
    layout.Field("Wheel", Wheel);
    layout.Field("Rewards", Rewards);
    layout.Field("Knots", Knots);
    layout.Field("Selector", Selector);
    layout.Field("audioKnot", audioKnot);
}

void PrizeWheel::SetupGame() {
    springAngle = 0;
    ApplyTurn(0);
    sliceAtTop = 0;
    // Slices and pegs are made once; a later call only turns back and places the pegs again, so
    // weights are not added twice. With eight equal slices the first span is -22.5 to 22.5, and a
    // spread of 2 narrows the drawn slice to 43 degrees while its span stays 45.
    if (mRewards.empty()) {
        for (const WheelSlice& row : WheelSlice::All()) weights.push_back(row.Probability);
        spans = LayOutSlices(weights, Elements_EqualDistribution);
        for (int index = 0; const SliceSpan span : spans) {
            auto& slice = sliceTemplate.Instantiate<PrizeWheel_Reward>(Rewards.Get());
            slice.Init(WheelSlice::All()[index], {span.start, span.size - Elements_Spread}, index);
            mRewards.emplace_back(slice);
            knotTemplate.Instantiate(Knots.Get());
            ++index;
        }
    }
    for (int index = 0; const SliceSpan span : spans) {
        Knots->Child(index++).localRotation = KnotsOffset - span.start;
    }
    OnStart.Emit();
}

void PrizeWheel::StartSpinning() {
    mForceReward.reset();
    AskForRound();
}

void PrizeWheel::StartSpinning(int index) {
    mForceReward = index;
    AskForRound();
}

void PrizeWheel::AskForRound() {
    if (Controller) {
        Controller->ValidateRound();
    } else {
        StartRound();
    }
}

void PrizeWheel::StartRound() {
    // id_result still names the last slice won, whose glow this puts out; before any win it is 0.
    mRewards.at(id_result)->OnRespin.Emit();
    OnStartSpinning.Emit();
    // Taking the forced slice empties it, so it holds for one round; the optional keeps a forced
    // slice 0 apart from none.
    const std::optional<int> forced = std::exchange(mForceReward, std::nullopt);
    StartSequence(DoPlay(forced ? *forced : RandomElement(weights, Random::Value())));
}

// The extra `held` makes room for DoPlay's roll back, which is at most that far, so the wheel does
// not slip back over the slice's first edge. With a slice of 45 degrees, no spread and a hold of
// 5, the random stop lies 13 to 37 degrees past the edge, and at least 8 after the roll back.
float PrizeWheel::StopAngle(int slice) const {
    const SliceSpan span = spans.at(slice);
    const float held = pointer.WheelMaxAngleForKnot();
    const float inSlice = CenterOnElement
                              ? span.size / 2
                              : Random::Range(0.2f, 0.8f) * (span.size - Elements_Spread - held);
    // The slice drawn stops under the pointer, wherever it stands.
    return SelectorAngle() + span.start + held + inSlice;
}

void PrizeWheel::ApplyTurn(float angle) {
    turn = angle;
    Wheel->localRotation = RotateSelector ? 0 : turn;
    if (AnchorSelectorToCenter) {
        // A hand at the centre that points out at its slice.
        Selector->localPosition = {0, 0};
        Selector->localRotation = 180 + PointerAngle();
        return;
    }
    Selector->localPosition = Affine::Rotation(PointerAngle()).Apply({0, -pointer.pivotRadius});
    Selector->localRotation = PointerAngle() + springAngle;
}

Sequence PrizeWheel::DoPlay(int slice) {
    // Full turns are dropped from the start, and the way to the stop is made positive before whole
    // cycles are added. From a turn of 1170 to a stop at 30 with 2.4 cycles drawn, `from` is 90,
    // the way is 300 + 3 * 360 = 1380, and the end at 1470 is 30 again.
    const float from = Repeat(turn, 360);
    const float cycles = std::ceil(Random::Range(Rotation_MinCycles, Rotation_MaxCycles));
    const WheelTurn spin{from, Repeat(StopAngle(slice) - from, 360) + cycles * 360,
                         Random::Range(Rotation_MinTime, Rotation_MaxTime), SpeedUpTime, Friction};
    for (float elapsed = 0; !spin.IsOverAt(elapsed);) {
        co_await NextFrame{};
        elapsed += Time::Delta();
        ApplyTurn(spin.AngleAt(elapsed));
        for (const auto& reward : mRewards) reward->KeepContentUpright();
    }

    // A peg that still holds the pointer pushes the wheel back. A hand at the centre meets none.
    const float strain =
        AnchorSelectorToCenter ? 0 : Clamp01(std::abs(springAngle) / pointer.SelectorMaxAngle());
    // Half the greatest lean gives half the greatest roll back. The loop also ends early once the
    // pointer's spring has run its course, which UpdateSelector restarts whenever a peg touches.
    const WheelTurn rollBack{turn, -strain * pointer.WheelMaxAngleForKnot(), kRollBackSeconds,
                             kRollBackSpeedUp, Friction};
    for (float elapsed = 0;
         strain > 0 && !rollBack.IsOverAt(elapsed) && springSeconds < SelectorElasticDuration;) {
        co_await NextFrame{};
        elapsed += Time::Delta();
        ApplyTurn(rollBack.AngleAt(elapsed));
        for (const auto& reward : mRewards) reward->KeepContentUpright();
    }

    OnFinishSpinning.Emit(slice);
    if (TimeCollectReward >= 0) {
        co_await Seconds{TimeCollectReward};
        id_result = slice;
        // StopGame comes before the round is reported over, so that OnReadyForNextRound does not
        // open the paid spin again.
        if (mRewards.at(slice)->EndGame) Controller->StopGame();
        mRewards.at(slice)->OnRewarded.Emit();
        // The wait is kept at once, and the prize comes a moment later.
        Controller->OnPrize();
        After(kPayoutSeconds, [this, slice] { LuckyReward(slice); });
    }
    if (TimeNewRound < 0) {
        // Never ready again, but the round is over once its prize is paid.
        if (TimeCollectReward >= 0) co_await Seconds{kPayoutSeconds};
        Controller->OnRoundOver();
        co_return;
    }
    co_await Seconds{TimeNewRound};
    Controller->OnReadyForNextRound();
}

void PrizeWheel::UpdateSelector() {
    springSeconds += Time::Delta();
    if (AnchorSelectorToCenter) return;
    for (int index = 0; const SliceSpan span : spans) {
        // How far this slice's peg has gone past the pointer.
        const float pastTop = Repeat(turn - SelectorAngle() - span.start + KnotsOffset, 360);
        // At full speed a peg can pass between two steps; it must still be heard and seen.
        const bool hasPassed = pastTop < span.size && index != sliceAtTop;
        // With eight equal slices and no offset, a turn of 30 puts the second peg 7.5 degrees past
        // the pointer, within its 45, so that slice becomes sliceAtTop and ticks once.
        if (hasPassed) {
            sliceAtTop = index;
            audioKnot->PlayOneShot(audioKnot->Clip(),
                                   Random::Looks().Range(Sound_KnotCollision_MinVolume,
                                                         Sound_KnotCollision_MaxVolume));
        }
        // A peg that touches sets the pointer to its lean; one that slipped by between frames
        // counts as a full lean, negative because pegs move towards -x.
        if (const auto lean = pointer.Lean(pastTop); lean || hasPassed) {
            springFrom = lean.value_or(-pointer.SelectorMaxAngle());
            springSeconds = 0;
        }
        ++index;
    }
    constexpr float kShortestSpring = 0.01f;
    // At zero seconds GetElasticOut returns springFrom itself, so a held pointer follows its peg
    // and swings back only after release. The lower bound avoids dividing by a duration of 0.
    const float spring = springSeconds / std::max(SelectorElasticDuration, kShortestSpring);
    springAngle =
        GetElasticOut(spring, springFrom, 0, SelectorElasticAmplitud, SelectorElasticPeriod);
    ApplyTurn(turn);
}

void PrizeWheel::LuckyReward(int slice) {
    ++VariableSystem::CountSpinLuckyWheel;
    Player::ReportMission(MissionType::LuckyWheel);
    SoundController::Instance()->PlaySound(MenuSound::kReward);

    const Gift& gift = mRewards.at(slice)->gift;
    if (gift.kind == Gift::Kind::Hero) {
        CharacterData& hero = *DataCache::arrCharData.at(gift.index);
        // Only a hero unlocked before gift.Pay() runs gains a level here.
        if (hero.isUnlock) ++hero.level;
    }
    if (gift.kind == Gift::Kind::Coins)
        VariableSystem::LogResource("source", "luckywheel", gift.amount);
    gift.Pay();
}

}  // namespace Q3::MiniGames
