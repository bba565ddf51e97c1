#include "battle/fighter/fighter_body.h"

#include "battle/fighter/caster.h"
#include "engine/anim/skeleton.h"
#include "engine/draw/effect.h"
#include "engine/scene/binder.h"
#include "engine/scene/pool.h"

REGISTER_COMPONENT(FighterBody);

namespace {
/// The share of its lag that the body keeps from one step to the next, and how fast it settles.
constexpr float kLagKept = 0.5f;
constexpr float kSettling = 0.35f;
/// From here down a fighter touches the ground.
constexpr float kGroundedY = Field::kGroundTop + Skeleton::kHipHeight + 0.01f;
/// Bodies that are nearer than this, at about the same height, lean apart.
constexpr float kElbowRoom = 1.7f, kSameHeight = 1.5f;
constexpr float kSteepestStrike = 25;
constexpr float kHalfWidth = 0.3f;
constexpr float kMuchLarger = 1.3f;

constexpr int kBlowArrivesSteps = 4;
constexpr float kLightStop = 3 * Time::kStep, kHeavyStop = 5 * Time::kStep;
/// The distance walked between two puffs of dust.
constexpr float kDustEvery = 1.3f;
constexpr float kPuffSeconds = 0.7f;

/// The spacing of a silhouette's points along a limb, and the head's radius, for a body of size 1.
constexpr float kSilhouetteSpacing = 0.08f;
constexpr float kHeadRadius = 0.3f;

float SizeOf(const FighterBase& fighter) {
    return fighter.skeletonRig->CurrentLook().size;
}

/// How large the body is drawn, which may be larger than what the rules know of it.
float DrawnSizeOf(const FighterBase& fighter) {
    return SizeOf(fighter) * fighter.skeletonRig->drawnSize;
}
}  // namespace

void FighterBody::Bind(Binder& layout) {
    fighter = Object().GetComponentInParent<FighterBase>();
    layout.Value("stepDust", stepDust);
    layout.Value("thudDust", thudDust);
    layout.Value("blink", blink);
    layout.Value("burst", burst);
}

void FighterBody::Lunge(Vec2 step) {
    lag -= step;
}

void FighterBody::HitStop(bool isHeavy) {
    stepsToFreeze = kBlowArrivesSteps;
    freezeSeconds = isHeavy ? kHeavyStop : kLightStop;
}

float FighterBody::FrontX() const {
    return fighter->Position().x + RestingOffset().x +
           fighter->Facing() * kHalfWidth * DrawnSizeOf(*fighter);
}

void FighterBody::Thud() {
    Puff(thudDust, Soles());
}

void FighterBody::Vanish() {
    Puff(blink, Object().Position());
}

void FighterBody::Reappear() {
    isSettled = false;
    Puff(blink, fighter->Position());
}

void FighterBody::Transform() {
    isSettled = false;
    Puff(burst, fighter->Position());
}

std::vector<Vec2> FighterBody::Silhouette(const std::function<bool(const Rect&)>& isWanted) const {
    const Skeleton& skeleton = *fighter->skeletonRig;
    if (!skeleton.visible || skeleton.tint.a <= 0 || !skeleton.Object().ActiveInHierarchy())
        return {};
    const Affine toWorld = skeleton.Object().WorldTransform();
    const std::vector<Vec2> sockets = skeleton.SocketPositions();
    const auto at = [&](Socket socket) { return toWorld.Apply(sockets.at(ToIndex(socket))); };
    const float scale = std::abs(skeleton.Object().WorldScale().y) * DrawnSizeOf(*fighter);
    const auto isSought = [&](Vec2 least, Vec2 most) {
        return !isWanted || isWanted({least.x, least.y, most.x - least.x, most.y - least.y});
    };

    std::vector<Vec2> points;
    // Every point of a limb lies in the box of its two ends.
    const auto limb = [&](Vec2 from, Vec2 to) {
        if (!isSought(glm::min(from, to), glm::max(from, to))) return;
        const int steps =
            std::max(1, static_cast<int>(glm::distance(from, to) / (kSilhouetteSpacing * scale)));
        for (int i = 0; i <= steps; ++i) points.push_back(Lerp(from, to, Ratio(i, steps)));
    };
    const Vec2 hip = at(Socket::Hip), chest = at(Socket::Chest), head = at(Socket::Head);
    limb(hip, chest);
    limb(chest, head);
    for (const Socket hand : {Socket::HandFront, Socket::HandBack}) limb(chest, at(hand));
    for (const Socket foot : {Socket::FootFront, Socket::FootBack}) limb(hip, at(foot));
    // The head is the largest single piece: a disc of points.
    const float radius = kHeadRadius * scale;
    if (!isSought(head - radius, head + radius)) return points;
    for (float y = -radius; y <= radius; y += kSilhouetteSpacing * scale) {
        for (float x = -radius; x <= radius; x += kSilhouetteSpacing * scale) {
            if (x * x + y * y <= radius * radius) points.push_back(head + Vec2{x, y});
        }
    }
    return points;
}

