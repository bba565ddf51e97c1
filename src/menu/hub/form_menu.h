#pragma once

#include "core/form_base.h"

class Figure;
class Portrait;

/// The hub, which lies under every other menu screen: who the player is, and the buttons that lead
/// everywhere else.
class FormMenu : public FormBase {
public:
    /// Opens it, or brings it up to date if it is open.
    void Init();
    void Open() override;

    /// Shows the saved name, avatar and flag.
    void GetInforUser();

    /// For developers: throws every owned card away.
    static void ResetItem();

    void OnCheckShowNotifyQuest();
    void OnStatusNotifyQuest(bool isShow) { objNotifyQuest->SetActive(isShow); }
    /// The daily challenge has a button while it is taken up and not yet won.
    void OnCheckShowDailyChangllenge();

    /// Opens the shop on the tab that the button carries.
    void OnClickOpenShopOnTab(int id);
    /// The second challenge button's, which stays hidden.
    void OnClickRaiboss2();
    /// The cross-promotion button's: opens the page of the game shown, without the click.
    void OnClickMoregames();
    void OnClickMoreGames() { PlaySoundClick(); }
    /// Shows a promoted game's icon on the cross-promotion button.
    void RandomMoregames();

private:
    void Bind(Binder& layout) override;
    void Start() override;

    /// In form_menu_buttons.cpp.
    void BindButtons(Binder& layout);

    void Refresh();
    void OnCheckChangeAvtSuper();
    void OnRandomHero();

    Ref<Text> txtName;
    Ref<Portrait> imgAvt;
    Ref<Image> imgFrameAvt;
    Ref<Image> imgNational;
    Ref<GameObject> objSuperInLogo;
    Ref<GameObject> objTitleSuper;
    Ref<Figure> skeletonAnim;
    Ref<GameObject> objNotifyQuest;
    Ref<GameObject> objBtnDailyChallenge;
    Ref<GameObject> objBtnDailyChallenge2;
    Ref<GameObject> objMoregames;
    Ref<Image> imgIconMoregames;
};
