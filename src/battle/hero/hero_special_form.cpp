// The hero's special form: more damage and an aura, or a giant that fights in its place.
#include "battle/camera_controller.h"
#include "battle/controls/button_skill_canvas.h"
#include "battle/enemy/enemy_controller.h"
#include "battle/fighter/fight.h"
#include "battle/fighter/fighter_factory.h"
#include "battle/hero/char_controller.h"
#include "data/heroes/character_data.h"
#include "data/heroes/data_ingame.h"
#include "engine/base/log.h"
#include "engine/ui/widget.h"

namespace {
constexpr float kGatherDelay = 0.1f, kGatherSeconds = 1.5f;
/// The moon stays this long after the giant has risen.
constexpr float kMoonLingers = 0.35f;
/// From the end of the form's time to its real end.
constexpr float kFadeSeconds = 2;
constexpr float kControlsFade = 0.2f;

void FadeControls(float alpha) {
    GameManager::Fade(*Fight().canvasGroup, alpha, kControlsFade);
}

/// Stops the opponent and takes the controls away, or undoes that; a giant's controls show again
/// only once its moon has set.
void HoldFight(bool held, bool fades = true) {
    Fight().enemyController->isFeeze = held;
    Fight().canvasGroup->touchable = !held;
    if (fades) FadeControls(held ? 0 : 1);
}
}  // namespace

float CharController::OnGetIncreaseDamage(float damage) const {
    return static_cast<float>(dataBreak->percentIncrease) / 100 * damage;
}

bool CharController::HasSpecialLeft() const {
    return isEndUsingBreak && indexUseBreak < limitUseBreak;
}

void CharController::OnUsingSkillBreak() {
    if (isSpecialMeleeAtk || IsDown() || isTeleport || IsCasting() || isMove) return;
    if (!HasSpecialLeft() || (*Fight().btnSkillCanvas)[BattleButton::Special].IsCoolingDown())
        return;

    const bool isGiant = FighterFactory::IsGiant(characterData->skillId);
    if (isGiant) {
        Log::Debug("OnUsingBreak");
    } else {
        damamgeSavedTransform = Damage;
        Damage += OnGetIncreaseDamage(Damage);
    }
    isEndUsingBreak = false;
    isTransformSpecial = true;
    HoldFight(true);
    StartSequence(IEShowOzaru(isGiant));
}

Sequence CharController::IEShowOzaru(bool isGiant) {
    isGiant ? Fight().OnChangeMoonlight(1) : OnActiveAura(true);
    co_await Seconds{kGatherDelay};
    ShowKiCharge(true);
    co_await Seconds{kGatherSeconds};
    ShowKiCharge(false);
    isTransformSpecial = false;
    ++indexUseBreak;
    if (!isGiant) {
        BeginForm();
        co_return;
    }

    CharController& giant = *Fight().charOzaru;
    Fight().charSaved = this;
    Fight().charController = giant;
    giant.Init();
    giant.Damage = giant.damageSaved = Damage + OnGetIncreaseDamage(Damage);
    giant.BeginForm(true);
    giant.DelayedTask(kMoonLingers, [] {
        FadeControls(1);
        Fight().OnChangeMoonlight(0);
    });
    HandOverTo(giant);
}

void CharController::BeginForm(bool isGiant) {
    isUsingBreakThrough = true;
    isEndUsingBreak = false;
    timerDuringBreak = static_cast<float>(dataBreak->timeDuring);
    if (!isGiant) Fight().btnSkillCanvas->Init();
    (*Fight().btnSkillCanvas)[BattleButton::Special].StartCooldown();
    HoldFight(false, !isGiant);
}

void CharController::HandOverTo(CharController& other) {
    other.TakePlaceOf(*this);
    other.indexUseBreak = indexUseBreak;
    other.damageBoost = std::exchange(damageBoost, 0.f);
    // The star missions judge the player, in whichever body.
    other.skillTypeUsing = skillTypeUsing;
    for (const auto used : {&CharController::isUsedMelee, &CharController::isUsedSkill1,
                            &CharController::isUsedSkillPower1, &CharController::isUsedSkillPower2,
                            &CharController::isUsedSkillTele}) {
        other.*used = this->*used;
    }

    GameManager& fight = Fight();
    fight.charController = other;
    fight.cameraController->target1 = other.Object();
    fight.btnSkillCanvas->Init();
}

void CharController::UpdateSpecialForm() {
    if (!isUsingBreakThrough || Fight().isEndMatch) return;
    timerDuringBreak = std::max(timerDuringBreak - Time::Delta(), 0.f);
    Fight().btnSkillCanvas->ShowFormTime(
        Ratio(timerDuringBreak, static_cast<float>(dataBreak->timeDuring)));
    if (timerDuringBreak > 0) return;
    isUsingBreakThrough = false;
    DelayedTask(kFadeSeconds, [this] { OnEndOzaruSkill(); });
}

void CharController::OnEndOzaruSkill() {
    isEndUsingBreak = true;
    if (FighterFactory::IsGiant(characterData->skillId)) {
        // A power that the giant has begun would never end once the giant is hidden.
        if (IsCasting()) OnCheckReset();
        Fight().charSaved->isEndUsingBreak = true;
        HandOverTo(*Fight().charSaved);
    } else {
        OnActiveAura(false);
        Damage = damamgeSavedTransform;
    }
}
