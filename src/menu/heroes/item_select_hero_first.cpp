/*
 * Stages one candidate of the first hero choice: its arrival, its highlight, and its exit as the
 * chosen hero or one of the others. The arrival is a timed sequence, and the exits are tweens of
 * half a second.
 */
#include "menu/heroes/item_select_hero_first.h"

#include "data/data_cache.h"
#include "engine/anim/figure.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/binder.h"
#include "engine/time/tween.h"
#include "engine/ui/canvas.h"

REGISTER_COMPONENT(ItemSelectHeroFirst);

namespace {

constexpr float kLightDelay = 0.2f;
constexpr float kArrivalTail = 0.4f;
constexpr float kMoveSeconds = 0.5f;

}  // namespace

void ItemSelectHeroFirst::Bind(Binder& layout) {
    layout.Value("heroRow", heroRow);
    layout.Value("timeSpawn", timeSpawn);
    layout.Field("audioSoucre", audioSoucre);
    layout.Field("objAnim", objAnim);
    layout.Field("objArrow", objArrow);
    layout.Field("objLight", objLight);
    layout.Field("objEffChargeEnergy", objEffChargeEnergy);
    layout.Field("objSpawn", objSpawn);
}

Sequence ItemSelectHeroFirst::IESpawn() {
    const HeroPtr hero = DataCache::arrCharData.at(heroRow);
    // The look is set before the wait, so the right hero is there when the figure is switched on.
    objAnim->SetLook(ToIndex(hero->charId));
    // The wait comes from the layout, so candidates can arrive one after another; the rest takes
    // 0.6 seconds.
    co_await Seconds{timeSpawn};
    objSpawn->SetActive(true);
    audioSoucre->Play();
    objAnim->SetActive(true);
    co_await Seconds{kLightDelay};
    objLight->SetActive(true);
    co_await Seconds{kArrivalTail};
    // The arrival effect ends here, but the light stays on until OnDisableChoose.
    objSpawn->SetActive(false);
}

void ItemSelectHeroFirst::OnPlaySoundSpawn() {
    audioSoucre->Play();
}

void ItemSelectHeroFirst::OnChoose() {
    audioSoucre->Play();
    objLight->SetActive(true);
    objArrow->SetActive(true);
}

void ItemSelectHeroFirst::OnDisableChoose() {
    objLight->SetActive(false);
    objArrow->SetActive(false);
}

void ItemSelectHeroFirst::OnShowSelected() {
    OnDisableChoose();
    // The sideways distance to the middle: on a canvas 1280 wide, a figure centred at 300 gets
    // 340.
    const Vec2 toMiddle{Canvas::Size().x / 2 - objAnim->ScreenCentre().x, 0};
    // The charge waits for the end of the move, so it plays in the middle and not on the way.
    Tween::MoveLocal(objAnim->Object(), toMiddle, kMoveSeconds).OnComplete(*this, [this] {
        objAnim->Play("gong_ki");
        objAnim->SetAura(true);
        objEffChargeEnergy->SetActive(true);
    });
}

void ItemSelectHeroFirst::OnShowNotSelected() {
    objAnim->Play("move_up");
    Tween::MoveLocal(objAnim->Object(), {0, -Canvas::Size().y}, kMoveSeconds);
}
