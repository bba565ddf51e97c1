#pragma once

#include "core/singleton.h"
#include "engine/scene/world.h"

class FormApePlanet;
class FormBattlePass;
class FormDailyGift;
class FormFreeCoin;
class FormHero;
class FormInvitePvp;
class FormLeaderboard;
class FormLoading;
class FormLuckyWheel;
class FormMenu;
class FormPopupPlay;
class FormPvP;
class FormQuest;
class FormSelectHeroFirstGame;
class FormSelectHeroStory;
class FormSelectMap;
class FormSelectMode;
class FormSetting;
class FormShop;
class FormSoulManager;
class FormStory;
class FormTowerMode;
class FormTutorialUpgrade;
class FormTutorialVersus;
class FormUpdate;
class FormVS;
class FormVerus;
class FormWatchAds;
class Inventory;
class PopupBuyMoreKeys;
class PopupChangeInforUser;
class PopupDaillyChallenge;
class PopupGetCoin;
class PopupGetCoinPvp;
class PopupGiftEndRank;
class PopupGiftHero;
class PopupGiftSuperEdition;
class PopupInfoChest;
class PopupInforItem;
class PopupNoCoin;
class PopupOpenChest;
class PopupTitleNotify;
class PopupVerifyItem;
class TutorialUseCard;

/// The menu scene's manager, made anew at launch and after every fight. It starts the scene up and
/// is how one screen finds another: there is no screen stack.
class MenuManager : public Core::Singleton<MenuManager> {
public:
    /// Offers a newer version, once in a run of the game.
    void CheckUpdateVersion();

    // The main road.
    SceneRef<FormMenu> formMenu;
    SceneRef<FormSelectMode> formSelectMode;
    SceneRef<FormStory> formStory;
    SceneRef<FormPopupPlay> formPopupPlay;
    SceneRef<FormSelectHeroStory> formSelectHeroStory;
    SceneRef<FormVS> formVS;
    SceneRef<FormLoading> formLoading;

    // Heroes and cards.
    SceneRef<FormHero> formHero;
    SceneRef<FormTutorialUpgrade> formTutorialUpgrade;
    SceneRef<FormSelectHeroFirstGame> formSelectHeroFirst;
    SceneRef<Inventory> formInventory;
    SceneRef<TutorialUseCard> formTutorialCards;
    SceneRef<PopupInforItem> popupInfoCard;
    SceneRef<PopupVerifyItem> popupVerifyItem;

    // Rewards.
    SceneRef<FormShop> formShop;
    SceneRef<PopupOpenChest> formOpenChest;
    SceneRef<PopupInfoChest> popupInfoChest;
    SceneRef<PopupBuyMoreKeys> popupMoreKeys;
    SceneRef<FormSoulManager> formSoulManager;
    SceneRef<FormQuest> formQuest;
    SceneRef<FormDailyGift> formDailyGift;
    SceneRef<FormBattlePass> formBattlePass;
    SceneRef<FormLuckyWheel> formLuckyWheel;
    SceneRef<FormFreeCoin> formFreeCoin;
    SceneRef<FormWatchAds> formWatchAds;
    SceneRef<PopupGiftHero> formGiftHero;
    SceneRef<PopupGiftSuperEdition> popupGiftSuperEdition;

    // The other modes.
    SceneRef<FormVerus> formVerus;
    SceneRef<FormSelectMap> formSelectMap;
    SceneRef<FormTutorialVersus> formTutorialVersus;
    SceneRef<FormTowerMode> formTowerMode;
    SceneRef<FormApePlanet> formApePlanet;
    SceneRef<PopupDaillyChallenge> popupDaillyChallenge;
    SceneRef<FormPvP> formPvp;
    SceneRef<FormInvitePvp> formInvitePvp;
    SceneRef<FormLeaderboard> formLeaderboard;
    SceneRef<PopupGetCoinPvp> popupGetCoinPvp;

    // The player and the program.
    SceneRef<PopupChangeInforUser> formPopupChangeInforUser;
    SceneRef<FormSetting> formSetting;
    SceneRef<FormUpdate> formUpdate;
    SceneRef<PopupTitleNotify> popupTitleNotify;

    // Pop-ups that the scene holds several of.
    Ref<PopupNoCoin> formPopupNoCoin, popupNotEnoughSoul, popupNotEnoughGems;
    Ref<PopupGetCoin> formPopupGetCoin, formPopupGetSoul, popupGetKeys;
    Ref<PopupGiftEndRank> popupGiftCampain, popupGiftEndRank;
    /// The notice of too few gems that the soul shop and the league's hero shop show.
    Ref<GameObject> objPopupNoCoinPvp;

    /// For developers: `isTurnOffTutorial="true"` in the scene skips the tutorials.
    bool isTurnOffTutorial = false;

private:
    void Bind(Binder& layout) override;
    void Awake() override;
    void Start() override;

    void OnConfigApplied();

    // What follows once the hub has been seen for a moment.
    void CheckOpenNext();
    void StartFirstFight() const;
    void ReopenRequestedScreens() const;
    void CheckCardTutorial() const;
    void CheckDailyChallenge() const;
    void CheckDailyGift();
    void OnCheckGiftSuperEdition() const;
    void OnHandlerDeeplink() const;
    void CheckShowInvitePvp();

    Ref<GameObject> objLoadingStartGame;
};

/// The manager of the running menu scene. It throws in any other scene.
inline MenuManager& Menu() {
    return *MenuManager::Instance();
}
