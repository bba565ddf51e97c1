#pragma once

#include "engine/base/enum.h"

/// Places on a fighter where effects attach. The front hand leads and holds the weapon; without a
/// weapon its tip is that hand.
NAMED_ENUM(Socket, HandFront, HandBack, FootFront, FootBack, Chest, Head, Hip, WeaponTip);
