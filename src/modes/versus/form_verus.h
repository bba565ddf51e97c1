#pragma once

#include "core/form_base.h"

class DropDown;
class HeroGrid;
class VersusSide;

/// The versus set-up: the player picks and confirms a hero, then an opponent among the heroes they
/// own, chooses a difficulty and goes on to the arena picker.
class FormVerus : public FormBase {
public:
    void Open() override;

private:
    friend class FormTutorialVersus;
    enum class Phase { PickingHero, PickingEnemy, Ready };

    void Bind(Binder& layout) override;
    void Init();
    void CheckTutorial();
    void Enter(Phase next);
    void ShowEnemy(int id);
    void ShowPicks();
    int Reward() const;

    void OnClickSelectHero(int id);
    void OnClickLockSelected(bool isEnemy);
    void DropdownValueChanged();
    void OnClickFight();

    Ref<HeroGrid> grid;
    Ref<VersusSide> sidePlayer, sideEnemy;
    Ref<DropDown> dropDownSelect;
    Ref<Text> txtWhoSelect, txtReward;
    Ref<Image> btnFight;
    Ref<GameObject> objHidebtnPlay;
    /// The tags that lie on the two chosen cells.
    Ref<GameObject> objSelected, objSelectEnemy;

    Phase phase = Phase::PickingHero;
    /// Rows of the hero table.
    int IdSelect = 0;
    int idSelectEnemy = 0;
    /// The reward is shown in groups of three digits after a pick of the player's own hero only.
    bool isRewardGrouped = false;
};
