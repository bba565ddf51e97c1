/*
 * Keeps the hero screen in step with one number, idHero, the row of the hero shown. A tap in the
 * list goes through OnSelectHero to SetInfor, which redraws the stage, skills, offer, card slots
 * and stats from that row. The record is fetched anew through dataCharCurrent, because a save
 * replaces it. Pages are switched by OnShowTab, and Update watches the soul count, which changes
 * without notice.
 */
#include "menu/heroes/form_hero.h"

#include <algorithm>
#include <array>
#include <utility>

#include "data/cards/cards.h"
#include "data/data_cache.h"
#include "data/variable_system.h"
#include "engine/audio/audio_source.h"
#include "engine/ui/text.h"
#include "menu/cards/equip_slot.h"
#include "menu/cards/inventory.h"
#include "menu/heroes/form_tutorial_upgrade.h"
#include "menu/heroes/hero_list.h"
#include "menu/heroes/hero_offer.h"
#include "menu/heroes/hero_skill_panel.h"
#include "menu/heroes/hero_stage.h"
#include "menu/heroes/hero_stats.h"
#include "menu/heroes/hero_stats_panel.h"
#include "menu/heroes/page_tab.h"
#include "menu/menu_manager.h"

REGISTER_COMPONENT(FormHero);

namespace {
/// Where each page's tab stands in the row: the info page comes first.
constexpr std::array kTabPlaces{1, 0, 2};
}  // namespace

void FormHero::Bind(Binder& layout) {
    FormBase::Bind(layout);
    layout.Field("list", list);
    layout.Field("stage", stage);
    layout.Field("objFrameInforHero", objFrameInforHero);
    layout.Field("objFrameSkill", objFrameSkill);
    layout.Field("formInventory", formInventory);
    layout.Field("offer", offer);
    layout.Field("txtCountHeroes", txtCountHeroes);
    layout.Field("pageTabs", pageTabs);
    layout.Field("lstEquipSlots", lstEquipSlots);
    layout.Field("objCover", objCover);
    layout.Field("audio", audio);
    layout.Handler("OnShowTab", &FormHero::OnShowTab);
    layout.Handler("OnSelectHero", &FormHero::OnSelectHero);
    layout.Handler("OnClickUnlock", &FormHero::OnClickUnlock);
    layout.Handler("OnClickUpgrade", &FormHero::OnClickUpgrade);
    layout.Handler("OnClickBreakThrough", &FormHero::OnClickBreakThrough);
}

HeroPtr FormHero::dataCharCurrent() const {
    return DataCache::arrCharData.at(idHero);
}

void FormHero::Open() {
    VariableSystem::IdHeroSelectFirstGame = 0;
    objFrameSkill->ChooseFirstSkill();
    objCover->SetActive(false);
    // Going back to all heroes clicks as a tap on that tab does.
    if (list->IsFiltered()) PlaySoundClick();
    // Brings the list back to the first hero, so idHero is settled before the info page is shown
    // below.
    list->Reset();
    Init();
    FormBase::Open();
    OnShowTab(kTabInfo);
    // The first hero was selected while the screen was still hidden, and is heard now.
    audio->Play();
}

void FormHero::Close() {
    // Without this check, closing a screen that is not open would still play the click.
    if (!isOpened) return;
    PlaySoundClick();
    stage->ResetEff();
    formInventory->Close();
    FormBase::Close();
}

// Souls change on screens that open over this one, and tell nobody.
void FormHero::Update() {
    const HeroPtr hero = dataCharCurrent();
    const int souls =
        VariableSystem::GetCountSouls(hero->isUnlock ? hero->idSoulBreak : hero->idSoulUnlock);
    // The exchange stores the new count and returns the old one: going from 30 to 45 redraws the
    // offer once, and in the next frame 45 equals 45. A hero still locked is watched by its
    // unlocking souls, an owned one by its breakthrough souls.
    if (std::exchange(soulsShown, souls) != souls) offer->Show(*hero);
}

void FormHero::Init() {
    list->Refresh();
    const auto& heroes = DataCache::arrCharData;
    txtCountHeroes->SetText(fmt::format(
        "{}/{}", std::ranges::count_if(heroes, &CharacterData::isUnlock), heroes.size()));
}

void FormHero::OnShowTab(int idTab) {
    objFrameInforHero->SetActive(idTab == kTabInfo);
    objFrameSkill->SetActive(idTab == kTabSkills);
    // The offer gives way on the cards page, where the inventory is opened as a form of its own.
    offer->SetActive(idTab != kTabCards);
    ChooseTab(pageTabs, kTabPlaces.at(idTab));
    if (idTab == kTabCards) {
        formInventory->Open();
    } else {
        formInventory->Close();
    }
}

// Handles a choice made in the list. Refreshes call SetInfor directly and so bring neither the
// sound nor the reset of the stage's effects.
void FormHero::OnSelectHero(int id) {
    audio->Play();
    stage->ResetEff();
    SetInfor(id);
}

void FormHero::SetInfor(int id) {
    // Must come first, as dataCharCurrent and the methods called below read idHero.
    idHero = id;
    const HeroPtr hero = dataCharCurrent();
    stage->Show(*hero);
    objFrameSkill->Show(hero);
    offer->Show(*hero);
    OnCheckEquipped();
    // Only the Available selection is redrawn for the new hero, and only while the inventory is
    // open.
    if (formInventory->isOpened &&
        formInventory->GetSelectionCurrent() == Inventory::Selection::Available) {
        formInventory->UpdateUI();
    }
}

void FormHero::OnCheckEquipped() {
    const HeroPtr hero = dataCharCurrent();
    const std::vector<CardPtr> worn = Cards::WornBy(*hero);
    for (int i = 0; i < std::ssize(lstEquipSlots); ++i) {
        EquipSlot& slot = *lstEquipSlots[i];
        // With slotEquip 3 and two cards worn, slots 0 and 1 hold the cards, slot 2 shows empty
        // and later ones are hidden. Hidden slots are emptied too, so that no card of the previous
        // hero stays in them.
        slot.SetActive(i < hero->slotEquip);
        if (i < std::ssize(worn)) {
            slot.Equip(worn[i]);
        } else {
            slot.UnEquip();
        }
    }
    // Worn cards may have changed, so the stats follow each refresh of the slots.
    OnSetStatsHeroes();
}

void FormHero::OnSetStatsHeroes() {
    const HeroPtr hero = dataCharCurrent();
    const HeroStats stats = HeroStats::Of(*hero);
    objFrameInforHero->Show(*hero);
    stage->SetBattlePower(stats.battlePower);
    // The leagues unlock by this record, so looking at a hero for sale must not raise it.
    if (hero->isUnlock && stats.basePower > VariableSystem::StrongestHeroBP) {
        VariableSystem::StrongestHeroBP = ToInt(stats.basePower);
    }
}

void FormHero::CheckTutorial() {
    if (!isOpened || Menu().isTurnOffTutorial) return;
    if (ObscuredPrefs::GetInt(KeyData::keyTutorialUpgrade) != 0) return;
    // Set before the level test, so a player whose hero is already above level 0 uses up the one
    // chance and is not asked again.
    ObscuredPrefs::SetInt(KeyData::keyTutorialUpgrade, 1);
    if (DataCache::arrCharData.at(VariableSystem::IdHeroSelectFirstGame)->level > 0) return;

    // The player has had a moment to wander off to a hero or a page without the upgrade button.
    list->Reset();
    OnShowTab(kTabInfo);
    Menu().formTutorialUpgrade->Open();
}
