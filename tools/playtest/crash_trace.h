#pragma once

/// Makes this process print its call stack if it crashes or hangs. The sanitizers do that better,
/// so under them it does nothing.
void TraceCrashes();
