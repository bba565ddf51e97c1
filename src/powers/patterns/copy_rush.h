// The power in which likenesses of the fighter fly at the foe from both sides in turn.
#pragma once

#include "powers/patterns/shot.h"

/// Six copies in a close-up on the foe, of which only the last knocks down.
Step SkillTypeCopyChar(Prefab copy);

/// A height for a copy, from 5 below its target to 4 above.
int RandomValueY();
