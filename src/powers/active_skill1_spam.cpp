#include "powers/active_skill1_spam.h"

#include "battle/enemy/enemy_controller.h"
#include "battle/game_manager.h"
#include "core/random_by_weight.h"
#include "engine/scene/binder.h"
#include "engine/scene/pool.h"
#include "skills/base_skill.h"
#include "skills/skill_spawner.h"

REGISTER_COMPONENT(ActiveSkill1_Spam);

namespace {
constexpr BySide<int> kShotSound{2, 6}, kShotVoice{1, 2};
constexpr float kShotMultiple = 0.5f, kStrikeMultiple = 2;
/// In percent, while the opponent can pay for another shot.
constexpr float kRepeatChance = 75;
constexpr float kRepeatDelay = 0.1f;
}  // namespace

void ActiveSkill1_Spam::SetupSkill() {
    shot = QuickShotOf(*GetComponent<FighterBase>(), IndexPrefabsSkill);
    TimeSkillRate = shot.seconds.value_or(TimeSkillRate);
}

void ActiveSkill1_Spam::OnStarted() {
    // A shot without a wait leaves before its fighter turns to the foe and lights its hands.
    if (shot.delay > 0) {
        After(shot.delay, [this] { ActionSkill(); });
    } else {
        ActionSkill();
    }
    caster.Aim();
    caster.ShowHands();
}

void ActiveSkill1_Spam::ActionSkill() {
    HitSpec hit{.idEffHit = shot.effect, .timeDesEffHit = 0.5f, .isHitFalling = false};
    if (shot.isStrike) {
        Pool::Recycle(objSkill);
        objSkill = SkillSpawner::Carry(caster, SkillSpawner::Carried::Fist, AnchorRole::Power1);
        hit.damage = kStrikeMultiple;
        SkillExtenstions::ActionSkill(SkillExtenstions::InitSkill(*objSkill, caster, hit));
    } else if (shot.index) {
        hit.damage = kShotMultiple;
        hit.isDestroyWhenHit = true;
        GameObject& object = SkillSpawner::Spawn(caster, GameManager::arrPrefabSkill1, *shot.index,
                                                 caster.At(shot.from));
        SkillExtenstions::InitSkill(object, caster, hit);
        caster.PlaySound(kShotSound);
        caster.PlayVoice(kShotVoice);
    }
}

void ActiveSkill1_Spam::ActionSkill2(int indexSkill, int idEffHit, bool isDestroyWhenHit) {
    HitSpec hit{.idEffHit = idEffHit, .timeDesEffHit = 0.5f, .isHitFalling = false};
    hit.damage = kShotMultiple;
    hit.isDestroyWhenHit = isDestroyWhenHit;
    GameObject& object = SkillSpawner::Spawn(caster, GameManager::arrPrefabSkill1, indexSkill,
                                             caster.At(AnchorRole::HandL));
    SkillExtenstions::InitSkill(object, caster, hit);
    // A shot that outlasts its first hit does not start by itself: the hero sends it.
    if (caster.IsHero() && !isDestroyWhenHit) SkillExtenstions::ActionSkill(object);
    caster.PlaySound(kShotSound);
    caster.PlayVoice(kShotVoice);
}

void ActiveSkill1_Spam::OnEnded() {
    Pool::Recycle(objSkill);
    if (!caster.Self().IsCasting()) {
        caster.Aim(false);
        caster.ShowHands(false);
    }

    EnemyController* ai = caster.Ai();
    // Even an opponent that was knocked down meanwhile decides: otherwise one that has landed
    // still in its quick-shot state would wait for this shot for ever.
    if (!ai) return;
    const float repeat = ai->Ki >= ai->kiUsingSkill1 ? kRepeatChance : 0;
    ai->storeRandom = RandomByWeight::RandomTwoElement(repeat, 100 - repeat);
    if (ai->storeRandom == 0) {
        StartSequence(IERestart());
    } else {
        ai->FinishAction();
    }
}

void ActiveSkill1_Spam::OnDisable() {
    Pool::Recycle(objSkill);
}

Sequence ActiveSkill1_Spam::IERestart() {
    co_await Seconds{kRepeatDelay};
    caster.Ai()->IsOnSkill1 = caster.Ai()->isSkill1 = false;
}
