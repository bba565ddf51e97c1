// A power is a list of steps. These are the small ones: glows, sounds, the camera, waits and ends.
#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "battle/fighter/caster.h"

class PowerSlot;

using Step = std::function<void(PowerSlot&)>;
using Steps = std::vector<Step>;

void Run(const Steps& steps, PowerSlot& slot);
Step Together(Steps steps);
/// A hit on the caster calls off the steps that are still waiting.
Step Later(float seconds, Steps steps);

Step HandsOn();
Step HandsOff();
inline constexpr FighterEffect kWhite = FighterEffect::ChargeWhite;
Step GlowOn(FighterEffect glow = FighterEffect::Charge);
Step GlowOff(FighterEffect glow = FighterEffect::Charge);
Step AimAtFoe();
Step Level();

inline constexpr int kSilent = -1;
Step Sound(BySide<int> clip);
Step Voice(BySide<int> clip);
/// The cry with which most second powers are charged, and the same for the hero alone.
Step ChargeCry();
Step HeroChargeCry();
/// One side's clip, whoever casts.
Step SoundOf(Caster side, int clip);
Step VoiceOf(Caster side, int clip);

/// The camera keeps up with a fighter that is about to move fast, or has its usual pace again.
Step QuickCamera(float smoothTime = 0.1f);
Step RestoreCamera();
Step CloseUpOnFoe();
Step ShowBothFighters();

struct Ending {
    /// Levels the fighter.
    bool disableAngle = true;
    /// Gives the camera its pace and both fighters back.
    bool isChangeSmooth = true;
    /// Written to the debug log when the wait is over.
    std::string_view line{};
};
inline constexpr Ending kKeepTilt{.disableAngle = false};
inline constexpr Ending kKeepCamera{.isChangeSmooth = false};
inline constexpr Ending kKeepBoth{.disableAngle = false, .isChangeSmooth = false};
/// Winds the release up after a wait: its glows and what it carries go.
Step End(float seconds, Ending ending = {});
