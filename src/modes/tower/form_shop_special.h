#pragma once

#include <vector>

#include "core/form_base.h"
#include "data/enums.h"

/// The souls that the strongest hero still lacks for a breakthrough, or a whole set if it lacks
/// none.
struct SoulOffer {
    SoulsID soulsID = SoulsID::Soul1;
    int countSoulNeed = 0;

    /// None of the `last` tier if no row of the table fits the hero.
    static SoulOffer ForStrongestHero(SoulsID last = SoulsID::Soul1);
    int Price(bool inGems) const;
};

/// The offer in one currency. It can be bought once.
class ItemShopSpecial : public Component {
public:
    void Init(const SoulOffer& value);

private:
    void Bind(Binder& layout) override;
    void OnClickBuy();

    Ref<Text> txtTitleSouls, txtCount, txtPrice;
    Ref<Image> imgSoul;
    bool inGems = false;
    SoulOffer offer;
};

/// The soul offer that may open between two floors. Closing it counts down to the fight.
class FormShopSpecial : public FormBase {
public:
    void Init();
    void Close() override;
    void CheckBoughtAllPack();

private:
    void Bind(Binder& layout) override;

    std::vector<Ref<ItemShopSpecial>> arrItemShopSpecial;
    Ref<GameObject> objTxtTitle, objTxtBoughtAll;
    SoulsID soulsID = SoulsID::Soul1;
};
