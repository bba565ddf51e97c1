#pragma once

#include "engine/scene/component.h"

class Image;
class Text;
struct CharacterData;

/// The hero screen's main button: it offers the one next step for the hero, which is to unlock it,
/// to level it or to break it through. `FormHero` carries the step out.
class HeroOffer : public Component {
public:
    void Show(const CharacterData& hero);

    static int GemPrice(const CharacterData& hero);
    /// One of the starting heroes, which cannot be bought.
    static bool IsStoryHero(const CharacterData& hero);
    static bool CanBreakThrough(const CharacterData& hero);

private:
    void Bind(Binder& layout) override;
    void OnCheckUnlockHeroes(const CharacterData& hero);
    void OnCheckUpgradeHeroes(const CharacterData& hero);

    Ref<GameObject> objBtnBuy, objPassLevel, objBtnUpgrade, btnBreakThrough, objMax;
    Ref<Image> imgCurrency, imgPassLevel, imgSoulBreak;
    Ref<Text> txtCoinUnlock, txtPassLevel, txtCoinUpgrade, txtCountSoulBreak;
};
