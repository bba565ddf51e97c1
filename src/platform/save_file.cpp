/*
 * Keeps the preferences in an SQLite file, one row per key. Building a SaveFile locks the folder,
 * loads and checks the rows, falls back to the copy and then to an empty save, and last renews the
 * copy. Write encodes a value, masks it and takes the checksum of the masked bytes; Load goes the
 * other way. The `damaged` flag of a DatabaseError decides whether a failed load moves the file
 * away or ends the start.
 */
#include "platform/save_file.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <random>

#include "engine/base/log.h"

namespace fs = std::filesystem;

namespace {

// Checksums and masks on disk both depend on this, so a change to it makes existing values fail
// their check.
std::uint32_t Hash(std::string_view bytes) {
    std::uint32_t hash = 2166136261U;
    for (const char byte : bytes) hash = (hash ^ static_cast<std::uint8_t>(byte)) * 16777619U;
    return hash;
}

/// SQLite notices a broken structure but not a changed byte inside a value.
std::string Checksum(std::string_view store, std::string_view key, std::string_view bytes) {
    // Store and key are hashed too, so a value that ends up under another key is noticed as well.
    return std::to_string(Hash(fmt::format("{}/{}/{}", store, key, bytes)));
}

/// Scrambles a value of the obscured store, or restores it.
std::string Mask(PrefStore store, std::string_view key, std::string bytes) {
    if (store == PrefStore::Obscured) {
        // The stream restarts from the key's hash on each call, so a second pass of the same XOR
        // gives the bytes back.
        std::minstd_rand stream(Hash(key));
        for (char& byte : bytes) byte = static_cast<char>(byte ^ static_cast<char>(stream() >> 8));
    }
    return bytes;
}

/// One byte for the type, then the value's own bytes.
std::string Encode(const PrefValue& value) {
    // The type is its place in PrefValue: the int 7 becomes byte 0, then 7 0 0 0 on a
    // little-endian machine with four-byte ints. Reordering PrefValue would change what stored
    // values mean, so new types belong at its end.
    std::string bytes(1, static_cast<char>(value.index()));
    std::visit(
        [&]<class T>(const T& held) {
            if constexpr (std::is_same_v<T, std::string>) {
                bytes += held;
            } else {
                bytes.append(reinterpret_cast<const char*>(&held), sizeof held);
            }
        },
        value);
    return bytes;
}

// Tries the types in turn until one matches the first byte. A text may have any length, the others
// must have exactly their size; a wrong size, an unknown type or no bytes at all end in the throw.
template <std::size_t kType = 0>
PrefValue Decode(std::string_view bytes) {
    if constexpr (kType < std::variant_size_v<PrefValue>) {
        using T = std::variant_alternative_t<kType, PrefValue>;
        if (!bytes.starts_with(static_cast<char>(kType))) return Decode<kType + 1>(bytes);
        bytes.remove_prefix(1);
        if constexpr (std::is_same_v<T, std::string>) {
            return std::string(bytes);
        } else if (T held{}; bytes.size() == sizeof held) {
            // NOLINTNEXTLINE(bugprone-suspicious-stringview-data-usage): its size is checked
            std::memcpy(&held, bytes.data(), sizeof held);
            return held;
        }
    }
    throw DatabaseError("a value has no known type", true);
}

std::string_view StoreName(PrefStore store) {
    return store == PrefStore::Plain ? "plain" : "obscured";
}

}  // namespace

