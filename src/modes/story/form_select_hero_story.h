#pragma once

#include <vector>

#include "core/form_base.h"

class Figure;
class HeroGrid;
struct CharacterData;

/// The hero picker of the story, training, the daily challenge, the tower and the raid. Whoever
/// opens it has set the mode and the opponent; it sets the hero and starts the fight.
class FormSelectHeroStory : public FormBase {
public:
    void Open() override;

private:
    void Bind(Binder& layout) override;

    void OnClickSelectedHero(int id);
    void ShowStats(const CharacterData& hero);
    void GetTagListChar(const CharacterData& hero);
    void OnClickPlay();
    void OnClickClose();

    Ref<HeroGrid> lstItems;
    Ref<Figure> figure;
    Ref<Text> txtName, txtLevel, txtHp, txtPower, txtAttack, txtSpeed;
    std::vector<Ref<Text>> arrTxtTags;
    Ref<GameObject> objbtnClose;
};
