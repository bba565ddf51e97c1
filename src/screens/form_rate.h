#pragma once

#include <vector>

#include "core/form_base.h"

/// Asks for one to five stars. Five lead to the store page; any answer ends the asking for good.
class FormRate : public FormBase {
public:
    /// After every fourth win, until the player has rated.
    static bool IsDue(int wins);

private:
    void Bind(Binder& layout) override;
    void CheckRate(int id);
    void OnClickRate();

    /// The lit pictures.
    std::vector<Ref<GameObject>> objStars;
    Ref<GameObject> objThankRate;
    int rate = 0;
};
