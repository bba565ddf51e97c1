/*
 * Brings weapons down on the foe or sends them flying through it. `OnInit` disarms the object,
 * starts its growth and may park it out of sight. `Thor` then waits, takes start, end and duration
 * from `Plan`, and only then places, arms and moves the weapon. Derived classes shape the flight
 * in `Plan`, combining `Drop`, `Sweep` and `Beyond`.
 */
#include "skills/falling_weapon.h"

#include "core/util/geometry.h"
#include "data/fighter_ids.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/scene/binder.h"

REGISTER_COMPONENT(SkillSword2ThorBonus);
REGISTER_COMPONENT(UltimateSpider);
REGISTER_COMPONENT(SkillThanosGreat69Child);

namespace {
constexpr Vec2 kOutOfSight{0, 1000};
constexpr float kDropHeight = 15;
constexpr float kSweepReach = 20;
constexpr float kThroughLength = 40;

float DrawFlightSeconds() {
    return Random::Range(0.4f, 0.6f);
}
}  // namespace

void FallingWeapon::Bind(Binder& layout) {
    BaseSkill::Bind(layout);
    layout.Value("isSuperMan", isSuperMan);
    layout.OptionalField("wake", wake);
    layout.OptionalField("impact", impact);
}

void FallingWeapon::OnInit() {
    Arm(false);
    DOScaleObject(FullScale(), 1);
    if (WaitsUnseen()) Object().SetPosition(kOutOfSight);
}

Sequence FallingWeapon::Thor() {
    co_await Seconds{Delay()};
    // Planned after the delay, so the aim is where the foe stands now. It is asked once and kept,
    // because a plan may draw random numbers.
    const Flight flight = Plan();
    Object().SetPosition(flight.from);
    // Armed only after it has been placed, so that it cannot strike from where it waited.
    Arm(true);
    Show(wake, true);
    MoveToDir(flight.to, flight.seconds).OnComplete(*this, [this] {
        Show(wake, false);
        Show(impact, true);
    });
    // Counted from the start of the flight, not its end: a flight planned for longer than a second
    // is cut short and does not reach its impact.
    Object().DestroyAfter(1);
}

FallingWeapon::Flight FallingWeapon::Drop(float seconds) const {
    const Vec2 foe = caster.FoePosition();
    return {foe + Vec2{0, kDropHeight}, foe, seconds};
}

FallingWeapon::Flight FallingWeapon::Sweep() const {
    const Vec2 aim = caster.FoePosition() + Vec2{Random::Range(-3.f, 3.f), 0};
    // Starts on the owner's side: with the foe to the left of the owner, the weapon begins 20
    // units right of its aim and travels left.
    const float back = caster.FoePosition().x < caster.Position().x ? kSweepReach : -kSweepReach;
    return {aim + Vec2{back, kDropHeight}, aim, DrawFlightSeconds()};
}

// The end lies 40 units from the start, whatever the distance to the point, so the weapon passes
// through instead of stopping. From (20, 15) through (0, 0) it ends at (-12, -9).
Vec2 FallingWeapon::Beyond(Vec2 from, Vec2 point) {
    return from + Normalized(point - from) * kThroughLength;
}

void SkillSword2ThorBonus::Bind(Binder& layout) {
    FallingWeapon::Bind(layout);
    layout.Value("isRotation", isRotation);
}

void SkillSword2ThorBonus::OnAction() {
    if (isRotation) OnRotation(caster.FoePosition());
    FallingWeapon::OnAction();
}

void SkillSword2ThorBonus::OnRotation(Vec2 target) {
    if (!Object().Children().empty()) {
        // The first child leans toward the foe's side, apart from the turn given to the object
        // below.
        Object().Children().front()->localRotation = caster.Position().x < target.x ? 45.f : -45.f;
    }
    const float angle = Core::Util::Utils::GetZangleFromTwoPosition(Position(), target);
    Log::Debug("angle:{}", angle);
    // The size is how far the angle's magnitude is from 90, and the sign is negative only from -90
    // down: 30 and -30 both give 60, 120 gives 30, and -120 gives -30.
    Object().localRotation =
        angle > -90 ? std::abs(90 - std::abs(angle)) : -std::abs(std::abs(angle) - 90);
}

bool SkillSword2ThorBonus::IsHandThrown() const {
    using enum CharacterID;
    const CharacterID form = caster.Form();
    return form == NarutoTailBeastMode || form == NarutoKuramaLinkMode ||
           form == NarutoSixPathsSaga || form == DarkNarutoSixPath ||
           form == DarkNarutoKuramaLinkMode;
}

float SkillSword2ThorBonus::FullScale() const {
    return caster.Family() == Characters::Yhwach ? 1.4f : FallingWeapon::FullScale();
}

FallingWeapon::Flight SkillSword2ThorBonus::Plan() const {
    // The plain case: straight down onto the foe from 15 units above, in a quarter of a second.
    if (!isSuperMan && !IsHandThrown()) return Drop(0.25f);
    const Flight sweep = Sweep();
    // A weapon thrown by hand takes a flight time of its own, three times as long.
    if (IsHandThrown()) {
        // It leaves from where the object is, but its end is measured from the owner. Only the
        // scattered aim of `sweep` is used.
        return {Position(), Beyond(caster.Position(), sweep.to), DrawFlightSeconds() * 3};
    }
    // A sweep is 25 units long and this path 40, so the time is stretched by half and the speed
    // stays nearly the same.
    return {sweep.from, Beyond(sweep.from, sweep.to), sweep.seconds * 1.5f};
}

FallingWeapon::Flight SkillThanosGreat69Child::Plan() const {
    // Scatters by up to one unit to either side, against three in `Sweep`, and flies from the
    // object's own place.
    const Vec2 aim = caster.FoePosition() + Vec2{Random::Range(-1.f, 1.f), 0};
    return {Position(), Beyond(Position(), aim), DrawFlightSeconds() * 1.5f};
}
