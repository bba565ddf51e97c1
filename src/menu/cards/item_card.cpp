/*
 * Dresses a card's face from the card's stars, picture and set. Init sets everything that depends
 * on the card, so one face can be given card after card.
 */
#include "menu/cards/item_card.h"

#include "core/text/tr.h"
#include "data/cards/card_tables.h"
#include "data/player.h"
#include "engine/scene/binder.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

REGISTER_COMPONENT(ItemCard);

void ItemCard::Bind(Binder& layout) {
    layout.Field("imgFrameCard", imgFrameCard);
    layout.Field("imgIconCard", imgIconCard);
    layout.Field("imgSet", imgSet);
    layout.Field("objGlitter", objGlitter);
    layout.Field("arrStars", arrStars);
    // Only these two may be missing from a layout, so they are the ones tested before use.
    layout.OptionalField("txtNameCard", txtNameCard);
    layout.OptionalField("txtNameSet", txtNameSet);
}

void ItemCard::Init(const ItemProgress& card, bool inCell) {
    imgFrameCard->SetMain(ExtentionsItem::GetColorByStars(card.StarType));
    imgIconCard->SetSprite(inCell ? ListItem::GetIconSmall(card.ID)
                                  : ListItem::GetIconBig(card.ID));
    imgSet->SetSprite(fmt::format("icons/set_{}", ToIndex(card.SetType)));
    objGlitter->SetActive(card.StarType >= StarType::FourStars);
    Player::ActiveStars(arrStars, card.StarType);
    if (txtNameCard) txtNameCard->SetText(TrName(card.Name));
    // This is the bare enum name. Another line must be set with SetSetLine after Init, as
    // PopupInforItem does, or it is overwritten here.
    if (txtNameSet) txtNameSet->SetText(fmt::format("Set: {}", EnumName(card.SetType)));
}

void ItemCard::SetSetLine(const std::string& text) {
    if (txtNameSet) txtNameSet->SetText(text);
}

std::string ItemCard::SetName(SetType set) {
    return TrName(DataExtenstions::ConvertNameSet(set));
}
