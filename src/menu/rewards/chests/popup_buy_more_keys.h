/*
 * Declares a popup whose two buttons take their prices from the chest row that Init stored.
 */
#pragma once

#include <vector>

#include "core/form_base.h"
#include "data/rewards/shop_tables.h"

/// Sells one key of a chest, or ten, for gems.
class PopupBuyMoreKeys : public FormBase {
public:
    void Init(const DataChests& dataChests);
    void OnClickBuyOne() { Buy(1, dataChest.priceByKeyOne); }
    void OnClickBuyTen() { Buy(10, dataChest.priceByKeyTen); }

private:
    void Bind(Binder& layout) override;
    void Buy(int keys, int price);

    // Held by value, so later taps do not depend on the caller's object.
    DataChests dataChest;
    Ref<Text> txtTitle;
    Ref<Text> txtPriceOneKey;
    Ref<Text> txtPriceTenKey;
    std::vector<Ref<Image>> imgKeys;
};
