/*
 * Answers the fighters' recurring questions about the match, the mode and the tutorial. The Lesson
 * functions build on each other: IsAt needs IsRunning, and Pass and CountStrike act only when IsAt
 * agrees.
 */
#include "battle/fighter/fight.h"

#include "battle/screens/form_tutorial_in_game.h"
#include "battle/sound_control_in_game.h"
#include "data/variable_system.h"

GameManager& Fight() {
    // Every step asks for it many times over, so it is read without the accessor's lock.
    GameManager* fight = GameManager::Current();
    if (!fight) ThrowEmptyRef(typeid(GameManager*));
    return *fight;
}

SoundControlInGame& FightSound() {
    return *SoundControlInGame::Instance();
}

bool IsMatchRunning() {
    const GameManager& fight = Fight();
    return fight.isStartMatch && !fight.isEndMatch;
}

bool IsMode(GameMode mode) {
    return VariableSystem::gameMode == mode;
}

bool IsRankedFight() {
    return IsMode(GameMode::Pvp) || IsMode(GameMode::Challenge);
}

// Landing exactly on the limit does not count yet. Any overshoot is dropped: with a limit of 1, a
// timer at 1.03 restarts from 0, not from 0.03.
bool RunsOut(float& timer, float seconds) {
    timer += Time::Delta();
    if (timer <= seconds) return false;
    timer = 0;
    return true;
}

bool Lesson::IsRunning() {
    return Fight().formTutorial && Fight().formTutorial->isTutorial;
}

bool Lesson::IsAt(Step step) {
    return IsRunning() && Fight().formTutorial->indexTut == step;
}

bool Lesson::Pass(Step step) {
    if (!IsAt(step)) return false;
    Fight().formTutorial->OnNextGuide();
    return true;
}

void Lesson::CountStrike() {
    if (!IsAt(kStrike) && !IsAt(kCombo)) return;
    FormTutorialInGame& tutorial = *Fight().formTutorial;
    // The press is counted before the comparison: a count of 2 ends kStrike, a count of 4 ends
    // kCombo.
    if (++tutorial.countMeleeAtk >= (IsAt(kStrike) ? 2 : 4)) tutorial.OnNextGuide();
}
