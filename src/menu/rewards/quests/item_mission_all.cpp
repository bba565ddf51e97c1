/*
 * Places a chest along the quest track and switches it between closed, ready and taken.
 */
#include "menu/rewards/quests/item_mission_all.h"

#include "data/rewards/shop_tables.h"
#include "engine/scene/binder.h"
#include "engine/ui/image.h"

REGISTER_COMPONENT(ItemMissionAll);

void ItemMissionAll::Bind(Binder& layout) {
    layout.Field("arrSttBox", arrSttBox);
    layout.Field("objBtnClick", objBtnClick);
    layout.Field("objGifted", objGifted);
}

void ItemMissionAll::Init(const MissionAllData& step, float along) {
    // The anchor is a share of the parent's size: 0.25 puts the chest a quarter of the way along,
    // at mid height.
    GetComponent<Widget>()->anchor = Spot{{along, 0.5f}};
    for (const auto& picture : arrSttBox) {
        picture->SetSprite(DataChests::All().at(ToIndex(step.keyType)).sprChest);
    }
}

// Each of the three callers leaves just one of these objects on. arrSttBox must not be empty, as
// front() has no check.
void ItemMissionAll::Show(bool isReady, bool isTaken) {
    arrSttBox.front()->SetActive(!isReady && !isTaken);
    objBtnClick->SetActive(isReady);
    objGifted->SetActive(isTaken);
}
