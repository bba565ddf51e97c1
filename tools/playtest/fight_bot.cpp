/*
 * Plays a match by making one small decision over and over: charge, walk towards the foe or use an
 * attack, then let the game run a few steps. The fighters' state is read directly, but every
 * action is a touch sent through the driver. While the controls take no touches, the loop lets go
 * of everything and steps singly until they return, the match ends or the time is up.
 */
#include "playtest/fight_bot.h"

#include "battle/controls/button_skill_canvas.h"
#include "battle/enemy/enemy_controller.h"
#include "battle/fighter/fight.h"
#include "battle/hero/char_controller.h"
#include "engine/ui/button.h"
#include "engine/ui/stick.h"
#include "playtest/driver.h"
#include "playtest/targets.h"

namespace {
/// A thumb taps about six times a second.
constexpr int kStepsBetweenTaps = 8;
constexpr float kMeleeReach = 3;
constexpr float kSafeToCharge = 5;
constexpr std::string_view kChargeButton = "InputButton.OnPointDown[1]";
constexpr std::string_view kSpecialReady = "ButtonSkillCanvas.objSpecialReady";

class Bot {
public:
    explicit Bot(Driver& game) : driver(game) {}

    void Act() {
        const CharController& hero = *Fight().charController;
        const EnemyController& foe = *Fight().enemyController;
        const Vec2 gap = foe.Position() - hero.Position();
        const bool isNear = glm::length(gap) < kMeleeReach;
        const bool canBeHurt = !foe.IsDown();

        // Charging aims at the price of Power2, capped at the hero's maximum, since a dearer price
        // could never be reached: with a maximum of 100 and a price of 120 it stops at 100. It
        // also needs a foe that is down or more than 5 away, and not casting.
        const bool wantsKi = hero.Ki < std::min(hero.MaxKi, hero.kiUsingPower2) &&
                             (!canBeHurt || glm::length(gap) > kSafeToCharge) && !foe.IsCasting();
        Charge(wantsKi);
        // A thumb finds no stick while the controls change hands, as when a giant rises.
        const bool canWalk = !wantsKi && !isNear && World::FindActive<Stick>();
        // The zero vector lifts the thumb, so the hero stands still while charging or once within
        // reach.
        driver.PushStick(canWalk ? Normalized(gap) : Vec2{});
        if (!wantsKi && canBeHurt) {
            // The chain stops at the first button that takes the tap, so its order is the order of
            // preference and one turn uses at most one of them.
            const bool used = Use(BattleButton::Special, 0) ||
                              Use(BattleButton::Power2, hero.kiUsingPower2) ||
                              Use(BattleButton::Power1, hero.kiUsingPower1) ||
                              (isNear && Use(BattleButton::Melee, 0));
            if (!used && foe.isChargeSkill) Use(BattleButton::Skill1, hero.kiUsingSkill1);
        }
        driver.Step(kStepsBetweenTaps);
    }

    void LetGo() {
        Charge(false);
        driver.PushStick({});
    }

private:
    bool Use(BattleButton role, float cost) {
        const InputButton& input = (*Fight().btnSkillCanvas)[role];
        if (!input.button->Object().ActiveInHierarchy()) return false;
        if (input.IsCoolingDown() || Fight().charController->Ki < cost) return false;
        // The special form's button stays once its uses are spent, or while it lasts; only its
        // glow says that a touch would take.
        if (role == BattleButton::Special && !FindShown(kSpecialReady)) return false;
        if (!Driver::Obstacle(*input.button).empty()) return false;
        driver.TapAt(input.button->ScreenCentre());
        return true;
    }

    void Charge(bool held) {
        const InputButton& input = (*Fight().btnSkillCanvas)[BattleButton::ChargeKi];
        // If the button cannot be reached, isCharging stays false and the next turn tries again.
        // Letting go needs no such check, as a finger can lift anywhere.
        if (held == isCharging || (held && !Driver::Obstacle(*input.button).empty())) return;
        // Press throws for a target already held and Release for one that is not, so isCharging
        // must match the driver's fingers.
        held ? driver.Press(kChargeButton) : driver.Release(kChargeButton);
        isCharging = held;
    }

    Driver& driver;
    bool isCharging = false;
};
}  // namespace

bool PlayFight(Driver& driver, double seconds) {
    // Set before the wait, so the time spent waiting for the match to begin is taken from the
    // fight.
    const double deadline = Time::UnscaledNow() + seconds;
    if (!driver.WaitUntil([] { return GameManager::Instance() && IsMatchRunning(); }, seconds))
        return false;
    Bot bot(driver);
    while (!Fight().isEndMatch && Time::UnscaledNow() < deadline) {
        if (Fight().canvasGroup->touchable) {
            bot.Act();
        } else {
            bot.LetGo();
            driver.Step();
        }
    }
    bot.LetGo();
    return Fight().isEndMatch;
}
