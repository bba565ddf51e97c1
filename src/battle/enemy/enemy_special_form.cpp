// A league opponent's special form.
#include "battle/camera_controller.h"
#include "battle/enemy/enemy_controller.h"
#include "battle/fighter/fight.h"
#include "battle/fighter/fighter_factory.h"
#include "data/data_cache.h"
#include "engine/ui/widget.h"

namespace {
constexpr float kGatherSeconds = 2;
}  // namespace

// The first flag covers the gathering and the second the form itself, so a call during either is
// ignored.
void EnemyController::OnUsingSpecialSkill() {
    if (!IsMode(GameMode::Pvp) || !IsMatchRunning()) return;
    if (isTransformSpecial || isUsingBreakThrough) return;
    ShowKiCharge(true);
    isFeeze = isTransformSpecial = true;
    Fight().canvasGroup->touchable = false;
    DelayedTask(kGatherSeconds, [this] { TaskUsingSpecialSkill(); });
}

// Frees the opponent and the player's touch before asking whether it was beaten, so a death during
// the gathering does not leave the controls locked.
void EnemyController::TaskUsingSpecialSkill() {
    GameManager& fight = Fight();
    ShowKiCharge(false);
    isFeeze = isTransformSpecial = false;
    fight.canvasGroup->touchable = true;
    if (IsBeaten()) return;

    if (DataCache::arrCharData.at(Id)->skillId != SkillSpecialID::Ozaru) {
        isUsingBreakThrough = true;
        return OnActiveAura(true);
    }
    // The giant is built on first use and kept for later transformations.
    if (!fight.enemyOzaru) {
        fight.enemyOzaru =
            FighterFactory::AssembleGiantEnemy(SkillSpecialID::Ozaru, *Object().Parent());
    }
    // OnEndSkillSpecial hands the fight back to this opponent, so it must be remembered before the
    // giant takes over.
    fight.enemySaved = this;
    HandOverTo(*fight.enemyOzaru);
    // Set after HandOverTo, whose InitInfor clears the giant's Mind, so the time limit counts from
    // zero.
    fight.enemyOzaru->isUsingBreakThrough = true;
}

void EnemyController::OnEndSkillSpecial() {
    isUsingBreakThrough = false;
    Fight().bgBlack->SetActive(false);
    if (Fight().enemyOzaru != this) return OnActiveAura(false);
    if (!IsBeaten()) HandOverTo(*Fight().enemySaved);
}

// Skills are cleared off the field before the other fighter is set up and placed. The fight and
// the camera must both be pointed at it, or one would go on following the old one.
void EnemyController::HandOverTo(EnemyController& other) {
    OnCheckReset();
    other.InitInfor();
    other.TakePlaceOf(*this);

    GameManager& fight = Fight();
    fight.enemyController = other;
    fight.cameraController->target2 = other.Object();
}
