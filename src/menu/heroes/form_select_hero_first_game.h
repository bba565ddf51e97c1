#pragma once

#include <vector>

#include "core/form_base.h"

class ItemSelectHeroFirst;

/// A staged choice of the starting hero: the sky darkens, portals open, the candidates arrive, and
/// the chosen one leaves for the first fight. No button leads here.
class FormSelectHeroFirstGame : public FormBase {
public:
    void Open() override;

private:
    void Bind(Binder& layout) override;
    Sequence IEShow();
    void OnSelectHeroes(int id);
    void OnClickConfirm();
    Sequence IEConfirm();

    int idCurrent = 0;
    Ref<Image> imgBgBlack;
    Ref<GameObject> objCover, objUI, objEffThunder, objPortals;
    std::vector<Ref<ItemSelectHeroFirst>> arrItemHeroes;
};
