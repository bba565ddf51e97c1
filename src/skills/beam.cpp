#include "skills/beam.h"

#include "data/fighter_ids.h"
#include "engine/base/random.h"
#include "engine/draw/line.h"
#include "engine/physics/collider.h"
#include "engine/scene/binder.h"

REGISTER_COMPONENT(SkillKameGoku);
REGISTER_COMPONENT(SkillPower1SpiderMan);
REGISTER_COMPONENT(UltimatePlasmaIronMan);
REGISTER_COMPONENT(UltimateVegeta);

namespace {
/// Shorter than a step, so one step.
constexpr Seconds kTick{0.01f};
/// The hit box begins behind the muzzle, for a foe who stands inside the owner's reach.
constexpr float kBehindMuzzle = 1.5f;
/// A beam's hit box, as its template has it: as wide as its line, this long, and centred this far
/// along it until the growth pushes it out. Its front keeps up with the line's end until it stops.
constexpr float kBoxLength = 3, kBoxStart = -1.5f;
}  // namespace

void StretchBeam(Line& line, BoxCollider& box, float length) {
    line.SetPoint(1, {length, 0});
    box.size = {length + kBehindMuzzle, line.endWidth};
    box.offset = {(length - kBehindMuzzle) / 2, 0};
}

void Beam::Bind(Binder& layout) {
    BaseSkill::Bind(layout);
    layout.Field("line", line);
    layout.Value("maxZ", row.maxZ);
    layout.Value("valueCrease", row.valueCrease);
    layout.Value("timeDestroy", row.holdSeconds);
    layout.Value("across", across);
    if (!hitBox.As<BoxCollider>()) layout.Fail("a beam needs a box collider");
}

void Beam::Awake() {
    BoxCollider& box = *hitBox.As<BoxCollider>();
    box.size = {kBoxLength, across > 0 ? across : line->endWidth};
    box.offset = {kBoxStart, 0};
}

void Beam::OnInit() {
    PointAlong(caster.FoePosition() - AimOrigin());
    if (caster.Pick(row.armsAtInit)) Arm(true);
}

Sequence Beam::IEStartDrawLine() {
    if (!row.startsAtOnce) co_await kTick;
    BoxCollider& box = *hitBox.As<BoxCollider>();
    while (line->Point(1).x < row.maxZ) {
        // The hit box is pushed out step by step, up to its own limit, whatever the line's length.
        if (box.offset.x < row.boxLimit) box.offset.x += row.boxStep;
        line->SetPoint(1, {line->Point(1).x + row.valueCrease, 0});
        co_await kTick;
    }
    co_await Seconds{row.holdSeconds};
    if (row.narrowing > 0) {
        while (line->endWidth > 0) {
            line->SetWidth(std::max(0.f, line->endWidth - row.narrowing));
            co_await kTick;
        }
        co_await Seconds{row.linger};
    }
    Object().Destroy();
}

void SkillKameGoku::OnInit() {
    Beam::OnInit();
    Object().DestroyAfter(1.2f);
}

Vec2 SkillKameGoku::AimOrigin() const {
    // This family breathes it from above its head.
    return caster.Family() == Characters::Kaido ? caster.At(AnchorRole::Power2) : caster.Position();
}

void UltimatePlasmaIronMan::OnInit() {
    line->SetWidth(3);
    Beam::OnInit();
    Object().localRotation += static_cast<float>(Random::Range(-2, 2));
}

void UltimateVegeta::OnInit() {
    Beam::OnInit();
    DOScaleObject(1, 0.5f, 0.3f);
}

void UltimateVegeta::OnAction() {
    Arm(true);
    Beam::OnAction();
}
