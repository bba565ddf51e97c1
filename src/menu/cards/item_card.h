#pragma once

#include <string>
#include <vector>

#include "data/enums.h"
#include "engine/scene/component.h"

class Image;
class Text;
struct ItemProgress;

/// The face of a card, wherever one is shown: `<include src="screens/parts/card" size="150 200"/>`.
/// Its frame has the colour of its stars, and a card of four or more glitters.
class ItemCard : public Component {
public:
    /// `inCell`: with the card's picture for a cell of the bag.
    void Init(const ItemProgress& card, bool inCell = false);
    /// Puts another line of the set under the name, where the face has names.
    void SetSetLine(const std::string& text);

    /// As the player reads it.
    static std::string SetName(SetType set);

private:
    void Bind(Binder& layout) override;

    Ref<Image> imgFrameCard, imgIconCard, imgSet;
    Ref<GameObject> objGlitter;
    Ref<Text> txtNameCard, txtNameSet;
    std::vector<Ref<GameObject>> arrStars;
};
