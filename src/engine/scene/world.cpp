/*
 * Drives the scene one step at a time in a fixed order, from input and starts through the update
 * phases to destruction and scene loading. A component that begins to run enters through Enlist,
 * waits in pendingStarts for its Start, and then joins the phase lists, which Run walks and
 * prunes. Doomed objects wait in a queue that is emptied near the end of the step or when the
 * scene is cleared. One world may exist at a time, and components reach it through Current().
 */
#include "engine/scene/world.h"

#include <stdexcept>

#include "engine/physics/physics.h"
#include "engine/scene/scenes.h"
#include "engine/time/calendar.h"
#include "engine/time/sequence_runner.h"
#include "engine/time/tween.h"

World::World()
    : sequences(std::make_unique<SequenceRunner>()),
      tweens(std::make_unique<TweenRunner>()),
      physics(std::make_unique<Physics>()),
      loader(std::make_unique<SceneLoader>()),
      root(new GameObject),
      updates{Component::kUpdate, &Component::Update},
      animators{Component::kAnimate, &Component::Animate},
      lateUpdates{Component::kLateUpdate, &Component::LateUpdate} {
    if (current) throw std::logic_error("there is a world already");
    current = this;
    Time::scale = 1;
    Time::delta = Time::kStep;
    Time::now = 0;
    Time::frame = 0;
}

World::~World() {
    // Makes ClearScene take the objects that outlive scene loads as well.
    for (const auto& object : root->children) object->survivesScenes = false;
    ClearScene();
    // Comes last, because destruction steps still reach the world through Current().
    current = nullptr;
}

World& World::Current() {
    if (!current) throw std::logic_error("there is no world");
    return *current;
}

void World::Step() {
    ++Time::frame;
    Time::delta = Time::kStep * Time::scale;
    Time::now += Time::delta;
    // Whole ticks that add up to exactly one second in every sixty steps.
    const auto ticksAt = [](std::int64_t frame) {
        // Rounds the running total and not the single step, so no remainder is lost. A rate of 100
        // ticks would give steps of 1, 2, 2 and so on, and exactly 100 after sixty.
        return frame * TimeSpan::kTicksPerSecond / Time::kStepsPerSecond;
    };
    // Counted from frames, so the calendar ignores the time scale.
    Calendar::Advance({ticksAt(Time::frame) - ticksAt(Time::frame - 1)});

    onInput.Emit();
    RunStarts();
    Run(updates);
    sequences->Step();
    tweens->Step();
    Run(animators);
    physics->Step();
    Run(lateUpdates);
    sequences->EndStep();
    DestroyDoomed();
    // The swap waits until no phase is walking its list.
    loader->Step();
}

void World::NotifyPause(bool paused) {
    // The list is a snapshot, so callbacks may add components; activity is checked at each turn
    // because an earlier callback may have hidden a later object.
    for (Component* component : root->ComponentsInTree()) {
        if (!component->Object().ActiveInHierarchy()) continue;
        Guarded("pause", [&] { component->OnApplicationPause(paused); });
    }
}

void World::NotifyQuit() {
    for (Component* component : root->ComponentsInTree()) {
        if (component->Object().ActiveInHierarchy())
            Call(*component, &Component::OnApplicationQuit);
    }
}

void World::ClearScene() {
    // Destruction steps may leave new objects behind, which belong to the old scene too.
    do {
        DestroyDoomed();
        for (const auto& object : root->children) {
            if (!object->survivesScenes) object->Destroy();
        }
    } while (!doomed.empty());
}

void World::Call(Component& component, void (Component::*call)()) {
    try {
        (component.*call)();
    } catch (...) {
        Log::CurrentException(component.ClassName());
    }
}

void World::Enlist(Component& component) {
    if (!component.hasStarted) {
        pendingStarts.emplace_back(component);
        return;
    }
    for (PhaseList* list : {&updates, &animators, &lateUpdates}) {
        // Skips lists that already hold the component, which would otherwise be called twice per
        // step, and phases it does not override. With unusedPhases at 1 it joins only lists 2 and
        // 4.
        if ((component.listedPhases | component.unusedPhases) & list->phase) continue;
        component.listedPhases |= list->phase;
        list->members.emplace_back(component);
    }
}

void World::RunStarts() {
    // By index, because a start step may show further objects.
    for (size_t i = 0; i < pendingStarts.size(); ++i) {  // NOLINT(modernize-loop-convert)
        Component* component = pendingStarts[i].Get();
        // An entry may be gone, hidden again, or present twice after hiding and showing before its
        // start. A hidden one is queued anew when it next runs.
        if (!component || !component->isRunning || component->hasStarted) continue;
        component->hasStarted = true;
        Call(*component, &Component::Start);
        // With hasStarted set, this now reaches the phase lists, so the first Update follows in
        // the same step.
        Enlist(*component);
    }
    pendingStarts.clear();
}

void World::Run(PhaseList& list) {
    // The count is fixed up front: members added during the walk wait for the next step. Indexing
    // survives the list's growth.
    for (size_t i = 0, count = list.members.size(); i < count; ++i) {
        Component* component = list.members[i].Get();
        if (!component || !component->isRunning) continue;
        // The same guard as Call, written here so that the busiest loop makes no extra call.
        try {
            (component->*list.call)();
        } catch (...) {
            Log::CurrentException(component->ClassName());
        }
    }
    std::erase_if(list.members, [&list](const Ref<Component>& member) {
        Component* component = member.Get();
        if (!component) return true;
        if (component->isRunning && !(component->unusedPhases & list.phase)) return false;
        // Clearing the bit lets Enlist add the component again once it is re-enabled.
        component->listedPhases &= ~list.phase;
        return true;
    });
}

void World::DestroyDoomed() {
    while (!doomed.empty()) {
        // Callbacks below may doom more objects; those go into the emptied queue and form the next
        // batch.
        const std::vector<Ref<GameObject>> batch = std::exchange(doomed, {});
        // All take their leave before any is gone, so that they can still reach each other.
        std::vector<Component*> ending;
        for (const auto& object : batch) {
            if (object) object->CollectComponents(ending);
        }
        // Marks each component as ended and drops repeats. When an object and its child are both
        // doomed, the child's components are collected twice, and the second entry finds hasEnded
        // already set.
        std::erase_if(ending, [](Component* c) { return std::exchange(c->hasEnded, true); });
        // hasEnded now forces the running state to false, so running components get OnDisable
        // before any OnDestroy.
        for (Component* component : ending) component->RefreshRunning();
        for (Component* component : ending) {
            if (component->hasAwoken) Call(*component, &Component::OnDestroy);
        }
        // Their sequences unwind while the objects still exist.
        for (Component* component : ending) component->StopAllSequences();
        sequences->Sweep();

        for (const auto& handle : batch) {
            GameObject* object = handle.Get();
            // An earlier entry of the batch may have been an ancestor and taken this object with
            // it.
            if (!object) continue;
            object->EndLives();
            // The returned owner is dropped here, which frees the whole subtree.
            object->Detach();
        }
    }
}
