/*
 * Keeps one shared list of claims, each naming a thing, the function that switches it and the hold
 * that asked for it. The methods that take something away go through `Take`, which records the
 * claim and switches the thing to held. `EndClaims` drops claims and switches back only what no
 * remaining claim covers, so holds may overlap and end in any order. `MakeTouchable` and
 * `FreeControls` add no claim; they consult the list before switching anything on.
 */
#include "skills/fight_hold.h"

#include <algorithm>

#include "battle/controls/button_skill_canvas.h"
#include "battle/enemy/enemy_controller.h"
#include "battle/fighter/fight.h"
#include "engine/anim/skeleton.h"
#include "engine/physics/collider.h"
#include "engine/ui/stick.h"
#include "engine/ui/widget.h"

namespace {
// A named function, because `MakeTouchable` recognises these claims by comparing their `flip` with
// it.
void SetUntouchable(Component& collider, bool held) {
    collider.SetEnabled(!held);
}
}  // namespace

std::vector<FightHold::Claim>& FightHold::Claims() {
    static std::vector<Claim> claims;
    return claims;
}

FightHold::FightHold(Component& holder, Caster side) : owner(holder), caster(side) {
    if (!caster.Exists()) return;
    fighter = caster.Self();
}

// The caster's present fighter is compared with the one remembered at construction, so a replaced
// fighter ends the hold. A hold built without a fighter is over from the start and takes nothing.
bool FightHold::IsOver() const {
    if (!owner || !owner->IsRunning() || !fighter || !fighter->IsRunning()) return true;
    if (!caster.Exists() || &caster.Self() != fighter.Get()) return true;
    const Ref<GameManager> fight = GameManager::Instance();
    return !fight || fight->isEndMatch;
}

void FightHold::Take(Component* subject, Switch flip) {
    if (!subject || IsOver()) return;
    Claims().push_back({subject, flip, this});
    flip(*subject, true);
}

void FightHold::LockControls() {
    GameManager& fight = Fight();
    Take(fight.canvasGroup.Get(),
         [](Component& group, bool held) { static_cast<Widget&>(group).touchable = !held; });
    if (!fight.btnSkillCanvas) return;
    Take(fight.btnSkillCanvas->joystick.Get(),
         [](Component& stick, bool held) { stick.SetActive(!held); });
}

void FightHold::HideButtons() {
    Take(Fight().btnSkillCanvas->canvasUIbtn.Get(), [](Component& group, bool held) {
        auto& buttons = static_cast<Widget&>(group);
        buttons.alpha = held ? 0 : 1;
        buttons.touchable = !held;
    });
}

void FightHold::FreezeOpponent() {
    Take(Fight().enemyController.Get(), [](Component& opponent, bool held) {
        static_cast<EnemyController&>(opponent).isFeeze = held;
    });
}

void FightHold::Hide(FighterBase& target) {
    Take(target.skeletonRig.Get(),
         [](Component& look, bool held) { static_cast<Skeleton&>(look).visible = !held; });
    // The arrow over the hero's head would give it away.
    HideMarker(target);
}

// The claim is on the fighter, and the marker is looked up at each switch, so a fighter without
// one is passed over.
void FightHold::HideMarker(FighterBase& target) {
    Take(&target, [](Component& owner, bool held) {
        const Ref<GameObject> marker = static_cast<FighterBase&>(owner).marker;
        if (marker) marker->SetActive(!held);
    });
}

void FightHold::MakeUntouchable(FighterBase& target) {
    Take(target.GetComponent<Collider>(), SetUntouchable);
}

void FightHold::MakeTouchable(FighterBase& target) {
    auto* collider = target.GetComponent<Collider>();
    if (!collider) return;
    const bool isKept = std::ranges::any_of(Claims(), [&](const Claim& claim) {
        return claim.subject.Get() == collider && claim.flip == SetUntouchable;
    });
    if (!isKept) collider->SetEnabled(true);
}

void FightHold::FreeControls() {
    Component* group = Fight().canvasGroup.Get();
    if (!group) return;
    const bool isKept = std::ranges::any_of(
        Claims(), [&](const Claim& claim) { return claim.subject.Get() == group; });
    if (!isKept) static_cast<Widget&>(*group).touchable = true;
}

template <class Test>
void FightHold::EndClaims(Test ends) {
    std::vector<Claim>& claims = Claims();
    std::vector<Claim> ended, kept;
    for (Claim& claim : claims) (ends(claim) ? ended : kept).push_back(std::move(claim));
    // The survivors go back before anything is switched, so the check below sees only claims that
    // remain.
    claims = std::move(kept);

    for (const Claim& claim : ended) {
        // If two holds hide the stick, the first to end finds the other's claim with the same
        // subject and `flip` and leaves it hidden; the second shows it. A subject that is gone by
        // then is skipped.
        const bool isStillHeld = std::ranges::any_of(claims, [&](const Claim& other) {
            return other.subject == claim.subject && other.flip == claim.flip;
        });
        if (claim.subject && !isStillHeld) claim.flip(*claim.subject, false);
    }
}

void FightHold::Release() {
    EndClaims([this](const Claim& claim) { return claim.holder == this; });
}

void FightHold::ReleaseOverHolds() {
    // The `holder` pointer is still good here, because a hold's destructor removes its claims.
    EndClaims([](const Claim& claim) { return claim.holder->IsOver(); });
}
