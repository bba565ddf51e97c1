/*
 * Shows one picture, a soul or the coin, and sends the drop off to the pool.
 */
#include "battle/item_drop.h"

#include "engine/scene/binder.h"
#include "engine/scene/pool.h"
#include "engine/time/tween.h"

REGISTER_COMPONENT(ItemDrop);

namespace {
constexpr Vec2 kExit{-12.5f, 8.6f};
}

void ItemDrop::Bind(Binder& layout) {
    layout.Field("lstSprs", lstSprs);
    layout.Field("objCoin", objCoin);
}

void ItemDrop::Init(bool isItem, SoulsID id) {
    (isItem ? lstSprs.at(ToIndex(id)) : objCoin)->SetActive(true);
    After(1.5f, [this] { OnMove(); });
}

void ItemDrop::OnMove() {
    // Starts 1.5 seconds after Init and takes 2, so the drop is recycled after about 3.5 seconds.
    Tween::Move(Object(), kExit, 2).SetEase(Ease::InCubic).OnComplete(*this, [this] {
        Pool::Recycle(Object());
    });
}
