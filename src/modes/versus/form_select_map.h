#pragma once

#include <vector>

#include "core/form_base.h"
#include "engine/scene/blueprint.h"

class Backdrop;
class Figure;
class Widget;

/// One arena's thumbnail in the picker.
class ItemMap : public Component {
public:
    void Init(int id);
    void SetSelected(bool selected) { objSelected->SetActive(selected); }

private:
    void Bind(Binder& layout) override;

    Ref<Backdrop> imgMap;
    Ref<GameObject> objSelected;
    int ID = 0;
};

/// The arena picker of a versus fight. The arena on show fills the screen; the random cell keeps
/// changing it until the fight starts.
class FormSelectMap : public FormBase {
public:
    void Open() override;
    void SelectMap(int id);

private:
    friend class FormTutorialVersus;
    static constexpr int kFirstArena = 3;

    void Bind(Binder& layout) override;
    void Awake() override;
    void Update() override;
    void ShowArena(int id);
    void ShowChoice();

    void OnClicKRdMap();
    void OnClickFight();
    void OnClickBack();

    Ref<Backdrop> objBg;
    Ref<GameObject> rectGrid, itemRd;
    Blueprint objItemPrefab;
    std::vector<Ref<ItemMap>> arrItemMap;
    Ref<Text> txtNameMap;
    Ref<Widget> btnFight;
    Ref<Figure> figurePlayer, figureEnemy;

    int IdSelect = kFirstArena;
    bool isRandom = false;
    float timerChange = 0;
};
