#pragma once

#include <string>
#include <vector>

#include "core/form_base.h"

class Figure;

/// One of the hero pop-up's pictures: a hero of the table standing, with that hero's name on a
/// plate of its own where the picture carries it.
class GiftHeroPicture : public Component {
public:
    const std::string& HeroName() const;

private:
    void Bind(Binder& layout) override;
    void Awake() override;

    /// The hero's row in the hero table.
    int row = 0;
    Ref<Figure> figure;
    Ref<Text> txtName;
};

/// Presents a hero that the player has just received, in one of its pictures.
class PopupGiftHero : public FormBase {
public:
    /// Shows the picture of that slot.
    void Init(int id);
    /// Shows the picture of the hero of that row of the hero table, where one is laid out for it;
    /// any other row shows the picture shown last.
    void Init_(int indexHero);

    void Open() override;
    void Close() override;

private:
    void Bind(Binder& layout) override;
    void SetGiftHero();

    std::vector<Ref<GameObject>> arrHeroes;
    Ref<Text> txtName;
    /// The picture's slot.
    int ID = 0;
};
