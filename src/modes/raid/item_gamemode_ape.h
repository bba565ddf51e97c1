#pragma once

#include "engine/scene/component.h"

enum class StatusMode;

/// The button of one of the raid's difficulties.
class ItemGamemodeApe : public Component {
public:
    void Show(StatusMode status, bool isSelected);

private:
    void Bind(Binder& layout) override;

    Ref<GameObject> objSelect, objLocked, objWinner;
};
