/*
 * Resolves a side to its fighter and builds anchors, effects and camera focus on that. Exists()
 * reads GameManager::Current() rather than Fight(), so it can answer false where the others would
 * throw.
 */
#include "battle/fighter/caster.h"

#include "battle/camera_controller.h"
#include "battle/enemy/enemy_controller.h"
#include "battle/fighter/fight.h"
#include "battle/hero/char_controller.h"
#include "data/fighter_ids.h"

bool Caster::Exists() const {
    const GameManager* fight = GameManager::Current();
    return fight && fight->charController && fight->enemyController;
}

FighterBase& Caster::Self() const {
    if (IsHero()) return *Fight().charController;
    return *Fight().enemyController;
}

EnemyController* Caster::Ai() const {
    return IsHero() ? nullptr : &*Fight().enemyController;
}

// Goes by the enumerator's spelling, capital D included, so renaming a form can change the answer.
bool Caster::IsDark() const {
    return EnumName(Form()).find("Dark") != std::string_view::npos;
}

Vec2 Caster::At(AnchorRole role) const {
    return Anchor(role).Position();
}

void Caster::ShowHands(bool shown) const {
    Show(FighterEffect::HandL, shown);
    Show(FighterEffect::HandR, shown);
}

void Caster::FocusCamera() const {
    Camera().ShowCamera(IsHero() ? TypeTarget::Target1 : TypeTarget::Target2);
    Camera().isZoomIn = true;
}

CameraController& Caster::Camera() {
    return *Fight().cameraController;
}
