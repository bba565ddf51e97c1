/*
 * Makes clips from names, taking each length from the header of the sound's file without decoding
 * any samples. Table looks up a list of names and passes each to Load, which reads a file's header
 * once and remembers the length. Both the lengths and the lists stay for the life of the program,
 * so later changes to the files go unnoticed.
 */
#include "engine/audio/audio_clip.h"

#include <array>
#include <cstdint>
#include <fstream>
#include <map>

#include <nlohmann/json.hpp>

#include "engine/assets/assets.h"

namespace {

constexpr std::string_view kTableFile = "tables/sounds.json";

std::string FileOf(std::string_view name) {
    return "generated/sound/" + std::string(name) + ".wav";
}

/// The build writes plain PCM files, whose header is always the same 44 bytes.
float ReadLength(const std::string& file) {
    // Byte offsets in the header of a plain WAV file.
    constexpr size_t kBytesPerSecondAt = 28;
    constexpr size_t kDataTagAt = 36;
    constexpr size_t kDataSizeAt = 40;

    std::ifstream stream(Assets::Path(file), std::ios::binary);
    if (!stream) throw AssetError(file, 0, "no such sound");
    std::array<char, 44> header{};
    stream.read(header.data(), header.size());

    const auto number = [&header](size_t at) {
        std::uint32_t value = 0;
        // The number is stored lowest byte first, so it is built from the last byte down: 10 27 00
        // 00 in hex gives 10000. The cast keeps bytes above 127 from turning negative.
        for (size_t i = 4; i-- > 0;) value = value << 8 | static_cast<std::uint8_t>(header[at + i]);
        return static_cast<float>(value);
    };
    // A file shorter than the header fails the read and is caught here, as is a rate of 0, which
    // would be divided by below.
    if (!stream || std::string_view(&header[kDataTagAt], 4) != "data" ||
        number(kBytesPerSecondAt) == 0) {
        throw AssetError(file, 0, "not a plain WAV file");
    }
    // 176400 bytes at 88200 a second last 2 seconds.
    return number(kDataSizeAt) / number(kBytesPerSecondAt);
}

using Tables = std::map<std::string, std::vector<std::string>>;

Tables ReadTables() {
    // Bad syntax and a wrong shape are both reported as an AssetError that names the file; a
    // missing file already throws one from Read.
    try {
        return nlohmann::json::parse(Assets::Read(kTableFile)).get<Tables>();
    } catch (const nlohmann::json::exception& error) {
        throw AssetError(kTableFile, 0, error.what());
    }
}

}  // namespace

AudioClip AudioClip::Load(std::string_view name) {
    static std::map<std::string, float> lengths;
    AudioClip clip;
    clip.name = name;
    // When reading fails nothing is stored, so the next call tries again.
    if (!lengths.contains(clip.name)) lengths.emplace(clip.name, ReadLength(FileOf(name)));
    clip.length = lengths.at(clip.name);
    return clip;
}

std::vector<AudioClip> AudioClip::Table(std::string_view list) {
    static const Tables tables = ReadTables();
    const auto names = tables.find(std::string(list));
    if (names == tables.end()) throw AssetError(kTableFile, 0, "no list " + std::string(list));
    std::vector<AudioClip> clips;
    // One missing or malformed sound makes the whole list throw.
    for (const std::string& clipName : names->second) clips.push_back(Load(clipName));
    return clips;
}

std::string AudioClip::FilePath() const {
    return Assets::Path(FileOf(name));
}
