/*
 * Works out where each bone of a look lies in a pose. The trunk is built upwards from the hip, the
 * arms follow their angles out from the shoulders, and the legs are solved back from where the
 * feet stand. All this happens before size and squash, which are multiplied into the finished
 * frames at the very end; a frame derived from another must therefore be computed before that
 * step. The sockets are read from the finished frames.
 */
#include "engine/anim/rig.h"

namespace {
// The lengths to which the kit's pictures are drawn.
constexpr float kSpine = 24;
constexpr float kChest = 48;
constexpr float kShoulderHeight = 40;
constexpr float kUpperBone = 44;
constexpr float kLowerBone = 42;
constexpr float kLegScale = 1.3f;
constexpr float kAnkleHeight = 17;
constexpr float kToeLength = 26;
constexpr float kGloveInset = 6;
constexpr float kPlateDrop = 7;
constexpr Vec2 kGrip{0, 12};

constexpr Vec2 kOne{1, 1};

/// Limb angles count from straight down, through forward, to up.
Vec2 LimbDirection(float degrees) {
    // With y down, 0 gives (0, 1), 90 gives (1, 0) and 180 gives (0, -1).
    return Direction(90 - degrees);
}

/// A frame whose y axis runs along `direction`.
Affine Along(Vec2 origin, Vec2 direction, float width, float length) {
    // For a direction straight down the x axis is (1, 0), so pictures of limbs are drawn hanging
    // and appear unturned there.
    return {Vec2{direction.y, -direction.x} * width, direction * length, origin};
}

// Stretches a picture so that its drawn end meets `to`: a bone drawn 44 long across a gap of 66 is
// scaled by 1.5.
Affine Bone(Vec2 from, Vec2 to, float width, float drawnLength) {
    return Along(from, Normalized(to - from), width, glm::distance(from, to) / drawnLength);
}

// Reads three channels in a row from `first`: upper, fore and stretch. The order in Pose::Channel
// must stay so for both arms. The forearm's angle is absolute and does not add to the upper arm's.
Rig::Arm SolveArm(const Look& look, Vec2 shoulder, const Pose& pose, Pose::Channel first) {
    const Vec2 upper = LimbDirection(pose[first]);
    const Vec2 fore = LimbDirection(pose[first + 1]);
    const float stretch = pose[first + 2];
    const float length = stretch * look.build.armLength;
    const float width = look.bulk * look.build.armWidth;
    const Vec2 elbow = shoulder + upper * kUpperBone * length;
    // The inset pulls the hand back over the end of the forearm, by the same amount however far
    // the arm stretches.
    const Vec2 wrist = elbow + fore * (kLowerBone * length - kGloveInset);
    // A fist swells as it is thrown, which sells the blow.
    const float fist = std::pow(width, 0.6f) * (1 + 1.3f * std::max(stretch - 1, 0.f));
    // Armour rides on the shoulder: it sits lower than the joint and only half follows the arm.
    const float hang = -pose[Pose::Chest];
    // The sine keeps the plate within 35 degrees of the torso's line. With an upright chest, an
    // arm at 90 turns it by 35, and an arm at 180 brings it back to 0.
    const Vec2 plate = LimbDirection(hang + 35 * std::sin(glm::radians(pose[first] - hang)));
    const float plateSize = std::sqrt(width);
    return {.shoulder = Along(shoulder + upper * kPlateDrop, plate, plateSize, plateSize),
            .upper = Along(shoulder, upper, width, length),
            .lower = Along(elbow, fore, width, length),
            .hand = Along(wrist, fore, fist, fist)};
}

/// Bends the knee so that the ankle lands on its mark, and stretches a leg that cannot reach it.
Rig::Leg SolveLeg(const Look& look, Vec2 hip, const Pose& pose, Pose::Channel first) {
    // Like the arms, a leg relies on the order of its channels: x, height, toe, knee.
    const float height = pose[first + 1];
    const float toe = pose[first + 2];
    const float bend = pose[first + 3];
    const float boot = look.build.bootScale * std::pow(look.bulk, 0.4f);
    // A foot near the ground rolls over its toes rather than sinking them.
    const float heel = kToeLength * std::sin(glm::radians(std::clamp(toe, 0.f, 90.f))) *
                       Clamp01(1 - height / kToeLength) * 0.8f;
    // Up is negative y. With the foot on the ground, a toe angle of 30 and a boot scale of 1, the
    // heel rises by 26 * 0.5 * 0.8 = 10.4, so the ankle is 27.4 up.
    const Vec2 ankle{pose[first], -height - (kAnkleHeight + heel) * boot};

    constexpr float kThigh = kUpperBone * kLegScale;
    constexpr float kShin = kLowerBone * kLegScale;
    const Vec2 line = Normalized(ankle - hip);
    // The knee's place along the line from hip to ankle is split in the ratio of thigh to shin. At
    // a distance of 86, it lies 44 along and, with a bend of 1, about 36.6 aside. Beyond 111.8,
    // the length of both bones, the root is held at 0 and the leg is straight; Bone then stretches
    // the pictures over the gap.
    const float along = glm::distance(hip, ankle) * kThigh / (kThigh + kShin);
    const float aside = std::sqrt(std::max(kThigh * kThigh - along * along, 0.f)) * bend;
    const Vec2 knee = hip + line * along + Vec2{line.y, -line.x} * aside;

    const float girth = std::pow(look.bulk, 0.7f);
    const float width = look.build.legWidth * girth;
    // A knee that bends backwards mirrors the greave and boot too, so that the whole leg faces the
    // other way.
    const float facing = bend < 0 ? -1.f : 1.f;
    return {.upper = Bone(hip, knee, width, kUpperBone),
            .lower = Bone(knee, ankle, width, kLowerBone),
            .ankle = Along(ankle, Normalized(ankle - knee), girth * facing, 1),
            .foot = Affine::Trs(ankle, toe * facing, {boot * facing, boot})};
}
}  // namespace

