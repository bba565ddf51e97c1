/*
 * Lists souls that can be had by watching an advert, each with its own cooldown. Open reuses or
 * creates one cell per offer and hands it its data. A click shows the advert if the wait is over;
 * the callback then starts the next wait, pays one soul and redraws the timer. The wait is kept in
 * storage under the soul's id, not in the cell.
 */
#include "menu/rewards/souls/form_free_soul.h"

#include "core/sound_controller.h"
#include "core/util/formats.h"
#include "data/variable_system.h"
#include "engine/scene/binder.h"
#include "engine/ui/text.h"
#include "menu/rewards/gift.h"
#include "menu/rewards/souls/soul_cell.h"
#include "online/qx_interface.h"

REGISTER_COMPONENT(FormFreeSoul);
REGISTER_COMPONENT(ItemSoulFreeShop);

void FormFreeSoul::Bind(Binder& layout) {
    FormBase::Bind(layout);
    layout.Field("cell", cell);
    layout.Field("objParent", objParent);
}

void FormFreeSoul::Open() {
    for (int index = 0; const FreeSoulData& offer : FreeSoulData::All()) {
        // A cell is made only when the offer has no child yet. With three offers, the first
        // opening of an empty parent makes three cells and later ones make none.
        if (index == objParent->ChildCount()) cell.Instantiate(objParent.Get());
        objParent->Child(index++).GetComponent<ItemSoulFreeShop>()->Init(offer);
    }
    FormBase::Open();
}

void ItemSoulFreeShop::Bind(Binder& layout) {
    layout.Field("soul", soul);
    layout.Field("objFrameBlack", objFrameBlack);
    layout.Field("txtTimer", txtTimer);
    layout.Handler("OnClickWatchAds", &ItemSoulFreeShop::OnClickWatchAds);
}

void ItemSoulFreeShop::Init(const FreeSoulData& offer) {
    // Set before InitTime, because the key of the wait is built from data.ID.
    data = offer;
    soul->OnShow(data.ID, "");
    InitTime();
}

StoredWait ItemSoulFreeShop::Wait() const {
    // Two offers of the same soul would share one wait, as the key holds nothing but the id.
    return StoredWait("keyTimerSoul_" + std::to_string(ToIndex(data.ID)));
}

// A wait of 1 day and 2 hours is written with 26 hours. With no time left, objFrameBlack is
// switched off.
void ItemSoulFreeShop::InitTime() {
    const TimeSpan left = Wait().Left();
    // While the soul cools down, the wait lies over its button.
    objFrameBlack->SetActive(left > TimeSpan{});
    // The hours are not wrapped at a day.
    txtTimer->SetText(ValueExtensions::ConvertFormatTimer(left.Days() * 24 + left.Hours(),
                                                          left.Minutes(), left.Seconds()));
}

void ItemSoulFreeShop::OnClickWatchAds() {
    FormBase::PlaySoundClick();
    if (!Wait().IsOver()) return;
    // Nothing is paid or started here; both happen in the callback, so a click alone costs the
    // player no wait.
    QX_Interface::current->ShowRewardAds(
        *this, [this] { OnCallbackWatchAds(); }, "watchadsfreesoul", VariableSystem::LevelMax);
}

void ItemSoulFreeShop::OnCallbackWatchAds() {
    // timeWait is in hours, so 4 stands for 14400 seconds. The wait must start before InitTime
    // below, which reads it back to cover the button.
    Wait().Start(VariableSystem::TimeConvertToSeconds(data.timeWait, TimeType::hours));
    Gift::Souls(data.ID, 1).Pay();
    SoundController::Instance()->PlaySound(MenuSound::kSouls);
    InitTime();
}
