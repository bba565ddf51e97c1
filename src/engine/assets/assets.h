#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

/// A missing or malformed asset. Its text is one line: "file:line: what is wrong".
class AssetError : public std::runtime_error {
public:
    /// A line of 0 is left out.
    AssetError(std::string_view file, int line, std::string_view problem);
};

/// The game's files. Names are relative to `assets/` and include their ending. Names that begin
/// with "generated/" are what the build made or copied: fonts, flags and sound.
namespace Assets {
/// The file's path. The folders lie beside the program or, installed, in `../share/kiforge`.
std::string Path(std::string_view name);
bool Exists(std::string_view name);
/// The whole file; throws `AssetError`.
std::string Read(std::string_view name);
/// The sorted names of all files below `folder` that end in `ending`.
std::vector<std::string> List(std::string_view folder, std::string_view ending);
/// The line of `text`, counted from 1, in which the byte at `offset` lies.
int LineAt(std::string_view text, size_t offset);
}  // namespace Assets
