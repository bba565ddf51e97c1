/*
 * Makes a uniquely named directory under the system's temporary folder for a test to write in, and
 * removes it with all its contents on destruction.
 */
#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>

/// A new, empty folder that goes with this object.
struct TempFolder {
    TempFolder() {
        // Replaces the trailing X's in place, so path names the real folder only after this call.
        if (!mkdtemp(path.data())) std::abort();
    }
    // A copy would remove the same folder when it dies, while the first object still uses it.
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    ~TempFolder() { std::filesystem::remove_all(path); }

    std::string operator/(const std::string& name) const { return path + '/' + name; }

    std::string path = std::filesystem::temp_directory_path() / "kiforge-test-XXXXXX";
};
