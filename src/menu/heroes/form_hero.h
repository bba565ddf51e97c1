#pragma once

#include <vector>

#include "core/form_base.h"
#include "data/heroes/character_data.h"
#include "engine/scene/world.h"

class AudioSource;
class EquipSlot;
class HeroList;
class HeroOffer;
class HeroSkillPanel;
class HeroStage;
class HeroStatsPanel;
class Inventory;
class PopupEffectStar;
class PopupSkillUpgrade;

/// The hero screen: the list on the left, the chosen hero alive in the middle, and its stats,
/// skills and cards on the right. Here heroes are unlocked, levelled and broken through.
class FormHero : public FormBase {
public:
    static constexpr int kTabSkills = 0;
    static constexpr int kTabInfo = 1;
    static constexpr int kTabCards = 2;

    /// Always opens on the first hero's info page.
    void Open() override;
    void Close() override;
    void OnShowTab(int idTab);

    /// Refreshes the list, after a hero was given elsewhere.
    void Init();
    /// Shows the hero of that row of the hero table.
    void SetInfor(int id);
    /// Shows the same hero again, after something about it changed.
    void SetInforItemHero() { SetInfor(idHero); }
    /// Refreshes the card slots and the stats.
    void OnCheckEquipped();
    /// Starts the upgrade tutorial, once in the player's life.
    void CheckTutorial();

    /// The hero shown. Every save replaces the records, so do not keep it.
    HeroPtr dataCharCurrent() const;

private:
    void Bind(Binder& layout) override;
    void Update() override;
    void OnSelectHero(int id);
    void OnSetStatsHeroes();

    // In form_hero_purchases.cpp.
    void OnClickUnlock();
    void Unlock();
    void OnClickUpgrade();
    void OnClickBreakThrough();

    int idHero = 0;
    int soulsShown = 0;
    Ref<HeroList> list;
    Ref<HeroStage> stage;
    Ref<HeroStatsPanel> objFrameInforHero;
    Ref<HeroSkillPanel> objFrameSkill;
    Ref<Inventory> formInventory;
    Ref<HeroOffer> offer;
    Ref<Text> txtCountHeroes;
    std::vector<Ref<Image>> pageTabs;
    std::vector<Ref<EquipSlot>> lstEquipSlots;
    /// Lies over the screen while a new hero is shown off.
    Ref<GameObject> objCover;
    Ref<AudioSource> audio;
    SceneRef<PopupSkillUpgrade> popupSkillUpgrade;
    SceneRef<PopupEffectStar> popupEffStar;
};
