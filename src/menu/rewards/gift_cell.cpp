/*
 * Draws one gift in a cell, with a portrait in place of the amount for a hero. Show sets both
 * states each time, so the same cell can be filled again with another kind.
 */
#include "menu/rewards/gift_cell.h"

#include <string>

#include "core/util/formats.h"
#include "data/data_cache.h"
#include "engine/anim/portrait.h"
#include "engine/scene/binder.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

REGISTER_COMPONENT(GiftCell);

void GiftCell::Bind(Binder& layout) {
    layout.Value("plainAmount", plainAmount);
    layout.Field("imgGift", imgGift);
    layout.Field("portrait", portrait);
    layout.Field("objAmount", objAmount);
    layout.Field("txtGift", txtGift);
}

void GiftCell::Show(const Gift& gift) {
    const bool isHero = gift.kind == Gift::Kind::Hero;
    GetComponent<Image>()->SetMain(gift.Backing());
    imgGift->SetSprite(gift.Icon());
    // An amount of 1500 reads "+1500" when plain and "+1.500" otherwise.
    txtGift->SetText("+" + (plainAmount ? std::to_string(gift.amount)
                                        : Utils::formatStringWithDot(gift.amount)));
    objAmount->SetActive(!isHero);
    portrait->SetActive(isHero);
    // Only for a hero is index a row of this table.
    if (isHero) portrait->SetLook(ToIndex(DataCache::HeroTable().at(gift.index).charId));
}
