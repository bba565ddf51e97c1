#pragma once

#include <mutex>
#include <string>
#include <utility>

#include "engine/base/ref.h"
#include "engine/scene/component.h"
#include "engine/scene/world.h"

// Singletons whose accessor always yields a component: the scene's if it has an active one, or
// else a new one on an object of its own, which only the model's names. They differ in what
// becomes of a second copy.

namespace Core {

/// Fills an empty `slot`. What has to be created is named `name` and survives scene loads if
/// `persistent`.
template <class T>
T& FindOrCreate(Ref<T>& slot, bool persistent, std::string name = {}) {
    if (!slot) slot = World::FindActive<T>();
    if (!slot) {
        GameObject& object = GameObject::Create(std::move(name));
        slot = object.AddComponent<T>();
        if (persistent) object.DontDestroyOnLoad();
    }
    return *slot;
}

namespace Model {

/// Does nothing about a second copy, so `T` need not derive from it.
template <class T>
class Singleton : public Component {
public:
    /// What it creates is named after its class, as "(singleton) GameManager".
    static Ref<T> Instance() {
        const std::scoped_lock hold(lock);
        return FindOrCreate(instance, true, "(singleton) " + TypeName(typeid(T)));
    }

private:
    static inline Ref<T> instance;
    /// Re-entrant: the created component's start-up may ask for the instance again.
    static inline std::recursive_mutex lock;
};

}  // namespace Model
}  // namespace Core

namespace VKSDK::Singleton {

/// The first copy stays, through every scene; later ones destroy their objects.
template <class T>
class PSDK_PersistentSingleton : public Component {
public:
    static Ref<T> Instance() { return Core::FindOrCreate(instance, true); }

    void Awake() override {
        if (!instance) instance = static_cast<T*>(this);
        if (instance.Get() == this) {
            Object().DontDestroyOnLoad();
        } else {
            Object().Destroy();
        }
    }

private:
    PSDK_PersistentSingleton() = default;
    friend T;

    static inline Ref<T> instance;
};

/// The newest copy stays, through every scene, and destroys the objects of older ones.
template <class T>
class PSDK_PersistentHumbleSingleton : public Component {
public:
    static Ref<T> Instance() { return Core::FindOrCreate(instance, true); }

    void Awake() override {
        InitializationTime = static_cast<float>(Time::Now());
        Object().DontDestroyOnLoad();
        for (T* other : World::Root().GetComponentsInChildren<T>()) {
            if (other->IsRunning() && other->InitializationTime < InitializationTime) {
                other->Object().Destroy();
            }
        }
        if (!instance) instance = static_cast<T*>(this);
    }

    /// Game time at creation, in single precision: copies made within its resolution are equal.
    float InitializationTime = 0;

private:
    PSDK_PersistentHumbleSingleton() = default;
    friend T;

    static inline Ref<T> instance;
};

/// All copies stay until their scene ends; the newest is the instance.
template <class T>
class PSDK_Singleton : public Component {
public:
    static Ref<T> Instance() { return Core::FindOrCreate(instance, false); }

    void Awake() override { instance = static_cast<T*>(this); }

private:
    PSDK_Singleton() = default;
    friend T;

    static inline Ref<T> instance;
};

}  // namespace VKSDK::Singleton