Rig::Rig(const Look& look, const Pose& pose) : Rig(look, pose, true) {}

Rig::Rig(const Look& look, const Pose& pose, bool whole) {
    const Build& build = look.build;
    const Vec2 wide{look.bulk, 1};
    // Whoever lies on the ground can neither stoop nor crouch.
    const float upright = Clamp01(pose[Pose::HipY] / 100);
    // At a hip height of 100 or more the build's hunch counts in full, at 50 by half, and on the
    // ground not at all.
    const float lean = pose[Pose::Chest] + build.hunch * upright;

    const Vec2 pelvis{pose[Pose::HipX], build.crouch * upright - pose[Pose::HipY]};
    hip = Affine::Trs(pelvis, pose[Pose::Spine] + build.hunch * upright / 2, wide);
    // Only the place comes from the hip; the lean is absolute, as are the pose's other angles.
    chest = Affine::Trs(hip.Apply({0, -kSpine}), lean, wide);
    if (whole) {
        neck = Affine::Trs(chest.Apply({0, -kChest}), lean, kOne);
        cloth = Affine::Trs(neck.origin, pose[Pose::Cloth] + lean / 5, kOne);
        // The throat turns halfway between chest and head, so the head's offset swings with both:
        // a lean of 20 and a level head give 10.
        const Affine throat = Affine::Trs(neck.origin, (lean + pose[Pose::Head]) / 2, kOne);
        head =
            Affine::Trs(throat.Apply(build.headOffset), pose[Pose::Head], kOne * build.headScale);
    }

    // Twist turns the shoulders: at 0 they are fully spread, at 0.5 they meet, and at 1 they have
    // changed sides.
    const float spread = build.shoulderSpread * (1 - 2 * pose[Pose::Twist]);
    backArm = SolveArm(look, chest.Apply({-spread, -kShoulderHeight}), pose, Pose::BackUpper);
    frontArm = SolveArm(look, chest.Apply({spread, -kShoulderHeight}), pose, Pose::FrontUpper);
    root = Affine::Scaling(Vec2{pose[Pose::ScaleX], pose[Pose::ScaleY]} * look.size);
    // Each frame must pass through here exactly once, or size and squash would count twice.
    const auto scale = [this](auto&... frames) { ((frames = root * frames), ...); };
    if (!whole) {
        scale(backArm.hand, frontArm.hand);
        return;
    }

    backLeg = SolveLeg(look, hip.Apply({-build.hipSpread, 0}), pose, Pose::BackX);
    frontLeg = SolveLeg(look, hip.Apply({build.hipSpread, 0}), pose, Pose::FrontX);
    // Taken from the hand while both are still unscaled, as the weapon is scaled on its own below.
    weapon = Affine::Trs(frontArm.hand.Apply(kGrip), pose[Pose::Weapon], kOne);
    // The picture reaches up from the grip, so its top is negative: -100 gives a length of 85.
    // With no weapon the length stays 0 and the tip falls on the grip.
    if (look[Look::Weapon]) weaponLength = -0.85f * look[Look::Weapon].art.Bounds().y;

    scale(hip, chest, neck, head, weapon, cloth);
    for (Arm* arm : {&backArm, &frontArm}) scale(arm->shoulder, arm->upper, arm->lower, arm->hand);
    for (Leg* leg : {&backLeg, &frontLeg}) scale(leg->upper, leg->lower, leg->ankle, leg->foot);
}

std::array<Vec2, 2> Rig::Hands(const Look& look, const Pose& pose) {
    // This short rig may be asked for its hands only; its legs, head and weapon are not worked
    // out.
    const Rig arms(look, pose, false);
    return {arms.At(Socket::HandFront), arms.At(Socket::HandBack)};
}

Vec2 Rig::At(Socket socket) const {
    constexpr Vec2 kSole{8, 8};
    switch (socket) {
    case Socket::HandFront: return frontArm.hand.Apply(kGrip);
    case Socket::HandBack: return backArm.hand.Apply(kGrip);
    case Socket::FootFront: return frontLeg.foot.Apply(kSole);
    case Socket::FootBack: return backLeg.foot.Apply(kSole);
    case Socket::Chest: return chest.Apply({0, -kChest / 2});
    case Socket::Head: return head.origin;
    case Socket::WeaponTip: return weapon.Apply({0, -weaponLength});
    case Socket::Hip: break;
    }
    return hip.origin;
}
