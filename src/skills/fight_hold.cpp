#include "skills/fight_hold.h"

#include <algorithm>
#include <iterator>

#include "battle/controls/button_skill_canvas.h"
#include "battle/enemy/enemy_controller.h"
#include "battle/fighter/fight.h"
#include "engine/anim/skeleton.h"
#include "engine/physics/collider.h"
#include "engine/ui/stick.h"
#include "engine/ui/widget.h"

std::vector<FightHold::Claim>& FightHold::Claims() {
    static std::vector<Claim> claims;
    return claims;
}

void FightHold::Take(Component* subject, Switch flip) {
    if (!subject) return;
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

void FightHold::Hide(FighterBase& fighter) {
    Take(fighter.skeletonRig.Get(),
         [](Component& look, bool held) { static_cast<Skeleton&>(look).visible = !held; });
    // The arrow over the hero's head would give it away.
    Take(&fighter, [](Component& owner, bool held) {
        const Ref<GameObject> marker = static_cast<FighterBase&>(owner).marker;
        if (marker) marker->SetActive(!held);
    });
}

void FightHold::MakeUntouchable(FighterBase& fighter) {
    Take(fighter.GetComponent<Collider>(),
         [](Component& collider, bool held) { collider.SetEnabled(!held); });
}

void FightHold::Release() {
    std::vector<Claim>& claims = Claims();
    const auto isMine = [this](const Claim& claim) { return claim.holder == this; };
    std::vector<Claim> ended;
    std::ranges::copy_if(claims, std::back_inserter(ended), isMine);
    std::erase_if(claims, isMine);

    for (const Claim& claim : ended) {
        const bool isStillHeld = std::ranges::any_of(claims, [&](const Claim& other) {
            return other.subject == claim.subject && other.flip == claim.flip;
        });
        if (claim.subject && !isStillHeld) claim.flip(*claim.subject, false);
    }
}
