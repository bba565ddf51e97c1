#pragma once

#include <functional>
#include <vector>

#include "core/form_base.h"
#include "engine/scene/blueprint.h"

class ScrollList;

/// A country's flag and name, as a button.
class ItemFlagNational : public Component {
public:
    void Init(int country, std::function<void()> tapped);
    void OnSelect() { objSelected->SetActive(true); }
    void Deselected() { objSelected->SetActive(false); }

private:
    void Bind(Binder& layout) override;

    Ref<Image> imgNational;
    Ref<Text> txtNational;
    Ref<GameObject> objSelected;
    std::function<void()> onTapped;
};

/// Offers the countries. A tap stores the choice at once and leaves the picker open.
class PopupSelectNational : public FormBase {
public:
    void Open() override;

    /// Raised after a country was stored.
    static inline Signal<> onChangeNational;

private:
    void Bind(Binder& layout) override;
    void Awake() override;
    void Select(int country);
    void OnClickSelectNational(int country);

    Ref<ScrollList> list;
    Blueprint cell;
    /// By country.
    std::vector<Ref<ItemFlagNational>> arrItemFlagNationals;
};
