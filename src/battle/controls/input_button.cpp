/*
 * Routes the touch events bound in `Bind` to the hero of the moment. Taps go straight to one hero
 * call and count only while the match runs. Holds pass through three handlers that share
 * `isPressed`: the press sets it, the repeated event acts while it is set, and the release clears
 * it. The cool-down runs apart from all this: `StartCooldown` fills the timer and `Update` drains
 * it. The handlers themselves check neither the cool-down nor the ki cost.
 */
#include "battle/controls/input_button.h"

#include "battle/enemy/enemy_controller.h"
#include "battle/fighter/fight.h"
#include "battle/hero/char_controller.h"
#include "battle/sound_control_in_game.h"
#include "core/util/formats.h"
#include "engine/audio/audio_source.h"
#include "engine/base/log.h"
#include "engine/scene/binder.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"

REGISTER_COMPONENT(InputButton);

namespace {
/// The least time between two melee requests.
constexpr double kAtkRate = 0.2;
constexpr int kComboLength = 3;
/// Enough for the power that the tutorial teaches next.
constexpr float kKiAfterChargeLesson = 110;

CharController& Hero() {
    return *Fight().charController;
}

void StopChargeSound() {
    SoundControlInGame& sound = FightSound();
    // The same source plays other clips too, so it is stopped only while it holds the charge
    // sound; otherwise a release could cut off another sound.
    if (sound.audioSoundPlayer->Clip() ==
        sound.arrClipsSoundPlayer.at(CharController::kChargeSound)) {
        sound.audioSoundPlayer->Stop();
    }
}
}  // namespace

void InputButton::Bind(Binder& layout) {
    layout.Value("role", role);
    layout.Field("imgIcon", imgIcon);
    layout.Field("objCooldown", objCooldown);
    layout.Field("imgCooldown", imgCooldown);
    layout.OptionalField("txtCooldown", txtCooldown);
    layout.Field("objNotify", objNotify);
    button = GetComponent<Button>();

    layout.Handler("OnPointDown", &InputButton::OnPointDown);
    layout.Handler("OnUpdateSelected", &InputButton::OnUpdateSelected);
    layout.Handler("OnPointUp", &InputButton::OnPointUp);
    layout.Handler("OnMeleeAtk", &InputButton::OnMeleeAtk);
    layout.Handler("OnAtkSkill1", &InputButton::OnAtkSkill1);
    layout.Handler("OnPowerSkill_1", &InputButton::OnPowerSkill_1);
    layout.Handler("OnTeleport", &InputButton::OnTeleport);
    layout.Handler("OnSpecialSkill", &InputButton::OnSpecialSkill);
}

void InputButton::Init(float kiCost, float cooldownSeconds) {
    cost = kiCost;
    rateCooldown = cooldownSeconds;
}

void InputButton::ShowAffordable(float ki) {
    // Ki equal to the cost pays: at cost 30, 30 ki leaves the mark off and 29 shows it. A free
    // button is never marked.
    objNotify->SetActive(cost > 0 && ki < cost);
}

void InputButton::Update() {
    if (!IsCoolingDown()) return;
    // Stopping at exactly 0 lets the last step hide the overlay and empty the sweep before the
    // early return takes over. A zero length never gets here, so `Ratio` is not asked to divide by
    // it.
    timerCooldown = std::max(timerCooldown - Time::Delta(), 0.f);
    objCooldown->SetActive(IsCoolingDown());
    for (const auto& sweep : imgCooldown) sweep->SetFill(Ratio(timerCooldown, rateCooldown));
    if (txtCooldown) txtCooldown->SetText(Utils::TwoDecimals(timerCooldown));
}

void InputButton::OnPointDown() {
    if (!IsMatchRunning()) return;
    isPressed = true;
    // During the block lesson the press itself makes the opponent strike, so that there is a blow
    // to block.
    if (role == BattleButton::Block && Lesson::IsAt(Lesson::kBlock)) {
        Fight().enemyController->OnMeleeAtk();
    }
}

// The button raises this in the step of the touch too.
void InputButton::OnUpdateSelected() {
    // A pause suspends the hold without clearing `isPressed`, so a finger still down acts again
    // afterwards.
    if (!isPressed || Fight().isPaused) return;
    role == BattleButton::Block ? Hero().Block(true) : Hero().OnChargeKI(true);
}

// A hold ends also after the match has, or the hero would go on blocking into the next one.
void InputButton::OnPointUp() {
    // The exchange stands first so that the flag is cleared whatever the match does. Only a
    // release with no press behind it, outside a match, is ignored.
    if (!std::exchange(isPressed, false) && !IsMatchRunning()) return;
    CharController& hero = Hero();
    if (role == BattleButton::Block) {
        if (Lesson::Pass(Lesson::kBlock)) hero.Ki = std::max(hero.Ki, hero.KiUsingTele);
        hero.Block(false);
    } else {
        hero.OnChargeKI(false);
        StopChargeSound();
        if (Lesson::Pass(Lesson::kCharge)) hero.Ki = std::max(hero.Ki, kKiAfterChargeLesson);
    }
}

void InputButton::OnMeleeAtk() {
    if (!IsMatchRunning() || Time::Now() <= lastAtk + kAtkRate) return;
    if (Hero().timePressed >= kComboLength || Hero().isSpecialMeleeAtk) return;
    // Set only once every check has passed, so refused taps do not prolong the wait: after a hit
    // at 1.0 s, a tap at 1.15 is dropped and one at 1.25 still counts.
    lastAtk = Time::Now();
    Hero().OnMeleeAtk();
}

void InputButton::OnAtkSkill1() {
    if (IsMatchRunning()) Hero().OnSkillSpam();
}

void InputButton::OnPowerSkill_1(int id) {
    if (IsMatchRunning()) id == 0 ? Hero().OnSkillPower1() : Hero().OnSkillPower2(false);
}

void InputButton::OnTeleport() {
    if (IsMatchRunning()) Hero().OnTeleport();
}

void InputButton::OnSpecialSkill() {
    if (!IsMatchRunning()) return;
    Log::Debug(" 1 Input btn");
    Hero().OnUsingSkillBreak();
}
