#pragma once

#include "core/form_base.h"

class Figure;
class StarMissionList;

/// Presents the story level that was picked on the map: its opponent and its three missions.
class FormPopupPlay : public FormBase {
public:
    void Open() override;

private:
    void Bind(Binder& layout) override;
    void OnClickNext();

    Ref<Figure> figure;
    Ref<StarMissionList> missions;
    Ref<Text> txtLevel;
    Ref<Text> txtNameEnemy;
    Ref<Text> txtDesEnemy;
};
