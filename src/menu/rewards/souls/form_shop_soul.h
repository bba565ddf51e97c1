#pragma once

#include <vector>

#include "core/form_base.h"
#include "data/rewards/shop_tables.h"

class SoulCell;

/// Sells souls for coins or for gems, up to a daily limit for each tier.
class FormShopSoul : public FormBase {
public:
    void Open() override;
    void OnClickSelectItem(int id);
    void OnClickIncrease() { SetCount(countInBuy + 1); }
    void OnClickDecrease() { SetCount(countInBuy - 1); }
    void OnClickBuySoulsByCoin();
    void OnClickBuySoulByCoinPvp();

private:
    void Bind(Binder& layout) override;
    const SoulData& Selected() const { return SoulData::All().at(idItemSelected); }
    /// Shows what is left today, and goes back to buying one soul.
    void CheckLimitedBuyItem();
    void SetCount(int count);
    void ShowPrices(int souls);
    void Buy(bool (*trySpend)(int), int priceOfOne);

    int idItemSelected = 0;
    int countInBuy = 1;
    std::vector<Ref<SoulCell>> arrItemSouls;
    std::vector<Ref<GameObject>> objLimitOnDay;
    Ref<Text> txtCountBuy;
    Ref<Text> txtCoinBuy;
    Ref<Text> txtCoinPvpBuy;
};
