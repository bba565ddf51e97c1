/*
 * Loads the named poses and does the arithmetic on them. The pose file is read once, on the first
 * lookup, and each row is laid over a plain pose or the one it is like. Blending is linear in
 * every channel, so arm angles have to be unwound towards the target first, as Performer does. The
 * JSON reader here also serves the looks and the rig.
 */
#include "engine/anim/pose.h"

#include <string>

#include "engine/anim/fighter_files.h"
#include "engine/assets/assets.h"
#include "engine/base/math.h"
#include "engine/base/parse.h"

namespace {
/// The name under which a run of channels is written.
struct Group {
    const char* name;
    std::size_t first;
    std::size_t count;
};

// Each run is addressed as first plus an index, so its channels must stay adjacent and in this
// order in Pose.
constexpr Group kGroups[] = {
    {"hip", Pose::HipX, 2},        {"body", Pose::Spine, 3},  {"armB", Pose::BackUpper, 3},
    {"armF", Pose::FrontUpper, 3}, {"footB", Pose::BackX, 4}, {"footF", Pose::FrontX, 4},
    {"twist", Pose::Twist, 1},     {"cloth", Pose::Cloth, 1}, {"weapon", Pose::Weapon, 1},
    {"scale", Pose::ScaleX, 2},
};

/// A foot this high above the ground carries no weight.
constexpr float kLiftedFoot = 16;

StringMap<Pose> LoadPoses() {
    StringMap<Pose> poses;
    const auto file = ReadFighterFile("poses.json");
    for (const auto& [name, row] : file.items()) {
        // The pose it is like must stand earlier in the file, as only rows already read can be
        // found.
        Pose pose = row.contains("like") ? poses.at(row["like"].get<std::string>()) : Pose();
        ReadPose(row, pose);
        poses[name] = pose;
    }
    return poses;
}
}  // namespace

nlohmann::ordered_json ReadFighterFile(std::string_view name) {
    const std::string file = "fighters/" + std::string(name);
    const std::string text = Assets::Read(file);
    try {
        return nlohmann::ordered_json::parse(text);
    } catch (const nlohmann::json::parse_error& error) {
        // The parser reports a byte offset, which is turned into a line for the message.
        throw AssetError(file, Assets::LineAt(text, error.byte), error.what());
    }
}

void ReadPose(const nlohmann::ordered_json& row, Pose& pose) {
    const Pose plain;
    for (const Group& group : kGroups) {
        const auto found = row.find(group.name);
        if (found == row.end()) continue;
        for (std::size_t i = 0; i < group.count; ++i) {
            float& value = pose[group.first + i];
            // A group that is named is replaced whole: what it leaves out returns to the plain
            // pose, not to the one it is like. A scale of 1.2 sets ScaleX and puts ScaleY back to
            // 1.
            value = plain[group.first + i];
            if (i < found->size()) value = found->is_array() ? (*found)[i] : *found;
        }
    }
    if (row.contains("eyes")) pose.eyes = Parse<Eyes>(row["eyes"].get<std::string>()).value();
}

Pose::Pose() {
    for (const Channel channel : {BackStretch, FrontStretch, BackKnee, FrontKnee, ScaleX, ScaleY}) {
        values[channel] = 1;
    }
}

const Pose& Pose::Named(std::string_view name) {
    static const StringMap<Pose> kPoses = LoadPoses();
    const auto found = kPoses.find(name);
    if (found == kPoses.end()) {
        throw AssetError("fighters/poses.json", 0, "no pose " + std::string(name));
    }
    return found->second;
}

Pose Pose::Between(const Pose& from, const Pose& to, float share) {
    // What is not a channel, such as the eyes, cannot be mixed and switches at the half.
    Pose result = share < 0.5f ? from : to;
    for (std::size_t i = 0; i < ChannelCount; ++i) result[i] = from[i] + (to[i] - from[i]) * share;
    return result;
}

void Pose::Dangle(float amount) {
    const auto hang = [&](Channel x, Channel y, Channel toe, float tuck) {
        // Taken before the foot is moved: on the ground it is the full amount, at height 8 half of
        // it, and from 16 up nothing.
        const float loose = amount * Clamp01(1 - values[y] / kLiftedFoot);
        // Fully loose, a foot 40 ahead of the hip comes to 20: a quarter of the way in, then 10
        // back.
        values[x] = Lerp(values[x], values[HipX] + (values[x] - values[HipX]) * 0.75f - 10, loose);
        values[y] += tuck * loose;
        values[toe] = Lerp(values[toe], std::max(values[toe], 50.f), loose);
    };
    hang(BackX, BackY, BackToe, 0);
    hang(FrontX, FrontY, FrontToe, 10);
}

void Pose::UnwindTowards(const Pose& next) {
    for (const Channel angle : {BackUpper, BackFore, FrontUpper, FrontFore}) {
        // Keeps the direction but picks the turn nearest the target: 350 going to 10 becomes -10,
        // so the arm swings 20 degrees and not 340.
        values[angle] = next[angle] - DeltaAngle(values[angle], next[angle]);
    }
}
