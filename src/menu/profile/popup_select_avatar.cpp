#include "menu/profile/popup_select_avatar.h"

#include <utility>
#include <vector>

#include "data/data_cache.h"
#include "data/save/key_data.h"
#include "engine/anim/figure.h"
#include "engine/scene/binder.h"
#include "engine/ui/image.h"
#include "engine/ui/widget.h"
#include "modes/league/contender.h"
#include "platform/prefs.h"
#include "screens/hero_grid.h"

REGISTER_COMPONENT(PopupSelectAvatar);

void PopupSelectAvatar::Bind(Binder& layout) {
    FormBase::Bind(layout);
    layout.Field("grid", grid);
    layout.Field("figure", figure);
    layout.Field("objSlots", objSlots);
    layout.Field("arrSlots", arrSlots);
    layout.Handler("OnClickSelectAvt", &PopupSelectAvatar::OnClickSelectAvt);
    layout.Handler("OnClickApply", &PopupSelectAvatar::OnClickApply);
}

void PopupSelectAvatar::Open() {
    std::vector<int> owned;
    for (const HeroPtr& hero : DataCache::arrCharData) {
        if (hero->isUnlock) owned.push_back(hero->id);
    }
    // A face covers each of the first places; past the last place the grid scrolls, and the
    // places, which stay put, would show through between the rows.
    objSlots->Object().SetActive(owned.size() <= arrSlots.size());
    for (std::size_t i = 0; i < arrSlots.size(); ++i)
        arrSlots[i]->SetAlpha(i < owned.size() ? 0.f : 1.f);
    FormBase::Open();
    grid->Show(std::move(owned));
    Select(Contender::ThePlayer().avatar);
    grid->ScrollTo(grid->Selected());
}

void PopupSelectAvatar::Select(int row) {
    grid->Select(row);
    figure->SetLook(ToIndex(DataCache::HeroTable().at(row).charId));
}

void PopupSelectAvatar::OnClickSelectAvt(int row) {
    Select(row);
    figure->Widget::Play("bump");
    PlaySoundClick();
}

void PopupSelectAvatar::OnClickApply() {
    ObscuredPrefs::SetInt(KeyData::keyIdAvtSelected, grid->Selected());
    onChangeAvt.Emit();
    PlaySoundClick();
    Close();
}
