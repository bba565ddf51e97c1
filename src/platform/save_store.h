#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/pref_value.h"

/// Both preference stores, held in memory and written behind to one file. Until `Open` is called
/// there is no file, which is all that a unit test needs. Game code goes through `PlayerPrefs` and
/// `ObscuredPrefs`.
namespace SaveStore {

const PrefValue* Find(PrefStore store, std::string_view key);
/// Every key of the store, in order.
std::vector<std::string> Keys(PrefStore store);
void Set(PrefStore store, std::string_view key, PrefValue value);
void Erase(PrefStore store, std::string_view key);
void Clear(PrefStore store);

/// Loads the save in `folder`, making it if need be, and keeps other processes out of it.
/// Throws when the folder cannot be used or another copy of the game holds it.
void Open(const std::string& folder);

/// Stores all that this step changed as one transaction. While nothing changes but counters that
/// tick every step, it waits and stores them once a second.
void EndStep();

/// Stores every pending change now. On failure it warns, keeps the changes and returns false.
bool Flush();

/// Flushes, lets go of the file and forgets all values.
void Close();

}  // namespace SaveStore
