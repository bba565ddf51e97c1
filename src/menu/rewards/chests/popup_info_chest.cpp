/*
 * Fills one row of widgets for each star rating that the chest can yield, then opens. The chest's
 * two arrays run in parallel: entry i of arrPercentRd is the chance of entry i of cardStarsRd.
 */
#include "menu/rewards/chests/popup_info_chest.h"

#include "data/cards/card_tables.h"
#include "data/rewards/shop_tables.h"
#include "engine/base/strings.h"
#include "engine/scene/binder.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

REGISTER_COMPONENT(PopupInfoChest);

void PopupInfoChest::Bind(Binder& layout) {
    FormBase::Bind(layout);
    layout.Field("imgChest", imgChest);
    layout.Field("arrChanceStars", arrChanceStars);
    layout.Field("arrtxtTitleStars", arrtxtTitleStars);
    layout.Field("arrTxtChanceStars", arrTxtChanceStars);
    layout.Field("arrBars", arrBars);
}

void PopupInfoChest::InitShow(const DataChests& dataChests) {
    imgChest->SetSprite(dataChests.sprChest);
    // The chest shown before may have had more ratings, so all rows are hidden first.
    for (const auto& row : arrChanceStars) row->SetActive(false);
    for (std::size_t i = 0; i < dataChests.arrPercentRd.size(); ++i) {
        const float percent = dataChests.arrPercentRd[i];
        const StarType star = dataChests.cardStarsRd.at(i);
        arrChanceStars.at(i)->SetActive(true);
        // The index counts from 0, so index 2 is shown as "3".
        arrtxtTitleStars.at(i)->SetText(std::to_string(ToIndex(star) + 1));
        arrTxtChanceStars.at(i)->SetText(": " + FloatText(percent) + "%");
        arrBars.at(i)->SetMain(ExtentionsItem::GetColorByStars(star));
        // The bar takes a fraction: 25 percent becomes 0.25.
        arrBars.at(i)->SetFill(percent / 100);
    }
    Open();
}
