/*
 * Shows one card in full and offers to put it on, take it off or sell it. Init keeps the card in
 * `item`, lets each Show method fill its part from it, and then opens the popup. The same popup
 * serves card after card, so those methods also hide what this card lacks. Putting on goes through
 * the Inventory after some checks, while taking off and selling go to another popup first. The
 * tutorial can hold the popup open and its buttons back.
 */
#include "menu/cards/popup_infor_item.h"

#include <array>

#include "core/text/tr.h"
#include "data/cards/card_tables.h"
#include "data/cards/cards.h"
#include "data/modes/story.h"
#include "engine/anim/portrait.h"
#include "engine/scene/binder.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "menu/cards/inventory.h"
#include "menu/cards/item_card.h"
#include "menu/cards/popup_verify_item.h"
#include "menu/cards/tutorial_use_card.h"
#include "menu/heroes/form_hero.h"
#include "menu/heroes/hero_stats.h"
#include "menu/menu_manager.h"
#include "screens/popup_title_notify.h"

REGISTER_COMPONENT(PopupInforItem);

namespace {

/// In `AttributeType` order.
constexpr std::array kAttributeIcons{"icons/stat_speed", "icons/stat_hp", "icons/stat_atk",
                                     "icons/stat_ki", "icons/stat_power"};
// The texts in ShowSetBonus have this number written into them as 3, so both must change together.
constexpr int kCardsInSet = 3;
constexpr Color kInactiveBonus{0.36f, 0.36f, 0.36f, 1};
constexpr float kRaysAlpha = 0.55f;

bool IsBlockedByTutorial() {
    return Menu().formTutorialCards->isBlockPopupInfoCard;
}

/// A line is the text's parent, with whatever stands beside the text.
void ShowLine(const Ref<Text>& text, bool isShown) {
    text->Object().Parent()->SetActive(isShown);
}

}  // namespace

void PopupInforItem::Bind(Binder& layout) {
    FormBase::Bind(layout);
    layout.Field("face", face);
    layout.Field("imgRays", imgRays);
    layout.Field("txtNameItem", txtNameItem);
    layout.Field("txtNameSetItem", txtNameSetItem);
    layout.Field("arrImgAttBasics", arrImgAttBasics);
    layout.Field("arrTxtTitleAttBasics", arrTxtTitleAttBasics);
    layout.Field("arrTxtAttBasics", arrTxtAttBasics);
    layout.Field("arrImgAttBySet", arrImgAttBySet);
    layout.Field("arrTxtAttBySet", arrTxtAttBySet);
    layout.Field("txtTags", txtTags);
    layout.Field("objAttBySet", objAttBySet);
    layout.Field("txtActiveAttSet", txtActiveAttSet);
    layout.Field("txtNotActiveSet", txtNotActiveSet);
    layout.Field("imgPassive", imgPassive);
    layout.Field("txtPassiveSkill", txtPassiveSkill);
    layout.Field("txtNotActivePassive", txtNotActivePassive);
    layout.Field("objHeroUse", objHeroUse);
    layout.Field("imgAvtHeroUse", imgAvtHeroUse);
    layout.Field("txtNameHeroUse", txtNameHeroUse);
    layout.Field("btnEquip", btnEquip);
    layout.Field("btnUnEquip", btnUnEquip);
    layout.Field("btnSell", btnSell);
    layout.Field("btnClose", btnClose);
    layout.Handler("OnClickEquip", &PopupInforItem::OnClickEquip);
    layout.Handler("OnClickUnEquipItem", &PopupInforItem::OnClickUnEquipItem);
    layout.Handler("OnClickSellItem", &PopupInforItem::OnClickSellItem);
}

void PopupInforItem::Init(const CardPtr& card) {
    // Must come first, because the Show methods below read the card from here.
    item = card;
    face->Init(*card);
    face->SetSetLine(fmt::format("{}: {}", Tr(Key::Set), ItemCard::SetName(card->SetType)));
    imgRays->color = ExtentionsItem::GetColorByStars(card->StarType).WithAlpha(kRaysAlpha);
    txtNameItem->SetText(TrName(card->Name));
    txtNameSetItem->SetText(
        fmt::format("( {} {})", Tr(Key::ItemSet), ItemCard::SetName(card->SetType)));
    ShowAttributes();
    ShowSetBonus();
    ShowPassive();
    ShowWearer();
    Open();
}

void PopupInforItem::Close() {
    // The flag is read at each call, so the Close in OnClickEquip goes by its state after
    // Inventory::Equip has moved the guide on.
    if (!IsBlockedByTutorial()) FormBase::Close();
}

void PopupInforItem::SetLockedByTutorial(bool isLocked) {
    // The three buttons stay in view but cannot be used, whereas the close button disappears.
    // Calling this with false undoes both.
    for (const Ref<GameObject>& button : {btnUnEquip, btnEquip, btnSell})
        button->GetComponent<Button>()->SetInteractable(!isLocked);
    btnClose->SetActive(!isLocked);
}

