#pragma once

#include <string_view>

/// The developer keys. They answer only under `--dev-keys`, which also takes the letters away from
/// the on-screen controls. A key is named as on a US keyboard: "A", "1", "Space", "Left".
namespace DevKeys {

inline bool enabled = false;

/// Whether the key went down, is held, or went up in this step.
bool Down(std::string_view key);
bool Held(std::string_view key);
bool Up(std::string_view key);

void Report(std::string_view key, bool down);
void EndStep();

}  // namespace DevKeys
