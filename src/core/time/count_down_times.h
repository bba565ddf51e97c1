#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/component.h"

class CountDown;

/// Runs the countdowns below it that have the id `countDowns`, and addresses them by their order.
/// An index outside the list does nothing, or gives 0 or false.
class CountDownTimes : public Component {
public:
    /// Loads them all. With `runOffGame` they follow the calendar clock, else only the time played.
    void Init(bool runOffGame);
    void SetKeyName(int index, std::string_view key);
    void SetInitTime(int index, float value);
    void ResetTime(int index);
    void ResetAllTime();
    /// Gives one a new length and sets it going, and restarts all of them.
    void RunAgain(int index, float value);
    void SetDone(int index);
    bool GetDoneWithIndex(int index) const;
    int GetCurrentTotalSeconds(int index) const;
    /// Steps every running countdown by the frame's time; the component does it every frame.
    void CountDowUpdate();
    /// For developers: holds or releases the first one.
    void TEST();

    void Bind(Binder& layout) override;

    std::vector<Ref<CountDown>> countDowns;

private:
    void Update() override { CountDowUpdate(); }
    CountDown* At(int index) const;
};
