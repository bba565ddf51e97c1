#pragma once

#include <vector>

#include "core/form_base.h"

class Figure;
class HeroGrid;
class Image;
class Widget;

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
    Ref<Figure> figure;
    /// Empty places behind the faces, so that a short roster reads as one still to fill.
    Ref<Widget> objSlots;
    std::vector<Ref<Image>> arrSlots;
};
