#pragma once

#include "core/form_base.h"

/// Sells more slots for the bag. The price doubles with every purchase, however many slots it buys.
class PopupBuyMoreSlot : public FormBase {
public:
    void Open() override;

    /// In gems, after that many purchases. It stops at the largest `int`.
    static int Price(int purchases);

private:
    void Bind(Binder& layout) override;
    void OnUpCount();
    void OnDownCount();
    void OnClickBuy();
    void UpdatePriceBuy();

    int countMoreSlot = 0;
    Ref<Text> txtCount, txtFee;
};
