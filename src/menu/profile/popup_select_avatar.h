#pragma once

#include "core/form_base.h"

class HeroGrid;

/// Offers the faces of the heroes that the player owns. Nothing is stored before Apply.
class PopupSelectAvatar : public FormBase {
public:
    void Open() override;

    /// Raised after an avatar was stored.
    static inline Signal<> onChangeAvt;

private:
    void Bind(Binder& layout) override;
    void Select(int row);
    void OnClickSelectAvt(int row);
    void OnClickApply();

    Ref<HeroGrid> grid;
};