void FighterBody::LateUpdate() {
    if (Time::Delta() == 0 || !Caster().Exists()) return;
    if (stepsToFreeze > 0) {
        --stepsToFreeze;
        if (stepsToFreeze == 0) fighter->skeletonRig->Freeze(freezeSeconds);
    }

    // Nothing below moves either fighter. The fighter's own frame holds its place, and carries the
    // body.
    const FighterBase& foe = fighter->Foe();
    const GameObject& carrier = fighter->Object();
    const Affine fighterToWorld = carrier.WorldTransform();
    const Vec2 position = fighterToWorld.origin, foePosition = foe.Position();
    const bool isGrounded = IsGrounded(position);
    if (std::exchange(isSettled, true)) {
        resting = Lerp(resting, RestingOffset(foe, position, foePosition), kSettling);
        lag *= kLagKept;
        RaiseDust(position);
    } else {
        resting = RestingOffset(foe, position, foePosition);
        lag = {};
    }
    lastX = position.x;
    wasGrounded = isGrounded;

    // At arm's length the smallest difference in height tilts a fighter steeply.
    const float tilt = carrier.localRotation;
    const float steepest = isGrounded ? 0 : kSteepestStrike;
    Object().localRotation = fighter->isAttack ? std::clamp(tilt, -steepest, steepest) - tilt : 0;
    const bool isCarried = Object().Parent() == &carrier;
    if (isCarried) {
        Object().localPosition = fighterToWorld.Inverse().Apply(position + resting + lag);
    } else {
        Object().SetPosition(position + resting + lag);
    }

    const bool isActing = fighter->isAttack || fighter->IsShooting() || fighter->IsCasting();
    const bool wouldHideFoe = SizeOf(*fighter) > SizeOf(foe) * kMuchLarger;
    fighter->skeletonRig->order =
        wouldHideFoe ? -1 : (isActing ? 2 : 0) + (fighter->IsHero() ? 1 : 0);
    FollowHands(isCarried ? fighterToWorld * Object().LocalTransform() : Object().WorldTransform());
}

bool FighterBody::IsGrounded(Vec2 position) {
    return position.y <= kGroundedY;
}

Vec2 FighterBody::RestingOffset() const {
    const FighterBase& foe = fighter->Foe();
    return RestingOffset(foe, fighter->Position(), foe.Position());
}

Vec2 FighterBody::RestingOffset(const FighterBase& foe, Vec2 position, Vec2 foePosition) const {
    Vec2 offset{};
    if (IsGrounded(position)) {
        const float hipHeight = Skeleton::kHipHeight * fighter->Object().localScale.y;
        offset.y = Field::kFloorY + hipHeight - position.y;
    }
    const Vec2 gap = glm::abs(foePosition - position);
    const float room = kElbowRoom * (SizeOf(*fighter) + SizeOf(foe)) / 2;
    if (gap.x < room && gap.y < kSameHeight) {
        // Each gives way by half, less and less as one rises over the other.
        const float share = Clamp01(2 * (1 - gap.y / kSameHeight));
        offset.x = -fighter->Facing() * (room - gap.x) / 2 * share;
    }
    return offset;
}

void FighterBody::PlaceCharge() {
    if (!pendingCharge) return;
    const Vec2 hand = fighter->skeletonRig->SocketPosition(Socket::HandFront, pendingCharge->pose);
    fighter->posCharge->localPosition =
        pendingCharge->worldToAnchors.Apply(pendingCharge->bodyToWorld.Apply(hand));
    pendingCharge.reset();
}

void FighterBody::FollowHands(const Affine& bodyToWorld) {
    const Skeleton& skeleton = *fighter->skeletonRig;
    std::optional<Skeleton::HandPlaces> places;
    const auto follow = [&](GameObject& glow, Socket hand) {
        if (!glow.ActiveSelf()) return;
        if (!places) places = skeleton.HandPositions();
        // What the rules read stands on the rules' hand; what is seen, on the larger drawn one.
        const size_t index = hand == Socket::HandFront ? 0 : 1;
        glow.localPosition = places->rules[index];
        const Vec2 shift = (places->drawn[index] - glow.localPosition) / glow.localScale;
        for (const auto& child : glow.Children()) child->localPosition = shift;
    };
    follow(*fighter->effHandL, Socket::HandFront);
    follow(*fighter->effHandR, Socket::HandBack);
    follow(*fighter->effChargeSkill, Socket::HandFront);
    follow(*fighter->effChargeSkill_White, Socket::HandFront);
    // Where they would be, for what a power puts or holds there while they are hidden.
    GameObject& charge = *fighter->posCharge;
    const GameObject* anchors = charge.Parent();
    Affine anchorsToWorld{};
    if (anchors) {
        anchorsToWorld = anchors->Parent() == &Object() ? bodyToWorld * anchors->LocalTransform()
                                                        : anchors->WorldTransform();
    }
    pendingCharge = {.bodyToWorld = bodyToWorld,
                     .worldToAnchors = anchors ? anchorsToWorld.Inverse() : Affine{},
                     .pose = skeleton.Now()};
    if (charge.ChildCount() > 0) PlaceCharge();
}

void FighterBody::RaiseDust(Vec2 position) {
    if (!IsGrounded(position)) return;
    sinceDust += std::abs(position.x - lastX);
    if (sinceDust < kDustEvery && wasGrounded) return;
    sinceDust = 0;
    Puff(stepDust, Soles());
}

Vec2 FighterBody::Soles() const {
    return {Object().Position().x, Field::kFloorY};
}

void FighterBody::Puff(const Blueprint& effect, Vec2 at) const {
    GameObject& puff = Pool::Spawn(effect, at);
    puff.localScale *= DrawnSizeOf(*fighter);
    puff.GetComponent<Effect>()->SetGlow(fighter->skeletonRig->GlowColor());
    Pool::RecycleAfter(puff, kPuffSeconds);
}
