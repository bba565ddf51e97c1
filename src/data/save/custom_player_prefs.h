#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "data/tables/json_record.h"
#include "engine/base/log.h"
#include "engine/time/calendar.h"
#include "platform/prefs.h"

/// The plain store, with the forms in which it holds flags, doubles, dates and whole records.
/// What cannot be read counts as absent.
class CustomPlayerPrefs : public PlayerPrefs {
public:
    static constexpr std::string_view DOUBLE_FORMAT_SPECIFIER = "G17";
    static constexpr int DEFAULT_INT_VALUE = 0;
    static constexpr int BOOL_TRUE_INT_VALUE = 1;
    static constexpr int BOOL_FALSE_INT_VALUE = 0;
    static constexpr float DEFAULT_FLOAT_VALUE = 0;
    static constexpr double DEFAULT_DOUBLE_VALUE = 0;
    static inline const std::string DEFAULT_STRING;
    static constexpr DateTime DEFAULT_DATE_TIME{};  ///< 1 January of the year 1, 00:00

    /// Stored as 1 or 0.
    static bool GetBool(std::string_view key, bool fallback = false);
    static void SetBool(std::string_view key, bool value);

    /// Stored as text.
    static double GetDouble(std::string_view key, double fallback = DEFAULT_DOUBLE_VALUE);
    static void SetDouble(std::string_view key, double value);

    /// A local time. It is stored as an instant, so it survives a change of time zone.
    static DateTime GetDateTime(std::string_view key, DateTime fallback = DEFAULT_DATE_TIME);
    static void SetDateTime(std::string_view key, DateTime local);

    /// Stored as JSON text.
    template <class T>
    static std::optional<T> GetObjectValue(std::string_view key) {
        const std::string text = GetString(key);
        if (text.empty()) return std::nullopt;
        try {
            return JsonRecord::FromText<T>(text, JsonRecord::Dialect::Save);
        } catch (const JsonError& error) {
            Log::Warning("The saved value {} cannot be read: {}", key, error.what());
            return std::nullopt;
        }
    }

    template <class T>
    static void SetObjectValue(std::string_view key, const T& value) {
        std::string text;
        JsonRecord::Write(value, text);
        SetString(key, std::move(text));
    }
};

/// Reads of the obscured store under a key text, with the store's plain defaults.
namespace PrefExtenstions {

inline std::string GetPrefString(std::string_view key) {
    return ObscuredPrefs::GetString(key, CustomPlayerPrefs::DEFAULT_STRING);
}

inline int GetPrefInt(std::string_view key) {
    return ObscuredPrefs::GetInt(key, CustomPlayerPrefs::DEFAULT_INT_VALUE);
}

}  // namespace PrefExtenstions
