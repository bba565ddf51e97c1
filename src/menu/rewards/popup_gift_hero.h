#pragma once

#include "core/form_base.h"

class Figure;

/// Presents a hero that the player has just received.
class PopupGiftHero : public FormBase {
public:
    /// Takes the hero's row in the hero table.
    void Init(int indexHero);

private:
    void Bind(Binder& layout) override;

    Ref<Figure> figure;
    Ref<Text> txtName;
};
