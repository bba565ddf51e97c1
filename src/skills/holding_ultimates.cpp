#include "skills/holding_ultimates.h"

#include "battle/fighter/fight.h"
#include "data/fighter_ids.h"
#include "engine/draw/line.h"
#include "engine/physics/collider.h"
#include "engine/scene/binder.h"
#include "engine/scene/pool.h"
#include "skills/fight_hold.h"

REGISTER_COMPONENT(UltimateThanos68);
REGISTER_COMPONENT(UltimateThanos69);

namespace {
/// The form whose blast strikes without the long swell.
constexpr CharacterID kHastyForm = CharacterID::LuffyFourthGearTankMan;

constexpr size_t kRingBeams = 8;
constexpr float kRingRadius = 3;
/// A beam grows until its end is beyond this, along its own x.
constexpr float kRingBeamEnd = -20;
constexpr float kRingNarrowing = 0.5f;
constexpr Seconds kTick{0.01f};
}  // namespace

void UltimateThanos68::Bind(Binder& layout) {
    BaseSkill::Bind(layout);
    layout.Field("objCollider", objCollider);
    layout.OptionalField("storm", storm);
    layout.Value("speed", speed);
    layout.Value("timeDelay", timeDelay);
    layout.Value("valueScale", valueScale);
    layout.Value("distanceActive", distanceActive);
    layout.Value("isHidePersonAtk", isHidePersonAtk);
}

void UltimateThanos68::OnInit() {
    Arm(false);
    Tween::Scale(*objCollider, valueScale, 1).SetDelay(timeDelay).SetEase(Ease::Linear);
}

void UltimateThanos68::OnAction() {
    if (Fight().isUltimateThanos68) return Object().Destroy();
    Fight().isUltimateThanos68 = true;
    StartSequence(Fly());
}

void UltimateThanos68::OnDestroy() {
    // Whichever blast goes, the next one may fly.
    if (const Ref<GameManager> fight = GameManager::Instance()) fight->isUltimateThanos68 = false;
}

Sequence UltimateThanos68::Fly() {
    const Vec2 vtMoves = ThrowDirection();
    while (!HasLeftField(vtMoves)) {
        co_await NextFrame{};
        Object().SetPosition(Position() + vtMoves * speed * Time::Delta());
        if (glm::distance(Position(), caster.FoePosition()) < distanceActive) {
            // Once it has stopped it goes only this way, so that the hold is always given back.
            co_await TurnOnAffterSkill();
            Pool::Recycle(Object());
            co_return;
        }
    }
    // It missed, and it took nothing.
    Object().Destroy();
}

void UltimateThanos68::Swallow() const {
    caster.Self().SetPosition(Position());
    caster.Foe().SetPosition(Position());
}

Sequence UltimateThanos68::TurnOnAffterSkill() {
    FightHold hold{*this, caster};
    hold.LockControls();
    hold.FreezeOpponent();
    Tween::Move(caster.Foe().Object(), Position(), 0.5f);
    objCollider->localPosition = {0, 0};
    Show(storm, true);
    co_await Seconds{0.5f};

    if (isHidePersonAtk) {
        hold.Hide(caster.Self());
        hold.Hide(caster.Foe());
        Swallow();
    }
    Tween::Scale(*objCollider, 0, 1).SetEase(Ease::Linear);
    co_await Seconds{1.5f};

    Tween::Scale(*objCollider, valueScale / 3, 1).SetEase(Ease::Linear);
    objCollider->localPosition = {0, 0};
    const bool ownerIsHasty = caster.Form() == kHastyForm;
    const bool isHasty = caster.IsHero() && (ownerIsHasty || caster.Other().Form() == kHastyForm);
    co_await Seconds{isHasty ? 0.1f : 2};

    if (auto* box = objCollider->GetComponentInChildren<ChildCollision>()) box->TakeDame();
    hold.Release();
    FightHold::MakeTouchable(caster.Self());
    if (caster.IsHero() && !ownerIsHasty) Swallow();
    co_await Seconds{0.1f};
}

void UltimateThanos69::Bind(Binder& layout) {
    BaseSkill::Bind(layout);
    layout.Field("centre", centre);
    layout.Field("lineRenderers", lineRenderers);
    layout.Field("collider2Ds", collider2Ds);
    layout.Value("valueCrease", valueCrease);
    if (lineRenderers.size() != kRingBeams || collider2Ds.size() != kRingBeams) {
        layout.Fail("a ring has eight beams and eight hit boxes");
    }
    // The beams must grow, or the ring would hold the fight for good.
    if (!(valueCrease > 0)) layout.Fail("'valueCrease' is above 0");
}

void UltimateThanos69::OnInit() {
    if (caster.IsHero()) hit.isHitFalling = false;
    Object().SetPosition(caster.FoePosition());
    // Turned the way its owner looks at the foe.
    PointAlong(caster.FoePosition() - caster.Position());
    LayOut();
    for (const Ref<Collider>& box : collider2Ds) box->SetEnabled(false);
    Tween::Scale(*centre, 1, 0.7f).SetEase(Ease::Linear);
}

void UltimateThanos69::OnAction() {
    LayOut();
    StartSequence(IEStartDrawLine());
}

void UltimateThanos69::LayOut() const {
    // Each beam stands on the rim at its own angle and keeps that angle in the world, however the
    // ring is turned. Its end runs along its -x, which is mirrored while the ring faces left, so
    // that it runs into the ring on either side.
    const float mirror = Direction(Object().Rotation()).x < 0 ? -1.f : 1.f;
    for (size_t k = 0; k < kRingBeams; ++k) {
        const float angle = 360.f * static_cast<float>(k) / kRingBeams;
        GameObject& beam = lineRenderers[k]->Object();
        beam.localPosition = Direction(angle) * kRingRadius;
        beam.SetRotation(angle);
        beam.localScale.x = mirror * std::abs(beam.localScale.x);
    }
}

Sequence UltimateThanos69::IEStartDrawLine() {
    FightHold hold{*this, caster};
    hold.Hide(caster.Self());
    hold.MakeUntouchable(caster.Self());
    hold.LockControls();
    hold.FreezeOpponent();
    Object().SetPosition(caster.FoePosition());
    caster.Self().SetPosition(caster.FoePosition());
    co_await Seconds{0.2f};

    co_await CloseIn(0);
    co_await CloseIn(1);
    for (const Ref<Line>& beam : lineRenderers) {
        while (beam->endWidth > 0) {
            beam->endWidth -= kRingNarrowing;
            beam->startWidth -= kRingNarrowing;
            co_await kTick;
        }
    }
    co_await Seconds{0.1f};
    Object().DestroyAfter(0.1f);
}

Sequence UltimateThanos69::CloseIn(size_t first) {
    while (lineRenderers[first]->Point(1).x > kRingBeamEnd) {
        for (size_t k = first; k < kRingBeams; k += 2) {
            collider2Ds[k]->Object().SetPosition(caster.FoePosition());
            collider2Ds[k]->SetEnabled(true);
            const Vec2 end = lineRenderers[k]->Point(1);
            lineRenderers[k]->SetPoint(1, {end.x - valueCrease, end.y});
            co_await kTick;
        }
    }
}
