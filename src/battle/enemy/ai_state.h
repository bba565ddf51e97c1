#pragma once

#include "engine/base/enum.h"

/// What the opponent is doing.
NAMED_ENUM(AIState, NormalState, CloseState, BlockState, HitState, HitFallingState, MeleeState,
           Skill1State, SkillPower1State, SkillPower2State, TeleportState, ResetAI, MoveState,
           AttackState, RegenKI, DieState, Appear, None);
