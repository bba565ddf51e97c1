#pragma once

#include <concepts>
#include <cstddef>
#include <string>
#include <typeinfo>
#include <utility>

/// A type's name as it is written in the code.
std::string TypeName(const std::type_info& type);

/// Tells whether a `Tracked` thing still exists. It belongs to the main thread.
class Lifetime {
public:
    Lifetime() = default;
    Lifetime(const Lifetime& other) : token(other.token) {
        if (token) ++token->holders;
    }
    Lifetime(Lifetime&& other) noexcept : token(std::exchange(other.token, nullptr)) {}
    Lifetime& operator=(Lifetime other) noexcept {
        std::swap(token, other.token);
        return *this;
    }
    ~Lifetime() {
        if (token && --token->holders == 0) delete token;
    }

    bool Alive() const { return token && token->alive; }
    /// Whether this was ever taken from something, be that alive or gone.
    bool IsSet() const { return token != nullptr; }
    bool operator==(const Lifetime&) const = default;

private:
    friend class Tracked;
    struct Token {
        int holders = 1;
        bool alive = true;
    };
    Token* token = nullptr;
};

/// Something that can be held by a `Ref` and can own connections and callbacks. A copy is a new
/// thing with a life of its own.
class Tracked {
public:
    Tracked() { life.token = new Lifetime::Token; }
    Tracked(const Tracked&) : Tracked() {}
    Tracked& operator=(const Tracked&) { return *this; }  // NOLINT(cert-oop54-cpp): copies nothing
    ~Tracked() { EndLife(); }

    const Lifetime& Life() const { return life; }

    /// The owner of connections that last as long as the process.
    static const Tracked& Forever();

protected:
    void EndLife() { life.token->alive = false; }

private:
    Lifetime life;
};

[[noreturn]] void ThrowEmptyRef(const std::type_info& pointerType);

/// A handle that tests as empty once its target is gone. Using an empty one throws, which ends
/// only the running handler. `T` may be incomplete wherever the handle is merely kept.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* pointer) : target(pointer) {
        if (pointer) life = pointer->Life();
    }
    Ref(T& object) : Ref(&object) {}
    template <class U>
        requires(!std::same_as<U, T> && std::convertible_to<U*, T*>)
    Ref(const Ref<U>& other) : Ref(static_cast<T*>(other.Get())) {}

    T* Get() const { return life.Alive() ? target : nullptr; }
    explicit operator bool() const { return life.Alive(); }
    T& operator*() const {
        if (!life.Alive()) ThrowEmptyRef(typeid(T*));
        return *target;
    }
    T* operator->() const { return &**this; }

    /// The same target as another class, or empty if it is not one.
    template <class U>
    Ref<U> As() const {
        return dynamic_cast<U*>(Get());
    }

    bool operator==(const Ref& other) const { return Get() == other.Get(); }
    bool operator==(const T* other) const { return Get() == other; }

private:
    T* target = nullptr;
    Lifetime life;
};
