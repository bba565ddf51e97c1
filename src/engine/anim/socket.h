#pragma once

/// Places on a fighter where effects attach. The front hand leads and holds the weapon.
enum class Socket { HandFront, HandBack, FootFront, FootBack, Chest, Head, Hip, WeaponTip };
