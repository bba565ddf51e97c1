#pragma once

#include "screens/popup_get_coin.h"

/// The menu's pop-up for gems just received.
class PopupGetCoinPvp : public PopupGetCoin {};
