/*
 * Replaces the running scene through the world's loader. Load only records a name;
 * SceneLoader::Step then reads the blueprint in one call and swaps it in on the next, while
 * LoadNow does both at once. A non-empty `next` means that a load is under way.
 */
#include "engine/scene/scenes.h"

#include <exception>

#include "engine/base/strings.h"
#include "engine/scene/world.h"

namespace {
SceneLoader& Loader() {
    return World::Current().Loader();
}
}  // namespace

void Scenes::Load(std::string_view name) {
    Loader().next = Utf8::ToLower(name);
    // Drops a blueprint read for an earlier request, so that Step reads the new one.
    Loader().nextScene = {};
}

void Scenes::LoadNow(std::string_view name) {
    Load(name);
    Loader().Read();
    Loader().Swap();
}

bool Scenes::IsLoading() {
    return !Loader().next.empty();
}

float Scenes::Progress() {
    if (!IsLoading()) return 1;
    return Loader().nextScene ? 0.9f : 0.f;
}

const std::string& Scenes::Current() {
    return Loader().current;
}

Signal<>& Scenes::OnLoaded() {
    return Loader().onLoaded;
}

void SceneLoader::Step() {
    if (next.empty()) return;
    if (nextScene) {
        Swap();
    } else {
        Read();
    }
}

void Scenes::ReadAhead(std::string_view name) {
    try {
        Blueprint::Load("scenes/" + Utf8::ToLower(name));
    } catch (const std::exception&) {  // NOLINT(bugprone-empty-catch): the load reports it
    }
}

void SceneLoader::Read() {
    nextScene = Blueprint::Load("scenes/" + next);
}

void SceneLoader::Swap() {
    // Both fields are emptied before any callback runs, so a Load requested during the swap
    // survives for a later step.
    const Blueprint scene = std::exchange(nextScene, {});
    current = std::exchange(next, {});
    World::Current().ClearScene();
    Time::SetScale(1);
    scene.Instantiate();
    onLoaded.Emit();
}
