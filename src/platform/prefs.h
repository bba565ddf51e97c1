#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <variant>

#include "platform/save_store.h"

/// Typed access to one preference store. Reads and writes touch memory only; whatever a step
/// changed reaches the disk as a whole when the step ends, so there is nothing to flush by hand.
/// A key that is missing, or holds another type, reads as the fallback.
template <PrefStore kStore>
class Prefs {
public:
    /// `T` is one of the types of `PrefValue`.
    template <class T>
    static T Get(std::string_view key, T fallback = {}) {
        const T* value = std::get_if<T>(SaveStore::Find(kStore, key));
        return value ? *value : std::move(fallback);
    }

    template <class T>
    static void Set(std::string_view key, T value) {
        SaveStore::Set(kStore, key, PrefValue(std::in_place_type<T>, std::move(value)));
    }

    static int GetInt(std::string_view key, int fallback = 0) { return Get(key, fallback); }
    static bool GetBool(std::string_view key, bool fallback = false) { return Get(key, fallback); }
    static float GetFloat(std::string_view key, float fallback = 0) { return Get(key, fallback); }
    static double GetDouble(std::string_view key, double fallback = 0) {
        return Get(key, fallback);
    }
    static std::uint64_t GetULong(std::string_view key, std::uint64_t fallback = 0) {
        return Get(key, fallback);
    }
    static std::string GetString(std::string_view key, std::string fallback = {}) {
        return Get(key, std::move(fallback));
    }

    static void SetInt(std::string_view key, int value) { Set(key, value); }
    static void SetBool(std::string_view key, bool value) { Set(key, value); }
    static void SetFloat(std::string_view key, float value) { Set(key, value); }
    static void SetDouble(std::string_view key, double value) { Set(key, value); }
    static void SetULong(std::string_view key, std::uint64_t value) { Set(key, value); }
    static void SetString(std::string_view key, std::string value) { Set(key, std::move(value)); }

    static bool HasKey(std::string_view key) { return SaveStore::Find(kStore, key) != nullptr; }
    static void DeleteKey(std::string_view key) { SaveStore::Erase(kStore, key); }
    static void DeleteAll() { SaveStore::Clear(kStore); }
};

using PlayerPrefs = Prefs<PrefStore::Plain>;

/// Its values are scrambled in the file, which deters casual editing and protects no secret.
using ObscuredPrefs = Prefs<PrefStore::Obscured>;
