#pragma once

#include <functional>

#include "engine/base/color.h"
#include "engine/scene/component.h"

/// Blends the image of its object from one colour to another, on request:
/// `<image><TweenImageColor begin="clear" end="black" duration="0.3"/></image>`.
class TweenImageColor : public Component {
public:
    using OnFinish = std::function<void()>;

    /// Starts over, from `begin` or, backwards, from `end`. A run that is cut off never finishes.
    void Play(OnFinish onFinish = {}, bool forward = true);

    void Bind(Binder& layout) override;

    Color begin = Colors::kWhite;
    Color end = Colors::kBlack;
    float duration = 1;
    bool ignoreTimeScale = false;

private:
    Sequence ChangeColor(OnFinish onFinish, bool forward);

    SequenceHandle move;
};
