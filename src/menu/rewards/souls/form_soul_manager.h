#pragma once

#include <vector>

#include "core/form_base.h"

class ItemTab;

/// The soul screen: a tab bar over the shop, the free souls, merging and splitting.
class FormSoulManager : public FormBase {
public:
    /// Always on the shop.
    void Open() override;
    /// 0 the shop, 2 free souls, 3 merging, 4 splitting.
    void OnSelectTab(int id);

private:
    void Bind(Binder& layout) override;
    void OnActiveForms(int id);

    std::vector<Ref<ItemTab>> arrTabs;
    std::vector<Ref<FormBase>> arrForms;
};
