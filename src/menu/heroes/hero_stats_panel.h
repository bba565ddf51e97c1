#pragma once

#include <vector>

#include "engine/scene/component.h"

class Image;
class Text;
struct CharacterData;

/// The info page of the hero screen: level, tags, and a bar for each stat that fills as the hero
/// nears its last level.
class HeroStatsPanel : public Component {
public:
    void Show(const CharacterData& hero);

private:
    void Bind(Binder& layout) override;

    Ref<Text> txtLevel;
    std::vector<Ref<Text>> arrTxtTags;
    /// Health, attack, power and speed: the value, what the next level adds, and the bar.
    std::vector<Ref<Text>> txtValue, txtGain;
    std::vector<Ref<Image>> imgBar;
};
