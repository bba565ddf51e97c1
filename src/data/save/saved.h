#pragma once

#include <string>
#include <string_view>
#include <type_traits>

#include "platform/prefs.h"

/// A value that lives in the obscured store and is used like a variable. It holds only its key, so
/// it can never disagree with the save. `Stored` is the type in the file, where that differs.
/// Where a template must see the plain type (`fmt::format`, `std::min`), call `Get`.
template <class T, class Stored = T>
class Saved {
    using Fallback = std::conditional_t<std::is_same_v<T, std::string>, std::string_view, T>;

public:
    constexpr explicit Saved(std::string_view keyText, Fallback initial = {})
        : key(keyText), fallback(initial) {}
    Saved(const Saved&) = delete;

    T Get() const { return static_cast<T>(ObscuredPrefs::Get(key, static_cast<Stored>(fallback))); }
    void Set(const T& value) const { ObscuredPrefs::Set(key, static_cast<Stored>(value)); }
    operator T() const { return Get(); }

    const Saved& operator=(const T& value) const {
        Set(value);
        return *this;
    }
    const Saved& operator=(const Saved& other) const { return *this = other.Get(); }
    const Saved& operator+=(const T& amount) const { return *this = Get() + amount; }
    const Saved& operator-=(const T& amount) const { return *this = Get() - amount; }
    const Saved& operator++() const { return *this += 1; }
    const Saved& operator--() const { return *this -= 1; }

    /// Stores the initial value if the key is still missing.
    void WriteBack() const { Set(Get()); }

private:
    std::string_view key;
    Fallback fallback;
};

/// A flag that the save holds as 1 or 0.
using SavedFlag = Saved<bool, int>;
