#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/component.h"

class AudioSource;
class Effect;
class Figure;
class Image;
class Text;
struct CharacterData;

/// The middle of the hero screen: the hero alive on a pedestal, with its name, rank, stars and
/// battle power, and the show that it puts on when it grows.
class HeroStage : public Component {
public:
    static constexpr float kChargeSeconds = 1.5f;

    void Show(const CharacterData& hero);
    void SetBattlePower(double battlePower);

    /// The hero charges its ki under a banner with the text of that key.
    void ShowEffChar(std::string_view bannerKey, std::string_view sound);
    void ResetEff();

private:
    void Bind(Binder& layout) override;

    int form = -1;
    SequenceHandle charge;
    Ref<Figure> figure;
    Ref<Effect> tones;
    Ref<GameObject> objCharge, objLock;
    Ref<Text> txtBanner;
    Ref<AudioSource> audio;
    Ref<Image> imgRank, imgRays;
    Ref<Text> txtNameHero, txtRank, txtNameRank, txtBP;
    std::vector<Ref<Image>> arrImgStars;
};
