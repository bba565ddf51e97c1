#pragma once

#include "engine/scene/component.h"

class Effect;
class Figure;
class Image;
class Text;
struct CharacterData;

/// The middle of the hero screen: the hero alive over a pedestal, with its name, rank and battle
/// power, and the ki that it charges when it grows.
class HeroStage : public Component {
public:
    static constexpr float kChargeSeconds = 1.5f;

    void Show(const CharacterData& hero);
    void SetBattlePower(double battlePower);

    /// The hero charges its ki for a moment, then hovers again.
    void ShowEffChar();
    /// Ends the charge at once, and leaves the hero as it moves.
    void ResetEff();
    /// Silences the charge, which goes on unseen.
    void HideCharge();

private:
    void Bind(Binder& layout) override;

    int form = -1;
    SequenceHandle charge;
    Ref<Figure> figure;
    Ref<Effect> tones;
    Ref<GameObject> objCharge;
    Ref<Image> imgRays;
    Ref<Text> txtNameHero, txtRank, txtNameRank, txtBP;
};
