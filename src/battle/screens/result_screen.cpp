/*
 * Fills the parts that a win and a loss have in common and holds the ways out of them. A derived
 * screen binds its own controls on top of these, sets its texts and then calls `Present`, which
 * opens the form last. The check for the promoted game is separate, and the derived screen calls
 * it when its own pop-ups have been dealt with.
 */
#include "battle/screens/result_screen.h"

#include "battle/fighter/fight.h"
#include "core/text/tr.h"
#include "data/data_cache.h"
#include "data/variable_system.h"
#include "engine/anim/figure.h"
#include "engine/ui/text.h"
#include "online/qx_push_more_games.h"
#include "screens/form_loading.h"
#include "screens/form_push.h"
#include "screens/form_rate.h"
#include "screens/star_mission_list.h"

namespace {

constexpr int kResultsBeforePush = 3;
constexpr int kLaunchesBeforePush = 2;

}  // namespace

void ResultScreen::Bind(Binder& layout) {
    FormBase::Bind(layout);
    layout.Field("figure", figure);
    layout.Field("txtCoin", txtCoin);
    layout.Field("txtScore", txtScore);
    layout.Field("objTxtLevel", objTxtLevel);
    layout.Field("objTxtVersus", objTxtVersus);
    layout.Field("txtLevel", txtLevel);
    layout.Field("objGridStarTop", objGridStarTop);
    layout.Field("arrStarOnTop", arrStarOnTop);
    layout.Field("objMissionStory", objMissionStory);
    layout.Handler("OnClickHome", [] { Leave("Menu"); });
}

// Reads `levelCurrent` for the label, the stars and the log, so the caller must not move it on
// before this returns. Any mode other than the story gets the versus title.
void ResultScreen::Present(PassLevelStatus status) {
    const bool isStory = IsMode(GameMode::Story);
    figure->SetLook(ToIndex(DataCache::charHeroSelected->charId));
    objTxtLevel->SetActive(isStory);
    objTxtVersus->SetActive(!isStory);
    objGridStarTop->SetActive(isStory);
    objMissionStory->SetActive(isStory);
    if (isStory) {
        txtLevel->SetText(std::to_string(VariableSystem::levelCurrent));
        ShowStars(status != PassLevelStatus::Fail);
        // The clock stops before its time is logged, so the logged duration is the final one.
        Fight().isRunningTime = false;
        LogManager::LogLevel(VariableSystem::levelCurrent, LevelDifficulty::Normal,
                             ToInt(Fight().timeDuration), status, "storymode");
    }
    FormBase::Open();
}

void ResultScreen::ShowStars(bool isWon) {
    const int earned = objMissionStory->Show(VariableSystem::levelCurrent, isWon);
    // The stars fill from the first: with 2 earned out of 3, the first two show and the last is
    // hidden.
    for (int i = 0; i < std::ssize(arrStarOnTop); ++i) arrStarOnTop[i]->SetActive(i < earned);
}

std::string ResultScreen::WithPercent(std::string_view text, std::string_view placeholder,
                                      float percent, std::string_view unit) {
    // Replaces each occurrence of the placeholder, so a translation has to contain it exactly as
    // passed in, or no number appears.
    return ReplaceAll(
        text, placeholder,
        fmt::format("<i><size=30><color='red'>{}{}</color></size></i>", FloatText(percent), unit));
}

// Static, so that button handlers can use it without holding on to the screen.
void ResultScreen::Leave(std::string_view scene, float delay) {
    Fight().formLoading->Init(scene, delay);
}

void ResultScreen::OnCheckPush() {
    using namespace VariableSystem;
    // The counter comes first in the condition, so every result is counted, even when a later test
    // fails.
    const bool isDue = ++CountMatchShowPush >= kResultsBeforePush &&
                       CountOpenGame >= kLaunchesBeforePush && !isShowPush;
    // Leaving here keeps the counter. If the third result is blocked by the rating form or by a
    // lack of offers, the fourth tries again.
    if (!isDue || Fight().formRate->isOpened || !QX_PushMoreGames::current->HasOffer()) return;
    Fight().formPush->Offer(Fight().popupGetGift);
    isShowPush = true;
    CountMatchShowPush = 0;
}
