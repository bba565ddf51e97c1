#pragma once

#include <vector>

#include "data/enums.h"
#include "engine/scene/component.h"

/// The soul or coin that a beaten tower boss leaves: it hovers, then flies off the screen.
class ItemDrop : public Component {
public:
    void Init(bool isItem, SoulsID id);

private:
    void Bind(Binder& layout) override;
    void OnMove();

    /// One picture for each kind of soul.
    std::vector<Ref<GameObject>> lstSprs;
    Ref<GameObject> objCoin;
};
