#pragma once

#include "core/form_base.h"

/// Says that the player is short of coins, souls or gems, and offers ways to earn them.
class PopupNoCoin : public FormBase {
private:
    void Bind(Binder& layout) override;

    void OnClickPlayMode();
    void OnClickSoulManager();
    void OnClickGoFree();
    void LeadTo(FormBase& screen);
};
