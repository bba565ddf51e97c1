#pragma once

#include "engine/base/signal.h"
#include "engine/scene/component.h"

namespace Core {

/// Relays the world's steps to things that are no components. It lives through every scene.
class Sheduler : public Component {
public:
    /// Creates it, unless it exists.
    static void Init();
    static SequenceHandle PlayCoroutine(Sequence routine);

    static inline Signal<> OnGameStart;
    static inline Signal<> OnUpdate;
    /// Just before the step's contacts are worked out.
    static inline Signal<> OnPhysicsStep;
    static inline Signal<> OnGameQuit;
    static inline Signal<> OnDestred;
    static inline bool IsGameStarted = false;

private:
    void Start() override;
    void Update() override { OnUpdate.Emit(); }
    void Animate() override { OnPhysicsStep.Emit(); }
    void OnApplicationQuit() override { OnGameQuit.Emit(); }
    void OnDestroy() override { OnDestred.Emit(); }

    static inline Ref<Sheduler> instance;
};

}  // namespace Core
