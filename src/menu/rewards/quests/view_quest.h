#pragma once

#include <string>

#include "data/rewards/quests.h"
#include "engine/base/signal.h"
#include "engine/scene/component.h"

class GiftCell;
class Image;
class Text;

/// A row of the quest screen: what to do, how far it has come, and a reward to claim once.
class ViewQuest : public Component {
public:
    /// Takes its row in the table.
    void Init(int index);
    bool IsCompleted() const { return Read().isCompleted; }
    void OnClickGet();

    Signal<> onClaimed;

protected:
    struct State {
        std::string text;
        int progress;
        int target;
        MissionReward reward;
        bool isCompleted;

        bool IsWaiting() const { return progress >= target && !isCompleted; }
    };

    virtual State Read() const = 0;
    virtual void SetCompleted() const = 0;

    int ID = 0;

private:
    void Bind(Binder& layout) override;
    void Refresh();

    Ref<GiftCell> gift;
    Ref<Text> txtMission;
    Ref<Text> txtProcess;
    Ref<Image> imgProcess;
    Ref<Image> btnGet;
    Ref<GameObject> imgMask;
    Ref<GameObject> imgDone;
    Ref<GameObject> objReady;
};

/// A daily quest.
class ViewMission : public ViewQuest {
    State Read() const override;
    void SetCompleted() const override;
};

class ViewArchievement : public ViewQuest {
    State Read() const override;
    void SetCompleted() const override;
};
