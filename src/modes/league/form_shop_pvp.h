#pragma once

#include <vector>

#include "core/form_base.h"

class Figure;

/// One hero on sale for gems, at the price in the hero table.
class ItemHeroShopPvp : public Component {
public:
    /// Shows the offer, or hides it if the hero is already owned.
    void Init();

private:
    void Bind(Binder& layout) override;
    void OnClickBuyHero();

    /// The hero's row.
    int ID = 0;
    Ref<Figure> figure;
    std::vector<Ref<Image>> imgColored;
    Ref<Text> txtName, txtRank, txtPower, txtPrice;
};

/// The leagues' shop, in which gems buy heroes.
class FormShopPvp : public FormBase {
public:
    void Open() override;
    /// Brings the league screen's gem balance up to date.
    void Close() override;
    /// Hides every offer.
    void OnHideAllItem();

private:
    void Bind(Binder& layout) override;
    void SelectTab(int id);
    void OpenComingSoon();

    std::vector<Ref<ItemHeroShopPvp>> itemHeroShops;
    Ref<GameObject> imgComminSoon;
};
