#pragma once

#include <string>

#include "engine/scene/component.h"

/// Sorts the screen's shape into a class. The scaling itself needs none: `Canvas` matches the
/// design's width on screens narrower than 16:9 and its height on wider ones.
class FixResolutionCanvas : public Component {
public:
    /// The one created last.
    static inline Ref<FixResolutionCanvas> current;

    void SetWindowAspectRatio();
    void Awake() override;

    /// Width over height, with two decimals.
    std::string screenRatio;
    /// 1 for 4:3, 2 for 3:2, 3 for 16:10, 4 for 16:9, 5 for 2:1, 9 for wider; else unchanged.
    int indexScreen = 0;
};
