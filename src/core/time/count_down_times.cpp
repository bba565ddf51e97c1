/*
 * Passes calls on to a list of countdowns that the layout fills, by index or to all at once. `At`
 * checks the index and gives null outside the list, which the indexed methods test before they
 * act. A key has to be set before `Init`, which reads the save under it; a new length counts from
 * the next reset.
 */
#include "core/time/count_down_times.h"

#include "core/time/count_down.h"

REGISTER_COMPONENT(CountDownTimes);

void CountDownTimes::Bind(Binder& layout) {
    layout.Field("countDowns", countDowns);
}

void CountDownTimes::Init(bool runOffGame) {
    for (const auto& countDown : countDowns) countDown->Init(runOffGame);
}

void CountDownTimes::SetKeyName(int index, std::string_view key) {
    // Blanks around the key are cut, so a stray one in a caller's text does not lead to a
    // different save entry.
    if (CountDown* countDown = At(index)) countDown->keyName = Trim(key);
}

void CountDownTimes::SetInitTime(int index, float value) {
    if (CountDown* countDown = At(index)) countDown->initTime = value;
}

void CountDownTimes::ResetTime(int index) {
    if (CountDown* countDown = At(index)) countDown->ResetTime();
}

void CountDownTimes::ResetAllTime() {
    for (const auto& countDown : countDowns) countDown->ResetTime();
}

void CountDownTimes::RunAgain(int index, float value) {
    CountDown* countDown = At(index);
    if (!countDown) return;
    // The length must be set before the reset, which reads it. The others also go back to full
    // length, but keep their own `isRun`, so one that stands still stays so.
    countDown->initTime = value;
    countDown->isRun = true;
    ResetAllTime();
}

void CountDownTimes::SetDone(int index) {
    if (CountDown* countDown = At(index)) countDown->SetDone();
}

bool CountDownTimes::GetDoneWithIndex(int index) const {
    // Goes by the saved time and not by `isDone`, so it can answer before `Init` has run.
    return At(index) && At(index)->IsOver();
}

int CountDownTimes::GetCurrentTotalSeconds(int index) const {
    return At(index) ? ToInt(At(index)->countDownTime) : 0;
}

void CountDownTimes::TEST() {
    CountDown& first = *countDowns.at(0);
    first.isRun = !first.isRun;
    Log::Debug("DOI=================>{}", first.isRun);
}

void CountDownTimes::CountDowUpdate() {
    for (const auto& countDown : countDowns) countDown->Step();
}

CountDown* CountDownTimes::At(int index) const {
    return index >= 0 && index < std::ssize(countDowns) ? countDowns[index].Get() : nullptr;
}
