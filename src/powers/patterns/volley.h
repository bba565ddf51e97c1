// Powers that repeat themselves. A volley that has begun is finished, even if its caster is hit.
#pragma once

#include "powers/patterns/shot.h"

/// The steps of a volley's round, counted from 0.
using Round = std::function<Steps(int)>;

/// The first round is at once; with no interval they all are.
Step Volley(int count, float interval, Round round);
Step Volley(int count, float interval, Steps round);
/// The same, for a sequence that has more to do; it ends one interval after the last round.
Sequence Rounds(Ref<PowerSlot> slot, int count, float interval, Round round);
/// Waits (a wait of 0 is one frame), then goes on even if the caster was hit meanwhile, unlike
/// `Later`.
Step Soon(float seconds, Steps steps);

/// How long a rain's glow outlasts its last weapon: most wait one more round and then 1.3 s, the
/// first power's rains only the 1.3 s.
inline constexpr float kAfterglow = 1.4f, kShortAfterglow = 1.3f;
/// A quick volley, through which a glow burns until all of it has landed: the white one, or the
/// plain one of the charge.
Step GlowingVolley(int count, Round round, FighterEffect glow = FighterEffect::ChargeWhite,
                   float afterglow = kAfterglow);
/// Ten weapons that come down on the foe.
Step DelaySuperMan(Prefab weapon, float afterglow = kAfterglow);