SaveFile::FolderLock::FolderLock(const std::string& folder) {
    std::error_code failure;
    fs::create_directories(folder, failure);
    // Close-on-exec keeps programs that the game starts from inheriting the lock. A failure to
    // make the folder is reported only if this fails too.
    descriptor = open((folder + "/lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (descriptor < 0) {
        throw std::runtime_error(fmt::format("cannot keep a save in {}: {}", folder,
                                             failure ? failure.message() : std::strerror(errno)));
    }
    // Fails at once instead of waiting. No destructor runs for a constructor that throws, so the
    // descriptor is closed here.
    if (flock(descriptor, LOCK_EX | LOCK_NB) != 0) {
        close(descriptor);
        throw std::runtime_error("another copy of the game is using the save in " + folder);
    }
}

SaveFile::FolderLock::~FolderLock() {
    close(descriptor);
}

// The lock member is built before this body runs, so the save is not touched unlocked. `tables` is
// replaced only after a load has succeeded.
SaveFile::SaveFile(std::string saveFolder, PrefTables& tables) : folder(std::move(saveFolder)) {
    std::optional<PrefTables> loaded = LoadOrSetAside();
    if (!loaded && fs::exists(copyPath)) {
        fs::copy_file(copyPath, path);
        loaded = LoadOrSetAside();
        if (loaded) Log::Warning("Going on from the copy made at the last good start.");
    }
    if (!loaded) {
        Log::Warning("There is no good copy of the save; starting a new one.");
        fs::remove(copyPath);
        loaded = Load();
    }
    tables = std::move(*loaded);
    KeepCopy();
}

PrefTables SaveFile::Load() {
    // Once a start has succeeded there is a copy, and a file without the table has been emptied.
    const bool mayBeNew = !fs::exists(path) || !fs::exists(copyPath);
    database.emplace(path);
    if (mayBeNew) {
        database->Run(
            "CREATE TABLE IF NOT EXISTS prefs (store TEXT, key TEXT, value BLOB, checksum TEXT,"
            " PRIMARY KEY (store, key)) WITHOUT ROWID");
    }
    if (database->Run("PRAGMA integrity_check(1)").at(0).at(0) != "ok") {
        throw DatabaseError("its structure is broken", true);
    }

    PrefTables tables;
    for (const auto& row : database->Run("SELECT store, key, value, checksum FROM prefs")) {
        if (Checksum(row[0], row[1], row[2]) != row[3]) {
            throw DatabaseError("a value does not match its checksum", true);
        }
        const PrefStore store =
            row[0] == StoreName(PrefStore::Plain) ? PrefStore::Plain : PrefStore::Obscured;
        tables[static_cast<int>(store)][row[1]] = Decode(Mask(store, row[1], row[2]));
    }
    return tables;
}

std::optional<PrefTables> SaveFile::LoadOrSetAside() {
    try {
        return Load();
    } catch (const DatabaseError& error) {
        if (!error.damaged) throw std::runtime_error(fmt::format("{}: {}", path, error.what()));
        database.reset();
        std::string aside;
        for (int number = 1; aside.empty() || fs::exists(aside); ++number) {
            aside = fmt::format("{}/save-damaged-{}.db", folder, number);
        }
        fs::rename(path, aside);
        // The write-ahead log belongs to the damaged file; left behind, it would lie beside the
        // next save.db.
        if (fs::exists(path + "-wal")) fs::rename(path + "-wal", aside + "-wal");
        Log::Warning("The save is damaged ({}) and was set aside as {}.", error.what(), aside);
        return std::nullopt;
    }
}

void SaveFile::KeepCopy() {
    const std::string partial = copyPath + ".new";
    try {
        // VACUUM INTO refuses a file that has content, so a leftover is removed first. The older
        // copy stays until the rename puts the finished one in its place.
        fs::remove(partial);
        database->Run("VACUUM INTO ?", {partial});
        fs::rename(partial, copyPath);
    } catch (const std::exception& error) {
        Log::Warning("Could not keep a copy of the save: {}", error.what());
    }
}

void SaveFile::Write(const PrefKeys& keys, const PrefTables& tables) {
    try {
        database->Run("BEGIN");
        for (const auto& [store, key] : keys) {
            const std::string_view name = StoreName(store);
            const auto& table = tables[static_cast<int>(store)];
            if (const auto found = table.find(key); found != table.end()) {
                const std::string bytes = Mask(store, key, Encode(found->second));
                database->Run("INSERT OR REPLACE INTO prefs VALUES (?, ?, CAST(? AS BLOB), ?)",
                              {name, key, bytes, Checksum(name, key, bytes)});
            } else {
                database->Run("DELETE FROM prefs WHERE store = ? AND key = ?", {name, key});
            }
        }
        database->Run("COMMIT");
    } catch (const DatabaseError&) {
        // Undoes the keys already written and passes the error on, so the caller can try the same
        // set again.
        database->Rollback();
        throw;
    }
}
