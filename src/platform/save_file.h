#pragma once

#include <array>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>

#include "platform/database.h"
#include "platform/pref_value.h"

/// The values of both stores, indexed by `PrefStore`.
using PrefTables = std::array<std::map<std::string, PrefValue, std::less<>>, 2>;
/// Orders keys as `std::pair` would, and finds one by a `std::string_view` without copying it.
struct PrefKeyOrder {
    using is_transparent = void;
    template <class A, class B>
    bool operator()(const A& left, const B& right) const {
        return std::pair<PrefStore, std::string_view>(left.first, left.second) <
               std::pair<PrefStore, std::string_view>(right.first, right.second);
    }
};
using PrefKeys = std::set<std::pair<PrefStore, std::string>, PrefKeyOrder>;

/// The save on disk: `save.db`, the copy made at the last good start, and the lock that keeps a
/// second copy of the game out.
class SaveFile {
public:
    /// Locks the folder and reads the save into `tables`. A damaged file is set aside and the copy
    /// takes its place. Throws when the folder is in use or cannot be used.
    SaveFile(std::string saveFolder, PrefTables& tables);

    /// Stores the named keys as `tables` now has them, all or none. Throws `DatabaseError`.
    void Write(const PrefKeys& keys, const PrefTables& tables);

private:
    /// The system lets go of the lock however the process ends.
    class FolderLock {
    public:
        explicit FolderLock(const std::string& folder);
        FolderLock(const FolderLock&) = delete;
        FolderLock& operator=(const FolderLock&) = delete;
        ~FolderLock();

    private:
        int descriptor;
    };

    PrefTables Load();
    std::optional<PrefTables> LoadOrSetAside();
    void KeepCopy();

    std::string folder;
    std::string path = folder + "/save.db";
    std::string copyPath = folder + "/save-copy.db";
    FolderLock lock{folder};
    std::optional<Database> database;
};
