/*
 * Creates one object on demand that outlives the scenes, and turns its component callbacks into
 * static signals. `PlayCoroutine` creates it first if need be.
 */
#include "core/time/sheduler.h"

#include <utility>

namespace Core {

void Sheduler::Init() {
    if (instance) return;
    GameObject& object = GameObject::Create("RunnerSheduler");
    object.DontDestroyOnLoad();
    instance = object.AddComponent<Sheduler>();
}

SequenceHandle Sheduler::PlayCoroutine(Sequence routine) {
    Init();
    return instance->StartSequence(std::move(routine));
}

void Sheduler::Start() {
    // Set before the signal, so that listeners already read it as true.
    IsGameStarted = true;
    OnGameStart.Emit();
}

}  // namespace Core
