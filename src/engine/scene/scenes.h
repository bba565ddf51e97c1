#pragma once

#include <string>
#include <string_view>

#include "engine/base/signal.h"
#include "engine/scene/blueprint.h"

/// Scenes are the blueprints `assets/scenes/<name>.xml`; names are case-insensitive.
namespace Scenes {
/// Starts a load that takes a few steps, while the old scene runs on. A request made during a load
/// replaces it.
void Load(std::string_view name);
/// Replaces the scene at once and throws `AssetError` for a broken one. Not from inside a step.
void LoadNow(std::string_view name);
/// Reads a scene's file ahead of its load, which is then quicker. It may run beside work that
/// touches no scene. A broken file is left for the load to report.
void ReadAhead(std::string_view name);
bool IsLoading();
/// 0..1; it is 1 when no load is under way.
float Progress();
/// The running scene's name, in lower case.
const std::string& Current();
/// Raised after the new scene's creation steps and before its start steps.
Signal<>& OnLoaded();
}  // namespace Scenes

/// The world's state behind `Scenes`: reads the next scene in one step and swaps it in at the end
/// of the next.
struct SceneLoader {
    void Step();
    void Read();
    void Swap();

    std::string current;
    std::string next;
    Blueprint nextScene;
    Signal<> onLoaded;
};
