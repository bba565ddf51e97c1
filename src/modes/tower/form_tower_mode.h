#pragma once

#include "core/form_base.h"
#include "engine/scene/world.h"

class Button;
class Figure;
class FormLeaderboardPowerMode;
class PopupCreateName;
class PopupReadyFightPCMode;
struct TowerLeader;

/// The tower's menu screen: the record, the guardian of the starting floor, the best climber, and
/// the button that starts one of the day's runs.
class FormTowerMode : public FormBase {
public:
    void Open() override;

private:
    void Bind(Binder& layout) override;
    void Awake() override;
    void Init();
    /// The best climber's name, floor and strongest hero.
    void ShowLeader(const TowerLeader& leader);
    void OnClickJoinNow();
    void OnJoinPlay();
    void OnClickOpenLeaderboard();

    Ref<Text> txtStageSaved;
    Ref<Text> txtNameBestPlayer, txtHighestStageBest;
    Ref<Button> imgBtn;
    Ref<Figure> figureBest;
    SceneRef<PopupReadyFightPCMode> popupReady;
    SceneRef<PopupCreateName> popupCreateName;
    SceneRef<FormLeaderboardPowerMode> formLdPowerMode;
};
