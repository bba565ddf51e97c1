/*
 * Reads the fighters' animation clips from a file and works out the pose at a given moment. The
 * library is built on first use and then stays unchanged, so references to its clips remain valid.
 * `Sample` maps elapsed time onto the keys through `KeyTime`, blends the two poses around it, and
 * lays breathing and shivering on top.
 */
#include "engine/anim/clip.h"

#include "engine/anim/fighter_files.h"
#include "engine/assets/assets.h"
#include "engine/base/math.h"
#include "engine/base/parse.h"

namespace {
struct Library {
    // Names map to positions rather than pointers, since the vector moves its clips as it grows.
    std::vector<Clip> clips;
    StringMap<std::size_t> byName;
};

Clip ReadClip(const std::string& name, const nlohmann::ordered_json& row) {
    Clip clip{.name = name};
    // Carried from key to key, so a key that names no pose builds on the one before. Empty means
    // the stance given to `Sample`, which is also what "own" returns to.
    std::optional<Pose> pose;
    for (const auto& key : row.at("keys")) {
        if (const std::string base = key.value("pose", ""); !base.empty()) {
            pose = base == "own" ? std::nullopt : std::optional(Pose::Named(base));
        }
        if (pose) ReadPose(key, *pose);
        const auto ease = Parse<Ease>(key.value("ease", "InOutSine"));
        clip.keys.push_back({key.at("at"), ease.value(), pose});
    }
    clip.loopFrom = row.value("loopFrom", clip.loopFrom);
    clip.longestBlend = row.value("blend", clip.longestBlend);
    clip.shiver = row.value("shiver", clip.shiver);
    clip.wind = row.value("wind", clip.wind);
    if (const auto breath = row.find("breathe"); breath != row.end()) {
        clip.breathDepth = breath->at(0);
        clip.breathPeriod = breath->at(1);
    }
    if (const auto smear = row.find("smear"); smear != row.end()) {
        const auto socket = Parse<Socket>(smear->at(0).get<std::string>());
        clip.smear = Clip::Smear{socket.value(), smear->at(1), smear->at(2)};
    }
    return clip;
}

const Library& TheLibrary() {
    static const Library kLibrary = [] {
        Library library;
        const auto file = ReadFighterFile("clips.json");
        for (const auto& [name, row] : file.items()) {
            // A string row is another name for a clip that must stand earlier in the file, or `at`
            // throws. A new clip gets the position it is about to take: after two clips, that is
            // 2.
            const std::size_t index =
                row.is_string() ? library.byName.at(row.get<std::string>()) : library.clips.size();
            library.byName[name] = index;
            if (!row.is_string()) library.clips.push_back(ReadClip(name, row));
        }
        return library;
    }();
    return kLibrary;
}

/// The hip leads; chest, head, arms and hanging feet follow it, each a little later.
void Breathe(Pose& pose, float depth, float phase) {
    const auto wave = [&](float lag) { return depth * std::sin(phase - lag); };
    pose[Pose::HipY] += wave(0);
    pose[Pose::Chest] -= 0.5f * wave(0.5f);
    pose[Pose::Head] -= 0.5f * wave(1.2f);
    pose[Pose::BackUpper] -= 0.8f * wave(0.8f);
    pose[Pose::BackFore] += 1.2f * wave(1.3f);
    pose[Pose::FrontUpper] += 0.8f * wave(0.8f);
    pose[Pose::FrontFore] += 1.2f * wave(1.3f);
    pose[Pose::Weapon] -= 0.6f * wave(1.7f);
    for (const auto [height, toe] :
         {std::pair{Pose::BackY, Pose::BackToe}, {Pose::FrontY, Pose::FrontToe}}) {
        // A foot at exactly 0 stays put, so breathing does not make it slide off the ground.
        const bool planted = pose[height] == 0;
        if (planted) continue;
        pose[height] += wave(0.7f);
        pose[toe] += wave(1.4f);
    }
}
}  // namespace

const Clip& Clip::Named(std::string_view name) {
    const Library& library = TheLibrary();
    const auto found = library.byName.find(name);
    if (found == library.byName.end()) {
        throw AssetError("fighters/clips.json", 0, "no clip " + std::string(name));
    }
    return library.clips[found->second];
}

const std::vector<Clip>& Clip::All() {
    return TheLibrary().clips;
}

// The part before `loopFrom` plays once. With a length of 1 and `loopFrom` 0.25, an elapsed time
// of 2 gives 0.25 + 0.25 = 0.5. A loop of no length holds the last key.
float Clip::KeyTime(float elapsed, bool loop) const {
    if (elapsed <= Length()) return std::max(elapsed, 0.f);
    if (!loop || loopFrom >= Length()) return Length();
    return loopFrom + Repeat(elapsed - loopFrom, Length() - loopFrom);
}

// Needs at least two keys in rising order of `at`. With keys at 0, 0.2 and 0.6, a time of 0.3 lies
// a quarter of the way from the second to the third, and the later key's ease shapes that share.
Pose Clip::Sample(float elapsed, bool loop, const Pose& stance) const {
    const float time = KeyTime(elapsed, loop);
    std::size_t next = 1;
    while (next + 1 < keys.size() && keys[next].at < time) ++next;
    const Key& from = keys[next - 1];
    const Key& to = keys[next];
    const float share = Eased(to.ease, Ratio(time - from.at, to.at - from.at));
    Pose pose = Pose::Between(from.pose.value_or(stance), to.pose.value_or(stance), share);

    // Uses the elapsed time, not the key time, so the breath neither jumps when the clip loops nor
    // stops when it holds its last key.
    if (breathDepth > 0) Breathe(pose, breathDepth, 2 * kPi * elapsed / breathPeriod);
    pose[Pose::HipX] += shiver * std::sin(elapsed * 97);
    pose[Pose::HipY] += shiver * std::sin(elapsed * 71);
    return pose;
}
