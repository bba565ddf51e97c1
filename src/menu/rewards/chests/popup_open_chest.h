#pragma once

#include <vector>

#include "core/form_base.h"
#include "data/cards/item_progress.h"

class ItemCard;

/// The show of an opened chest: it rattles while the light fades, bursts, and gives up one card or
/// ten. The player owns them already. Its sounds belong to the parts that appear.
class PopupOpenChest : public FormBase {
public:
    void Init(const ItemProgress& itemProgress, const DataChests& dataChests);
    void Init(const std::vector<CardPtr>& lstItem, const DataChests& dataChests);
    void Open() override;
    void Close() override;

private:
    void Bind(Binder& layout) override;
    void Begin(const DataChests& dataChests);
    Sequence IEShowChest();

    bool isOpenTen = false;
    Ref<Image> imgBgBlack;
    Ref<Image> imgChest;
    Ref<Image> imgLid;
    Ref<Image> imgBody;
    Ref<Image> objLight;
    Ref<GameObject> objEffNova;
    Ref<GameObject> objEffOpen;
    Ref<GameObject> objChestOpen;
    Ref<GameObject> objEffOpened;
    Ref<GameObject> animCardShow;
    Ref<GameObject> objTenCard;
    Ref<GameObject> objTapToContinue;
    Ref<ItemCard> itemCard;
    std::vector<Ref<ItemCard>> arrItemCardTen;
};
