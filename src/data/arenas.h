#pragma once

#include <string>
#include <vector>

struct ArenaData {
    std::string blueprint;
    /// The name of its text.
    std::string nameKey;
};

namespace Arenas {
/// In the order in which the picker shows them and `VariableSystem::idMapSelected` counts.
const std::vector<ArenaData>& All();
}  // namespace Arenas
