/*
 * Carries out hero actions that are called as free functions: firing a first power, switching the
 * hand glows and making the flickering double. The first two act on the fight's current hero,
 * while the double is assembled beside the hero it is given and runs the normal Init.
 */
#include "battle/hero/shadow_clone.h"

#include "battle/camera_controller.h"
#include "battle/fighter/fight.h"
#include "battle/fighter/fighter_factory.h"
#include "battle/hero/char_controller.h"
#include "engine/anim/skeleton.h"
#include "engine/physics/collider.h"
#include "skills/base_skill.h"
#include "skills/skill_spawner.h"

namespace {
constexpr float kCloneKi = 3000, kCloneSeconds = 3.5f, kTintSeconds = 0.1f;
constexpr Color kTints[] = {{0, 0, 1}, {1, 0, 0}, {1, 0.92f, 0.016f}, {1, 0, 1}, {0, 1, 0}};

// Never ends by itself. It waits before each tint, so the skeleton keeps its own colour for the
// first 0.1 seconds and a full round takes half a second.
Sequence IEChangeColorChar(Ref<Skeleton> skeleton) {
    for (size_t i = 0;; ++i) {
        co_await Seconds{kTintSeconds};
        skeleton->tint = kTints[i % std::size(kTints)];
    }
}
}  // namespace

BaseSkill& Player::InstanceSkillPower1(int index, Vec2 position, bool isSetObjSkill,
                                       bool isChangeAngle, int idPlayVoice) {
    CharController& hero = *Fight().charController;
    GameObject& skill =
        SkillSpawner::Spawn(hero.side, GameManager::arrPrefabSkillPower1, index, position);
    if (isSetObjSkill) hero.objSkill = skill;
    hero.PlayVoice(idPlayVoice);
    hero.AimAtFoe(isChangeAngle);
    return *skill.GetComponent<BaseSkill>();
}

void Player::ActiveEffHand(bool on) {
    CharController& hero = *Fight().charController;
    hero.ShowEffect(FighterEffect::HandL, on);
    hero.ShowEffect(FighterEffect::HandR, on);
}

void Player::CloneShadowHero(CharController& hero) {
    CharController& clone = FighterFactory::AssembleHero(hero.charID, *hero.Object().Parent());
    clone.SetPosition(hero.Position());
    clone.boxCollider2D->SetEnabled(false);
    clone.SetActive(true);
    clone.Init();
    // Has to follow Init, which sets Ki to half of MaxKi and would overwrite this.
    clone.Ki = kCloneKi;
    clone.OnSkillPower2(true);
    RandomColorChar(*clone.skeletonRig);
    Fight().cameraController->ShowBoth();
    // The double is removed on this timer, whether or not its power has finished.
    clone.Object().DestroyAfter(kCloneSeconds);
}

void Player::RandomColorChar(Skeleton& skeleton) {
    skeleton.StartSequence(IEChangeColorChar(skeleton));
}
