/*
 * Draws a day's cell in one of three states. Init writes the day number and the gift once, and
 * NotOpen, OnGet and Opened each pass Show a pair of flags.
 */
#include "menu/rewards/login/item_daily_reward.h"

#include "engine/scene/binder.h"
#include "engine/ui/text.h"
#include "menu/rewards/gift_cell.h"

REGISTER_COMPONENT(ItemDailyReward);

void ItemDailyReward::Bind(Binder& layout) {
    layout.Field("cell", cell);
    layout.Field("txtDay", txtDay);
    layout.Field("btnGet", btnGet);
    layout.Field("objDone", objDone);
}

void ItemDailyReward::Init(int day, const Gift& gift) {
    txtDay->SetText("D" + std::to_string(day));
    cell->Show(gift);
}

// With both flags false, neither the button nor the done mark shows: the day is still to come.
void ItemDailyReward::Show(bool isClaimable, bool isClaimed) {
    btnGet->SetActive(isClaimable);
    objDone->SetActive(isClaimed);
}
