#pragma once

#include <vector>

#include "engine/base/ref.h"
#include "engine/base/signal.h"
#include "engine/scene/component.h"

class Figure;
class Image;
class Text;
struct League;
struct LeagueData;

/// One league's card. While it is locked a cover takes every touch, which is all that keeps the
/// player out; touching the cover shows what the league asks for.
class ItemLeaguePvp : public Component {
public:
    void Show(const League& league, const LeagueData& record);
    void Unlocked();
    void Locked();
    bool IsLocked() const;

    Signal<> onPlay;

private:
    void Bind(Binder& layout) override;
    void ShowConditions(const League& league);
    void ShowInforLock(bool shown);

    std::vector<Ref<Image>> imgColored;
    Ref<Image> imgEmblem, imgWins;
    Ref<Figure> figure;
    Ref<Text> txtName, txtRanks, txtCoins, txtGems, txtPoints, txtWinRate, txdtPlayerOnline;
    Ref<GameObject> objLock, objInforLock, imgLock, imgInfor;
    std::vector<Ref<GameObject>> objCondition;
    std::vector<Ref<Image>> imgCondition;
    std::vector<Ref<Text>> txtCondition;
};
