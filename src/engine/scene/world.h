#pragma once

#include <array>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/base/signal.h"
#include "engine/scene/component.h"

class Physics;
struct SceneLoader;
class SequenceRunner;
class TweenRunner;

/// The scene's objects and the order in which they live through a step. It knows no clock and no
/// window. One exists at a time: the program's, or a test's.
class World {
public:
    World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;
    /// Destroys every object, with its disable and destruction steps.
    ~World();

    static World& Current();
    static bool Exists() { return current != nullptr; }
    /// Its children are the objects at the top of the scene.
    static GameObject& Root() { return *Current().root; }

    /// The first `T` in tree order, on a hidden object too.
    template <class T>
    static T* Find() {
        return Root().GetComponentInChildren<T>();
    }
    /// The first `T` on an active object.
    template <class T>
    static T* FindActive() {
        for (T* found : Root().GetComponentsInChildren<T>()) {
            if (found->Object().ActiveInHierarchy()) return found;
        }
        return nullptr;
    }

    /// One logic step: input, pending starts, updates, sequences, tweens, animators, contacts,
    /// late updates, destruction, and a scene change if one is due.
    void Step();
    /// Tells every active component.
    void NotifyPause(bool paused);
    void NotifyQuit();
    /// Destroys at once all that does not survive scene loads. Never call it from inside a step.
    void ClearScene();

    /// Raised first in every step: the moment to deliver touches, keys and replies.
    Signal<> onInput;

    SequenceRunner& Sequences() { return *sequences; }
    TweenRunner& Tweens() { return *tweens; }
    Physics& Contacts() { return *physics; }
    SceneLoader& Loader() { return *loader; }

private:
    friend class Component;
    friend class GameObject;

    struct PhaseList {
        Component::Phase phase;
        void (Component::*call)();
        std::vector<Ref<Component>> members;
    };

    static void Call(Component& component, void (Component::*call)());
    void Enlist(Component& component);
    void RunStarts();
    static void Run(PhaseList& list);
    void DestroyDoomed();

    static inline World* current = nullptr;

    std::unique_ptr<SequenceRunner> sequences;
    std::unique_ptr<TweenRunner> tweens;
    std::unique_ptr<Physics> physics;
    std::unique_ptr<SceneLoader> loader;
    std::unique_ptr<GameObject> root;
    std::vector<Ref<Component>> pendingStarts;
    PhaseList updates, animators, lateUpdates;
    std::vector<Ref<GameObject>> doomed;
};

/// The scene's one `T`, looked up when first used. A manager holds its screens this way, so that
/// its header needs only their names and a new screen needs no wiring.
template <class T>
class SceneRef {
public:
    T* Get() const {
        if (!found) found = World::Find<T>();
        return found.Get();
    }
    explicit operator bool() const { return Get() != nullptr; }
    T& operator*() const {
        Get();
        return *found;
    }
    T* operator->() const { return &**this; }

private:
    mutable Ref<T> found;
};
