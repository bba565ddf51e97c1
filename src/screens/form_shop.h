#pragma once

#include "core/form_base.h"

/// The shop. In the menu its one tab holds the chests; in a fight it shows only the balances.
class FormShop : public FormBase {
public:
    static constexpr int kChestTab = 4;

    /// Opens it on a tab.
    void Init(int id);
    void OnSelectTabs(int id);
    int GetTabCurrent() const { return IdTab; }
    /// Makes every chest read its keys, its wait and its lock again.
    void InitChests() { onInitChests.Emit(); }
    void Close() override;

    Signal<> onInitChests;
    /// The player is leaving the shop. The card tutorial waits for this.
    static inline Signal<> onClose;

private:
    void Bind(Binder& layout) override;

    int IdTab = kChestTab;
    Ref<GameObject> objListChest;
};
