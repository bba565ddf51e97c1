/*
 * Runs a visit as a chain in which each stage starts the next. Init puts the teammate high on one
 * side and sends it down to its perch, the end of that tween calls OnAttack, and OnAttack plays
 * the clips and starts IEAction, which fires the shot and flies out. isActived stays true from
 * Init until the exit tween ends.
 */
#include "battle/hero/char_teammates.h"

#include "battle/camera_controller.h"
#include "engine/anim/skeleton.h"
#include "engine/scene/binder.h"
#include "skills/flyer.h"
#include "skills/skill_spawner.h"

REGISTER_COMPONENT(CharTeammates);

namespace {
constexpr Caster kHero{TargetType::Player};
constexpr std::string_view kHoverClip = "idle_air";
/// From the middle of the view: where it appears, and where it stops to shoot.
constexpr Vec2 kEntry{5, 10}, kPerch{5, 4};
constexpr float kExitDistance = 20;
constexpr HitSpec kShot{.damage = 4, .idEffHit = HitEffect::kTeammate, .timeDesEffHit = 3};
}  // namespace

void CharTeammates::Bind(Binder& layout) {
    layout.Field("skeletonAnimation", skeletonAnimation);
    layout.Field("posSkill", posSkill);
    layout.Value("animChargeSkill", animChargeSkill);
    layout.Value("animSkill", animSkill);
}

void CharTeammates::Init() {
    isActived = true;
    skeletonAnimation->Play(kHoverClip);

    const Vec2 centre = Caster::Camera().centerPoint;
    // Picks the side opposite to where the object stands beside the hero: left of the hero gives
    // 1, so with the centre at (0, 0) it starts at (5, 10) and stops at (5, 4).
    const Vec2 flank{Object().Position().x < kHero.Position().x ? 1 : -1, 1};
    Object().SetPosition(centre + kEntry * flank);
    Object().localScale.x = Object().Position().x < kHero.FoePosition().x ? 1 : -1;
    Tween::Move(Object(), centre + kPerch * flank, 1).OnComplete(*this, [this] { OnAttack(); });
}

void CharTeammates::OnAttack() {
    skeletonAnimation->Play(animChargeSkill, false);
    skeletonAnimation->Queue(animSkill, false, 0.8f);
    StartSequence(IEAction());
}

Sequence CharTeammates::IEAction() {
    co_await Seconds{0.2f};
    const Ref<GameObject> shot = SkillSpawner::Spawn(kHero, "teammate_shot", posSkill->Position());
    shot->GetComponent<UltimateJiren>()->isForCharHelp = true;
    SkillExtenstions::InitSkill(*shot, kHero, kShot);

    co_await Seconds{1};
    // The shot may have gone during the wait.
    if (shot) SkillExtenstions::ActionSkill(*shot);

    co_await Seconds{1};
    skeletonAnimation->Play(kHoverClip);
    const float x = Object().Position().x;
    const float away = x > Caster::Camera().centerPoint.x ? kExitDistance : -kExitDistance;
    Tween::MoveX(Object(), x + away, 2).OnComplete(*this, [this] {
        isActived = false;
        SetActive(false);
    });
}
