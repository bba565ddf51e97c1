#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"

class Text;
struct MisionData;

/// A story level's three missions in words, each beside a star that is lit if it was met.
class StarMissionList : public Component {
public:
    /// Gives the number of lit stars. After a loss the first star, the win's own, stays dark.
    int Show(int level, bool isWon = true);
    /// The save knows only how many were met, so the stars are lit once all three have been.
    void ShowBefore(int level);

    static std::string GetTextMission(const MisionData& mission);

private:
    void Bind(Binder& layout) override;

    std::vector<Ref<GameObject>> arrStarsOn;
    std::vector<Ref<Text>> arrTxtMission;
};
