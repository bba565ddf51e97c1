#pragma once

#include <mutex>

#include "engine/base/ref.h"
#include "engine/scene/binder.h"
#include "engine/scene/component.h"

namespace Core {

/// Base of a component that a scene holds once: `class Foo : public Core::Singleton<Foo>`. The
/// first copy registers itself in its creation step and a later one destroys its own object. A
/// subclass that overrides `Bind` or `Awake` calls the base first.
template <class T>
class Singleton : public Component {
public:
    /// Empty in a scene without one: it never searches and never creates.
    static Ref<T> Instance() {
        const std::scoped_lock hold(lock);
        return instance;
    }
    /// What `Instance` gives, as a plain pointer. For the steps of the thread that runs the scene,
    /// which is the only one that registers or destroys a copy while they run: it copies no
    /// handle, so it needs no lock.
    static T* Current() { return instance.Get(); }

    void Bind(Binder& layout) override { layout.Value("IsDontDestroyOnLoad", IsDontDestroyOnLoad); }

    void Awake() override {
        INeedDontDestroy = IsDontDestroyOnLoad;
        if (instance) {
            Object().Destroy();
            return;
        }
        instance = static_cast<T*>(this);
        if (INeedDontDestroy) Object().DontDestroyOnLoad();
    }

    bool IsDontDestroyOnLoad = false;
    /// The flag of the copy whose creation step ran last.
    static inline bool INeedDontDestroy = false;

protected:
    /// False for a later copy, which lives only until the end of the step.
    bool IsRegistered() const { return instance.Get() == this; }

private:
    Singleton() = default;
    friend T;

    static inline Ref<T> instance;
    static inline std::mutex lock;
};

}  // namespace Core
