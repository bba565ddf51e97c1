#include "battle/hero/shadow_clone.h"

#include "battle/camera_controller.h"
#include "battle/fighter/fight.h"
#include "battle/fighter/fighter_factory.h"
#include "battle/hero/char_controller.h"
#include "engine/anim/skeleton.h"
#include "engine/physics/collider.h"

namespace {
constexpr float kCloneKi = 3000, kCloneSeconds = 3.5f, kTintSeconds = 0.1f;
constexpr Color kTints[] = {{0, 0, 1}, {1, 0, 0}, {1, 0.92f, 0.016f}, {1, 0, 1}, {0, 1, 0}};

Sequence IEChangeColorChar(Ref<Skeleton> skeleton) {
    for (size_t i = 0;; ++i) {
        co_await Seconds{kTintSeconds};
        skeleton->tint = kTints[i % std::size(kTints)];
    }
}
}  // namespace

void Player::CloneShadowHero(CharController& hero) {
    CharController& clone = FighterFactory::AssembleHero(hero.charID, *hero.Object().Parent());
    clone.SetPosition(hero.Position());
    clone.boxCollider2D->SetEnabled(false);
    clone.SetActive(true);
    clone.Init();
    clone.Ki = kCloneKi;
    clone.OnSkillPower2(true);
    RandomColorChar(*clone.skeletonRig);
    Fight().cameraController->ShowBoth();
    clone.Object().DestroyAfter(kCloneSeconds);
}

void Player::RandomColorChar(Skeleton& skeleton) {
    skeleton.StartSequence(IEChangeColorChar(skeleton));
}
