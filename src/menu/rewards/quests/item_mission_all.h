#pragma once

#include <vector>

#include "data/rewards/quests.h"
#include "engine/scene/component.h"

class Image;

/// A chest on the daily quests' track: closed, ready to be taken, or taken.
class ItemMissionAll : public Component {
public:
    /// Puts it at that share of the track's length.
    void Init(const MissionAllData& step, float along);
    void OnLock() { Show(false, false); }
    void OnOpen() { Show(true, false); }
    void OnGifted() { Show(false, true); }

private:
    void Bind(Binder& layout) override;
    void Show(bool isReady, bool isTaken);

    /// The closed picture, then the one that asks to be taken.
    std::vector<Ref<Image>> arrSttBox;
    Ref<GameObject> objBtnClick;
    Ref<GameObject> objGifted;
};