void PopupInforItem::ShowAttributes() {
    // The layout decides how many lines there are. With four lines and a card of two attributes,
    // the last two are hidden; attributes beyond the last line are not shown. The icons and titles
    // are found by the same index, so their lists must be at least as long.
    for (size_t i = 0; i < arrTxtAttBasics.size(); ++i) {
        ShowLine(arrTxtAttBasics[i], i < item->lstAttributes.size());
        if (i >= item->lstAttributes.size()) continue;
        const ItemAttributes& line = item->lstAttributes[i];
        // Only the number on the screen is scaled; the card keeps its own value.
        const float factor = line.attType == AttributeType::Speed ? HeroStats::kSpeedShown : 1;
        // A type without an entry in the table makes `at` throw, so a new attribute type needs its
        // icon in the same place.
        arrImgAttBasics[i]->SetSprite(kAttributeIcons.at(ToIndex(line.attType)));
        arrTxtTitleAttBasics[i]->SetText(std::string(EnumName(line.attType)));
        arrTxtAttBasics[i]->SetText(fmt::format("+{}", ToInt(line.valIncrease * factor)));
    }
    const std::vector<TagList>& tags = ListItem::GetTagListUse(item->ID);
    for (size_t i = 0; i < txtTags.size(); ++i) {
        ShowLine(txtTags[i], i < tags.size());
        if (i < tags.size()) txtTags[i]->SetText(TrName(DataStarStoryMode::TagName(tags[i])));
    }
}

void PopupInforItem::ShowSetBonus() {
    // Having a bonus and having it active are two things. A card of fewer than three stars has
    // none and gets a text saying so; from three stars on, the bonus is shown even while too few
    // cards are worn, but in grey.
    const bool hasBonus = item->StarType >= StarType::ThreeStars;
    objAttBySet->SetActive(hasBonus);
    txtActiveAttSet->SetActive(hasBonus);
    txtNotActiveSet->SetActive(!hasBonus);
    if (!hasBonus) return;

    // The bonuses are kept as fractions, so 0.25 is shown as 25 percent. The layout must list the
    // health text first and the attack text second.
    arrTxtAttBySet.at(0)->SetText("+ " + FloatText(item->dictAttBySet.HP * 100) + "%");
    arrTxtAttBySet.at(1)->SetText("+ " + FloatText(item->dictAttBySet.ATK * 100) + "%");
    // Counts on the hero on show, even if another hero wears this card. A count of 2 gives the
    // grey 2/3, and a count of 3 the green 3/3.
    const int count = DataExtenstions::CountCardsBySet(item->SetType, item->StarType,
                                                       *Menu().formHero->dataCharCurrent());
    const bool isActive = count >= kCardsInSet;
    // The bonus's two values and the icons that name them are greyed out together.
    const Color shade = isActive ? Colors::kWhite : kInactiveBonus;
    for (const Ref<Text>& value : arrTxtAttBySet) value->color = shade;
    for (const Ref<Image>& title : arrImgAttBySet) title->color = shade;
    txtActiveAttSet->SetText(isActive
                                 ? fmt::format("[<color='green'>{}: {}/<size=22>3</size></color> ]",
                                               Tr(Key::Activated), count)
                                 : fmt::format("[{}: {}/<color='red'><size=22>3</size></color> ]",
                                               Tr(Key::NotActive), count));
}

void PopupInforItem::ShowPassive() {
    ShowLine(txtPassiveSkill, item->HasPassive());
    txtNotActivePassive->SetActive(!item->HasPassive());
    // The texts of an earlier card may stay behind, as their line is now hidden.
    if (!item->HasPassive()) return;
    const PassiveSkillType passive = item->PassiveSkillType;
    const std::string name = TrName(DataExtenstions::ConvertNamePassiveSkill(passive));
    // The picture is found by the type's number, so a change to the order of the enum needs the
    // icons renamed.
    imgPassive->SetSprite(fmt::format("icons/passive_{}", ToIndex(passive)));
    txtPassiveSkill->SetText(fmt::format("[{}] {}", Utf8::ToUpper(name),
                                         PassiveSkill::GetInfoPassive(passive, item->StarType)));
}

void PopupInforItem::ShowWearer() {
    objHeroUse->SetActive(item->IsEquipped);
    btnUnEquip->SetActive(item->IsEquipped);
    // Selling is offered only for a card that nobody wears, so a worn one has to be taken off
    // first.
    btnEquip->SetActive(!item->IsEquipped);
    btnSell->SetActive(!item->IsEquipped);
    // The hero's id is read only for a worn card.
    if (!item->IsEquipped) return;
    imgAvtHeroUse->SetLook(ToIndex(item->IDHeroUse));
    txtNameHeroUse->SetText(Utf8::ToUpper(DataExtenstions::GetCharData(item->IDHeroUse)->name));
}

void PopupInforItem::OnClickEquip() {
    if (IsBlockedByTutorial()) return;
    const HeroPtr hero = Menu().formHero->dataCharCurrent();
    PopupTitleNotify& notice = *Menu().popupTitleNotify;
    // The checks run in this order and only the first that fails is told: a locked hero with the
    // wrong tags gets the notice about unlocking. After a notice the popup stays open.
    if (!hero->isUnlock) {
        notice.Init(Key::TitleUnlockHeroFirst);
    } else if (!DataExtenstions::CheckTagsUseCard(*item, *hero)) {
        notice.Init(Key::TitleNotCorrectTags);
    } else if (!Cards::HasFreeSlot(*hero)) {
        notice.Init(Key::TitleFullSlotEquip);
    } else {
        // Going through the Inventory also brings the hero's slots, the guide and the grid up to
        // date.
        Menu().formInventory->Equip(item);
        Close();
    }
}

void PopupInforItem::OnClickUnEquipItem() {
    // This asks whether the tutorial is open at all, not whether it blocks the popup as the other
    // two buttons do. The false stands for taking off, where OnClickSellItem passes true.
    if (!Menu().formTutorialCards->isOpened) Menu().popupVerifyItem->Init(item, false);
}

void PopupInforItem::OnClickSellItem() {
    if (!IsBlockedByTutorial()) Menu().popupVerifyItem->Init(item, true);
}
