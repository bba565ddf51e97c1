#pragma once

#include <vector>

#include "engine/scene/component.h"

class Image;
class Text;
struct CharacterData;

/// The info page of the hero screen: level, tags, the four stats and the icons of the hero's three
/// attacks.
class HeroStatsPanel : public Component {
public:
    void Show(const CharacterData& hero);

private:
    void Bind(Binder& layout) override;

    Ref<Text> txtLevel;
    std::vector<Ref<Text>> arrTxtTags;
    /// Health, attack, power and speed.
    std::vector<Ref<Text>> txtValue;
    /// The quick shot and the two powers.
    Ref<Image> imgSkill1, imgPower1, imgPower2;
};
