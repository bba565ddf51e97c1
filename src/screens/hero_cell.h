#pragma once

#include <string>
#include <vector>

#include "data/enums.h"
#include "engine/base/color.h"
#include "engine/scene/component.h"

class Image;
class Portrait;
class Text;
struct CharacterData;

/// The colour of a rank's frame and badge.
Color RankColor(RankID rank);

/// A star for each breakthrough. Once all are there, further ones turn them red one by one.
void ShowBreakthroughStars(const std::vector<Ref<Image>>& stars, int breakthrough);

/// A hero's picture in a list: portrait, rank, level, breakthrough stars, lock and selection. It
/// takes no touches; a `HeroGrid` lays it on a button.
class HeroCell : public Component {
public:
    void Show(const CharacterData& hero, bool isLocked);
    void SetSelected(bool isSelected) { objSelected->SetActive(isSelected); }

private:
    void Bind(Binder& layout) override;

    Ref<Portrait> imgAvt;
    Ref<Image> imgFrame;
    Ref<Image> imgRank;
    Ref<Text> txtRank;
    Ref<Text> txtLevel;
    Ref<GameObject> objStrip;
    Ref<GameObject> objLock;
    Ref<GameObject> objSelected;
    std::vector<Ref<Image>> arrImgStars;
    bool showsProgress = true;
    /// Whether the hero's rank shows, as a badge and as the frame's colour.
    bool showsRank = true;
    /// Whether a hero not owned yet is a black silhouette; else he keeps his colours and his rank
    /// badge turns grey, as in the hero screen's own list.
    bool silhouettes = true;
};
