#pragma once

#include <functional>
#include <string>

#include "engine/base/ref.h"
#include "engine/scene/game_object.h"
#include "engine/time/sequence.h"
#include "engine/time/time.h"

class Binder;
struct Collision;

/// A piece of behaviour on a scene object. The world calls the steps below; an exception ends only
/// the call that threw.
class Component : public Tracked {
public:
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;
    virtual ~Component() = default;

    GameObject& Object() const { return *owningObject; }
    std::string ClassName() const { return TypeName(typeid(*this)); }

    template <class T>
    T* GetComponent() const {
        return owningObject->GetComponent<T>();
    }
    /// Shows or hides the component's object.
    void SetActive(bool active) const { owningObject->SetActive(active); }

    /// A disabled component gets no per-step calls; its sequences run on.
    void SetEnabled(bool value);
    bool Enabled() const { return isEnabled; }
    /// Enabled, on an object that is active in the hierarchy.
    bool IsRunning() const { return isRunning; }

    /// Runs the sequence at once up to its first wait. It dies when this component's object is
    /// hidden or destroyed, and does not start on a hidden one.
    SequenceHandle StartSequence(Sequence sequence);
    void StopAllSequences() { ++sequenceEpoch; }
    /// A sequence of one wait and one call.
    SequenceHandle After(float seconds, std::function<void()> action);
    /// Like `After`, but it survives hiding and `StopAllSequences`.
    SequenceHandle DelayedTask(float seconds, std::function<void()> action);

    /// Reads attributes, fields and handlers from the blueprint, once the whole tree is built.
    virtual void Bind(Binder&) {}
    /// The creation step: once, when the object is first active. In a new tree every `Awake` comes
    /// before any `OnEnable`.
    virtual void Awake() {}
    virtual void OnEnable() {}
    /// Once, before the first `Update`, in the step after the one that showed it at the latest.
    virtual void Start() {}
    /// On hiding, disabling and destruction.
    virtual void OnDisable() {}
    /// Only for a component that had its creation step.
    virtual void OnDestroy() {}
    /// For the colliders on this very object.
    virtual void OnCollisionEnter(const Collision&) {}
    virtual void OnCollisionExit(const Collision&) {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}

private:
    friend class GameObject;
    friend class SequenceRunner;
    friend class World;

    enum Phase : unsigned char { kUpdate = 1, kAnimate = 2, kLateUpdate = 4 };

    // The per-step calls, to override. A component that does not is called once and then left out,
    // which is why a subclass cannot call these.
    virtual void Update() { unusedPhases |= kUpdate; }
    /// After sequences and tweens, before contacts: for animators and skeletons.
    virtual void Animate() { unusedPhases |= kAnimate; }
    virtual void LateUpdate() { unusedPhases |= kLateUpdate; }

    void WakeIfActive();
    void RefreshRunning();

    GameObject* owningObject = nullptr;
    unsigned sequenceEpoch = 0;
    unsigned char unusedPhases = 0;
    unsigned char listedPhases = 0;
    bool isEnabled = true;
    bool isRunning = false;
    bool hasAwoken = false;
    bool hasStarted = false;
    bool hasEnded = false;
};
