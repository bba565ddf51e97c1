/*
 * Describes the raid's current boss, read anew at each opening; the name is handed in separately
 * through `SetNameBoss`.
 */
#include "modes/raid/popup_raid_info.h"

#include "core/text/tr.h"
#include "data/modes/data_ape_planet_mode.h"
#include "engine/anim/portrait.h"
#include "engine/scene/binder.h"
#include "engine/ui/text.h"

REGISTER_COMPONENT(PopupRaidInfo);

void PopupRaidInfo::Bind(Binder& layout) {
    FormBase::Bind(layout);
    layout.Field("imgBoss", imgBoss);
    layout.Field("txtNameBossInPopup", txtNameBossInPopup);
    layout.Field("txtDesBoss", txtDesBoss);
}

void PopupRaidInfo::Open() {
    // The picture and the text are set before the form opens, so it doesn't appear with an earlier
    // boss.
    const DataApeModeDay& today = DataApePlanetMode::instance->Boss();
    imgBoss->SetLook(DataApePlanetMode::LookOf(today));
    txtDesBoss->SetText(Tr(today.keyInfoBoss));
    FormBase::Open();
}

void PopupRaidInfo::SetNameBoss(const std::string& name) {
    txtNameBossInPopup->SetText(name);
}
