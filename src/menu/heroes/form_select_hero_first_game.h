#pragma once

#include <vector>

#include "core/form_base.h"

class ItemSelectHeroFirst;

/// A staged choice of the starting hero: the sky darkens, portals open, the candidates arrive, and
/// the chosen one leaves for the first fight. No button leads here.
class FormSelectHeroFirstGame : public FormBase {
public:
    void Open() override;
    /// The thunder's end of the show: portals, then the candidates.
    void OnShowHeroes() { StartSequence(IESpawn()); }

private:
    void Bind(Binder& layout) override;
    void Update() override;
    Sequence IEShow();
    Sequence IESpawn();
    void OnSelectHeroes(int id);
    void OnClickConfirm();
    Sequence IEConfirm();

    int idCurrent = 0;
    /// The sky's grey level, from white.
    int maxColor = 255;
    bool isChangeColorSky = false;
    Ref<Image> imgBgBlack;
    Ref<GameObject> objCover, objUI, objEffThunder, objPortals;
    std::vector<Ref<ItemSelectHeroFirst>> arrItemHeroes;
};
