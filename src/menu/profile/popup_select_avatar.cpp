/*
 * Gathers the ids of the unlocked heroes, shows them in the grid and marks the player's present
 * avatar. A tap moves only the grid's selection; Apply stores that selection and raises
 * onChangeAvt.
 */
#include "menu/profile/popup_select_avatar.h"

#include <utility>
#include <vector>

#include "data/data_cache.h"
#include "data/save/key_data.h"
#include "engine/scene/binder.h"
#include "modes/league/contender.h"
#include "platform/prefs.h"
#include "screens/hero_grid.h"

REGISTER_COMPONENT(PopupSelectAvatar);

void PopupSelectAvatar::Bind(Binder& layout) {
    FormBase::Bind(layout);
    layout.Field("grid", grid);
    layout.Handler("OnClickSelectAvt", &PopupSelectAvatar::OnClickSelectAvt);
    layout.Handler("OnClickApply", &PopupSelectAvatar::OnClickApply);
}

void PopupSelectAvatar::Open() {
    std::vector<int> owned;
    for (const HeroPtr& hero : DataCache::arrCharData) {
        if (hero->isUnlock) owned.push_back(hero->id);
    }
    FormBase::Open();
    // The order matters: the grid needs its heroes before one is selected, and the scroll reads
    // that selection back.
    grid->Show(std::move(owned));
    Select(Contender::ThePlayer().avatar);
    grid->ScrollTo(grid->Selected());
}

void PopupSelectAvatar::Select(int row) {
    grid->Select(row);
}

void PopupSelectAvatar::OnClickSelectAvt(int row) {
    Select(row);
    PlaySoundClick();
}

void PopupSelectAvatar::OnClickApply() {
    // Stored before the signal, so a listener that reads the avatar gets the new one.
    ObscuredPrefs::SetInt(KeyData::keyIdAvtSelected, grid->Selected());
    onChangeAvt.Emit();
    PlaySoundClick();
    Close();
}
