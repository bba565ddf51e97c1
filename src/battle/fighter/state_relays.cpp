// The behaviours on the states of fighters/graph.xml, through which poses time the rules. Each acts
// on the fighter whose animator it is part of.
#include "battle/fighter/fighter_base.h"
#include "engine/anim/animator.h"
#include "engine/scene/binder.h"
#include "engine/scene/pool.h"
#include "powers/base_active_skill.h"

namespace {
FighterBase& OwnerOf(const Animator& animator) {
    return *Ref(animator.Object().GetComponentInParent<FighterBase>());
}
}  // namespace

/// Tells the running power that its charge ("ChargeSkill") or release ("SkillPower") has begun.
class OnEventAnimator : public StateBehaviour {
    void Bind(Binder& layout) override { layout.Value("nameAnim", nameAnim); }

    void OnStateEnter(Animator& animator) override {
        BaseActiveSkill& power = OwnerOf(animator).RunningPower();
        if (nameAnim == "ChargeSkill") power.OnSkill(true);
        if (nameAnim == "SkillPower") power.OnAction();
    }

    void OnStateExit(Animator& animator) override {
        FighterBase& fighter = OwnerOf(animator);
        if (nameAnim == "ChargeSkill" && fighter.powerSkillCount == 0) {
            fighter.activeSkillPower1->OnSkill(false);
        }
    }

    std::string nameAnim;
};

/// Keeps a strike's hit boxes open for as long as its state lasts.
class OpenCollider : public StateBehaviour {
    static constexpr int kFinisherSound = 3, kFinisherVoice = 3;
    static constexpr float kFinisherWindUp = 0.1f;

    void Bind(Binder& layout) override { layout.Value("index", index); }

    void OnStateEnter(Animator& animator) override {
        FighterBase& fighter = OwnerOf(animator);
        if (index != MeleeBox::Special || !fighter.IsHero()) {
            return fighter.ActiveCollider(index, true);
        }
        fighter.PlaySound(kFinisherSound);
        fighter.PlayVoice(kFinisherVoice);
        fighter.isSpecialMeleeAtk = true;
        After(kFinisherWindUp, [this, &fighter] { fighter.ActiveCollider(index, true); });
    }

    void OnStateExit(Animator& animator) override {
        // A finisher that was broken off in its wind-up must not open its box afterwards.
        StopAllSequences();
        FighterBase& fighter = OwnerOf(animator);
        fighter.CloseAllCollider();
        fighter.isSpecialMeleeAtk = false;
    }

    MeleeBox index = MeleeBox::Punch;
};

/// Flips a parameter between 0 and 1 at every entry, so that a strike alternates its variants, and
/// leaves a wisp where the fist was.
class ChangeStateAnimator : public StateBehaviour {
    static constexpr float kWispDelay = 0.4f, kWispSeconds = 0.3f;

    void Bind(Binder& layout) override {
        layout.Value("boolName", boolName);
        layout.Value("effect", effect);
    }

    void OnStateEnter(Animator& animator) override {
        if (boolName != "skill1Count" && boolName != "idMeleeAttack") return;
        animator.SetFloat(boolName, static_cast<float>(idSkillCount));
        After(kWispDelay, [this, fist = OwnerOf(animator).collPunchs.at(idSkillCount)] {
            Pool::RecycleAfter(Pool::Spawn(effect, fist->Position()), kWispSeconds);
        });
        idSkillCount = 1 - idSkillCount;
    }

    std::string boolName;
    Blueprint effect;
    int idSkillCount = 0;
};

REGISTER_COMPONENT(OnEventAnimator);
REGISTER_COMPONENT(OpenCollider);
REGISTER_COMPONENT(ChangeStateAnimator);
