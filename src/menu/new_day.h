#pragma once

namespace NewDay {

/// Starts every daily allowance afresh, unless that was done on this day of the year. The menu's
/// start-up calls it, so a menu left open over midnight keeps yesterday's.
void CheckResetNewDay();

}  // namespace NewDay
