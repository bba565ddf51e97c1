#pragma once

#include <string>
#include <vector>

#include "core/form_base.h"
#include "engine/scene/world.h"

class Backdrop;
class Figure;
class FormLeaderboardApe;
class ItemGamemodeApe;
class ItemGiftApePlanet;
class ItemTab;
class PopupRaidInfo;

/// The raid's menu screen: the week's titans, today's in person with its wounds and rewards, and
/// the fights left today. The free ones go first; each video fight is followed by a wait.
class FormApePlanet : public FormBase {
public:
    void Open() override;

private:
    void Bind(Binder& layout) override;
    void Update() override;

    void ShowWeek();
    void OnOpenBoss();
    void ShowDifficulty();
    void InitTypePlay();

    void OnClickSelect(int mode);
    void OnClickFreeJoin();
    void OnClickVideoJoin();
    void OnCallbackWatchAds();
    void ChooseHero();
    void OnClickShowDesBoss();
    void OnClickOpenLeaderboard();

    /// Where each day's titan lives.
    std::vector<std::string> arenas;
    Ref<Backdrop> objBg;
    std::vector<Ref<ItemTab>> itemTabs;
    Ref<Figure> figureBoss;
    Ref<Text> txtNameBoss, txtHpBoss;
    Ref<Image> imgFillHpBoss;
    std::vector<Ref<ItemGamemodeApe>> arrItemGameMode;
    std::vector<Ref<ItemGiftApePlanet>> arrItemGiftApe;

    Ref<GameObject> objFree, objVideoAndPay, objTimerVideo;
    Ref<Image> imgBtnFree, imgBtnVideo;
    Ref<Text> txtCountFree, txtCountVideo, txtTimeVideo;

    SceneRef<PopupRaidInfo> popupDes;
    SceneRef<FormLeaderboardApe> formLbApe;
};
