// From the fighters' entrance to the first step of the match.
#include "battle/camera_controller.h"
#include "battle/controls/button_skill_canvas.h"
#include "battle/enemy/enemy_controller.h"
#include "battle/fight_hud.h"
#include "battle/fighter/fight.h"
#include "battle/hero/char_controller.h"
#include "battle/screens/countdown.h"
#include "battle/screens/form_text_notify.h"
#include "battle/screens/form_tutorial_in_game.h"
#include "core/util/objects.h"
#include "data/modes/story.h"
#include "data/variable_system.h"
#include "engine/anim/skeleton.h"
#include "engine/audio/audio_source.h"
#include "engine/ui/button.h"
#include "modes/story/form_talk.h"
#include "modes/tower/popup_select_item.h"

namespace {
// Used as the music volume once the entrance begins, not at scene start.
constexpr float kFightMusic = 0.7f;
// Stands in for the level's own hpMax until OnStartEndTutorial puts that back.
constexpr float kTutorialEnemyHealth = 1000;
}  // namespace

// Takes 2.5 seconds in all (0.3 + 1.7 + 0.5) before it picks one of three ways on. That choice
// also decides who gives touch input back: StartTutorial does it at once, the banner sequence does
// it when the banner has closed, and after a talk has opened nothing more happens here.
Sequence GameManager::IEStartShow() {
    co_await Seconds{0.3f};
    canvasGroup->touchable = false;
    ShowEntrance(true);
    audioMusic->SetVolume(kFightMusic);

    co_await Seconds{1.7f};
    ShowEntrance(false);
    cameraController->isShowTarget1 = cameraController->isShowTarget2 = false;
    Utils::DoFadeCanvasGroup(*canvasGroup, 1);
    hud->RevealBars();
    // The exchange reads the flag and sets it in one go, so the run's items are applied at the
    // first entrance only; a second pass would raise the hero's values again. In other modes the
    // left side fails first and the flag stays untouched.
    if (IsMode(GameMode::PowerChallenge) && !std::exchange(isAddItemFirst, true)) BeginTowerRun();

    co_await Seconds{0.5f};
    // Reading the request also clears it, so the next entrance goes on to the talk or the banner.
    if (std::exchange(VariableSystem::IsTutorialIngame, false)) {
        StartTutorial();
    } else if (!OnCheckShowTalking(true)) {
        ShowTextAndStartGame();
    }
}

// Returns true when a talk was opened, and then the caller must not start the match itself. The
// result is false outside story mode, for a level with no talk, and for a talk already heard.
bool GameManager::OnCheckShowTalking(bool isFirstGame) {
    const int level = VariableSystem::levelCurrent;
    if (!IsMode(GameMode::Story) || !FormTalk::HasTalk(level)) return false;
    // Two prefixes keep a level's opening talk apart from its closing one, so hearing the first
    // does not use up the second.
    const std::string heard =
        (isFirstGame ? KeyData::keyShowTalkAtLevel : KeyData::keyShowTalkAfterLevel) + level;
    if (ObscuredPrefs::GetInt(heard) != 0) return false;
    // Marked before the talk opens, so one that is broken off still counts as heard.
    ObscuredPrefs::Set(heard, 1);
    formTalk->Init(isFirstGame);
    return true;
}

// Called in pairs: true sets the charge pose and the zoom and lifts the camera limit, false undoes
// all three. The marker works the other way round, and the skeletons are made visible by both
// calls.
void GameManager::ShowEntrance(bool shown) {
    for (FighterBase* fighter :
         std::array<FighterBase*, 2>{charController.Get(), enemyController.Get()}) {
        fighter->skeletonRig->visible = true;
        fighter->ShowKiCharge(shown);
    }
    charController->marker->SetActive(!shown);
    cameraController->isZoomIn = shown;
    cameraController->isCheckLimit = !shown;
}

// The caller waits for both times together: 1.5 and 0.5 hold it for two seconds, the last half
// second with the banner already told to close.
Sequence GameManager::ShowBanner(Banner id, float shown, float pause) {
    formTextNotify->Init(id);
    co_await Seconds{shown};
    formTextNotify->OnClose();
    co_await Seconds{pause};
}

void GameManager::ShowTextAndStartGame() {
    StartSequence(IEShowTextAndStartGame());
}

Sequence GameManager::IEShowTextAndStartGame() {
    const bool isTower = IsMode(GameMode::PowerChallenge);
    co_await ShowBanner(isTower ? Banner::Floor : Banner::Fight, 1.5f, 0.5f);
    btnSkillCanvas->Init();
    canvasGroup->touchable = true;
    // On a tower floor the item popup comes first, so the match flags are not set on this path.
    if (isTower) {
        popupSelectItem->Init();
    } else {
        StartGame();
    }
}

// Sets the two flags that IsMatchRunning reads. isEndMatch has to be cleared as well, or a match
// following a decided one would not count as running.
void GameManager::StartGame() {
    isStartMatch = true;
    isEndMatch = false;
    isRunningTime = true;
}

void GameManager::OnShowCountdown() {
    imgCountdown->SetActive(true);
}

void GameManager::StartTutorial() {
    btnSkillCanvas->Init();
    formTutorial->Open();
    // Lets the fighters act during the lessons, but unlike StartGame it leaves isRunningTime
    // alone.
    isStartMatch = true;
    isTesting = true;
    canvasGroup->touchable = true;
    hud->imgPause->touchable = false;
    enemyController->Hp = enemyController->MaxHp = kTutorialEnemyHealth;
}

void GameManager::OnStartEndTutorial() {
    hud->imgPause->touchable = true;
    // Must come before the loop, which fills Hp from MaxHp; otherwise the foe would enter the real
    // fight with the lessons' 1000.
    enemyController->MaxHp = VariableSystem::levelStoryCurrent->hpMax;
    for (FighterBase* fighter :
         std::array<FighterBase*, 2>{charController.Get(), enemyController.Get()}) {
        fighter->Hp = fighter->MaxHp;
        // Half the ki in whole points: a maximum of 125 gives 62.
        fighter->Ki = std::trunc(fighter->MaxKi / 2);
        fighter->SetPosition(kStartPoint[fighter->side]);
    }
    formTutorial->isTutorial = false;
    // The real fight starts with its own clock and no combo: the lessons' time and hits are not
    // its.
    timePlaying = timeDuration = 0;
    hitComboHightest = 0;
    HideTxtHitDame(true);
    HideTxtHitDame(false);
    ObscuredPrefs::Set(KeyData::keyTutorialInGame, 1);
    // isStartMatch still stands from StartTutorial, so the match can count as running while this
    // banner shows.
    StartSequence(IEStartShowText());
}

Sequence GameManager::IEStartShowText() {
    co_await ShowBanner(Banner::Fight, 1, 0.5f);
    btnSkillCanvas->Init();
    canvasGroup->touchable = true;
    isTesting = false;
    // The hero may strike during the banner, and a match that is already decided stays so.
    if (!isEndMatch) StartGame();
}
