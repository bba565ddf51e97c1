#pragma once

#include "data/modes/tower_items.h"
#include "engine/scene/component.h"

class Image;
class Text;

/// A run item on the colour of its strength. A small cell has no description and no mark.
class ItemSupportPCMode : public Component {
public:
    void Init(ItemPCMode value);
    void SetSelected(bool selected);

    ItemPCMode item = ItemPCMode::RegenHPLv1;

private:
    void Bind(Binder& layout) override;

    Ref<Image> imgFace, imgIcon;
    Ref<Text> txtItem, txtDes;
    Ref<GameObject> objSelected;
};
