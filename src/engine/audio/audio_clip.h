#pragma once

#include <string>
#include <string_view>
#include <vector>

/// Names one sound and knows its length, with or without a sound device. It holds no samples,
/// so it is cheap to copy; a default one is "no clip".
class AudioClip {
public:
    AudioClip() = default;

    /// The clip of a name such as "ui/click". Throws when it is missing or malformed.
    static AudioClip Load(std::string_view name);
    /// A list of tables/sounds.json ("menu", "fightUi", "hero"...), in index order.
    static std::vector<AudioClip> Table(std::string_view list);

    const std::string& Name() const { return name; }
    /// In seconds.
    float Length() const { return length; }
    /// Music is streamed, and does not obey the effects switch.
    bool IsMusic() const { return name.starts_with("music/"); }
    std::string FilePath() const;

    explicit operator bool() const { return !name.empty(); }
    bool operator==(const AudioClip& other) const { return name == other.name; }

private:
    std::string name;
    float length = 0;
};
