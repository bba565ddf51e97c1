#include "menu/rewards/popup_gift_hero.h"

#include "data/data_cache.h"
#include "engine/anim/figure.h"
#include "engine/scene/binder.h"
#include "engine/ui/text.h"

REGISTER_COMPONENT(PopupGiftHero);

void PopupGiftHero::Bind(Binder& layout) {
    FormBase::Bind(layout);
    layout.Field("figure", figure);
    layout.Field("txtName", txtName);
}

void PopupGiftHero::Init(int indexHero) {
    constexpr float kCheerSeconds = 2;
    const CharacterData& hero = DataCache::HeroTable().at(indexHero);
    txtName->SetText(hero.name);
    figure->SetLook(ToIndex(hero.charId));
    figure->Play("victory", true, 0);
    figure->Queue("stance", true, kCheerSeconds);
    Open();
}
