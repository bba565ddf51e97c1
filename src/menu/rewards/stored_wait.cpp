/*
 * Saves the end of a wait as text and works out what is left of it from the current time.
 */
#include "menu/rewards/stored_wait.h"

#include "data/variable_system.h"
#include "platform/prefs.h"

void StoredWait::Start(double seconds) const {
    ObscuredPrefs::SetString(key, VariableSystem::GetNow().AddSeconds(seconds).ToString());
}

TimeSpan StoredWait::Left() const {
    const std::string stored = ObscuredPrefs::GetString(key);
    if (stored.empty()) return {};
    const auto end = DateTime::Parse(stored);
    // Unreadable text stays stored under Kept; otherwise it falls through and is blanked below.
    if (!end && unreadable == Unreadable::Kept) return {};
    const DateTime now = VariableSystem::GetNow();
    if (end && *end > now) return *end - now;
    ObscuredPrefs::SetString(key, "");
    return {};
}
