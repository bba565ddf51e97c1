#pragma once

#include <vector>

#include "core/form_base.h"
#include "online/log_manager.h"

class Figure;
class StarMissionList;

/// What the win and the loss screen of story and versus fights share: the hero, the level, its
/// stars and missions, the score, and the ways on.
class ResultScreen : public FormBase {
protected:
    void Bind(Binder& layout) override;

    /// Fills and opens the screen and, in the story, stops and logs the level's clock.
    void Present(PassLevelStatus status);
    /// The text with `placeholder` replaced by a percentage that stands out.
    static std::string WithPercent(std::string_view text, std::string_view placeholder,
                                   float percent, std::string_view unit);
    static void Leave(std::string_view scene, float delay = 1);
    /// Every third result from the second launch on may show the promoted game, once.
    static void OnCheckPush();

    Ref<Text> txtCoin, txtScore;

private:
    void ShowStars(bool isWon);

    Ref<Figure> figure;
    Ref<GameObject> objTxtLevel, objTxtVersus, objGridStarTop;
    Ref<Text> txtLevel;
    Ref<StarMissionList> objMissionStory;
    std::vector<Ref<GameObject>> arrStarOnTop;
};
