#pragma once

#include "engine/scene/component.h"

class Text;

/// The 3-2-1 that starts a tower fight after the run's shop. Showing it starts it.
class Countdown : public Component {
public:
    void OnCountDown();

private:
    void Bind(Binder& layout) override;
    void OnEnable() override { OnCountDown(); }
    Sequence IECountDown();

    Ref<Text> txtCountDown;
};
