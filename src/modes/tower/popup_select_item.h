#pragma once

#include <optional>
#include <vector>

#include "core/form_base.h"
#include "engine/scene/world.h"
#include "modes/tower/tower_run.h"

class ItemSupportPCMode;
class PopupMoreItem;

/// What comes between a floor's banner and its fight: on a pick floor the choice of one item in
/// three, now and then the soul offer, and otherwise nothing. It lives as long as one run.
class PopupSelectItem : public FormBase {
public:
    /// Leads, sooner or later, to the start of the floor's fight.
    void Init();

private:
    void Bind(Binder& layout) override;
    /// Every tenth fight of a run has an even chance of the soul offer; tells whether it opened.
    bool CheckShowShopSpecial() const;
    void OnClickSelectItems(int id);
    void OnClickGet();
    ItemPCMode RandomItemX2() const;

    std::vector<Ref<ItemSupportPCMode>> arrItemSupPCmode;
    Ref<GameObject> btnGet;
    SceneRef<PopupMoreItem> popupMoreItems;

    /// Taken over from the menu at the run's first floor.
    std::optional<TowerRun::PickSchedule> picks;
    int countMatch = 0;
    int countSelect = 0;
    int idSelected = 0;
};
