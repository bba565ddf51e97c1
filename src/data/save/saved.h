#pragma once

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <string_view>
#include <type_traits>

#include "platform/prefs.h"

/// What a saved number may be. The usual range suits a count: it leaves room to add counts up and
/// to multiply one by a price.
struct SavedRange {
    double least = 0;
    double most = 1'000'000;
    /// For a row of a table, that table's length. A row that is not there reads as the initial one.
    int (*rows)() = nullptr;
};

/// For balances and scores, which are compared and shown, and added to only with saturation.
inline constexpr SavedRange kAnyAmount{.most = std::numeric_limits<int>::max()};

/// A value that lives in the obscured store and is used like a variable. It holds only its key, so
/// it can never disagree with the save. `Stored` is the type in the file, where that differs.
/// A number is read within its `SavedRange`, whatever a damaged save holds.
/// Where a template must see the plain type (`fmt::format`, `std::min`), call `Get`.
template <class T, class Stored = T>
class Saved {
    using Fallback = std::conditional_t<std::is_same_v<T, std::string>, std::string_view, T>;

public:
    constexpr explicit Saved(std::string_view keyText, Fallback initial = {},
                             SavedRange within = {})
        : key(keyText), fallback(initial), range(within) {}
    Saved(const Saved&) = delete;

    T Get() const {
        T value = static_cast<T>(ObscuredPrefs::Get(key, static_cast<Stored>(fallback)));
        if constexpr (std::is_signed_v<T>) {
            if (range.rows) return value >= 0 && value < range.rows() ? value : fallback;
            if (std::isnan(value)) return fallback;
            value = static_cast<T>(std::clamp<double>(value, range.least, range.most));
        }
        return value;
    }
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
    SavedRange range;
};

/// A flag that the save holds as 1 or 0. Most flags are set only by a 1, so a damaged save turns
/// them off; a few take any number but 0. Writing one back stores 1 or 0.
class SavedFlag {
public:
    enum class Reads { OnlyOne, AnyButZero };

    constexpr explicit SavedFlag(std::string_view keyText, bool initial = false,
                                 Reads reads = Reads::OnlyOne)
        : key(keyText), fallback(initial), rule(reads) {}
    SavedFlag(const SavedFlag&) = delete;

    bool Get() const {
        const int stored = ObscuredPrefs::GetInt(key, fallback ? 1 : 0);
        return rule == Reads::OnlyOne ? stored == 1 : stored != 0;
    }
    void Set(bool value) const { ObscuredPrefs::SetInt(key, value ? 1 : 0); }
    operator bool() const { return Get(); }

    const SavedFlag& operator=(bool value) const {
        Set(value);
        return *this;
    }

    /// Stores the initial value if the key is still missing, and 1 or 0 for what it reads.
    void WriteBack() const { Set(Get()); }

private:
    std::string_view key;
    bool fallback;
    Reads rule;
};

/// A count under a key that is composed as the game runs.
inline int SavedCount(std::string_view key) {
    return Saved<int>(key);
}
