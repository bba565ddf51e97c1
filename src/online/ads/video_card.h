#pragma once

#include <vector>

#include "engine/scene/component.h"

class Image;
class Text;

/// A full-screen card with a fighting tip and a countdown. Closing it before the countdown ends
/// forfeits the reward. It counts steps, since it runs while the time scale is 0.
class VideoCard : public Component {
public:
    bool IsFinished() const { return stepsShown >= Length(); }
    bool WantsToClose() const { return closing; }

    /// Winds the countdown to its end.
    void Finish();
    void OnClickClose() { closing = true; }

private:
    void Bind(Binder& layout) override;
    void Awake() override;
    void Update() override;

    int Length() const { return seconds * Time::kStepsPerSecond; }
    void Refresh();

    int seconds = 5;
    int stepsShown = 0;
    bool closing = false;

    /// One of them is shown.
    std::vector<Ref<GameObject>> features;
    Ref<GameObject> objWaiting;
    Ref<GameObject> objEarned;
    Ref<Text> txtSeconds;
    Ref<Image> imgProgress;
};
