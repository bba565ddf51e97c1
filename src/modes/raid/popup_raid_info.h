#pragma once

#include "core/form_base.h"

class Portrait;

/// Today's titan in a few words, and the raid's rules.
class PopupRaidInfo : public FormBase {
public:
    void Open() override;

private:
    void Bind(Binder& layout) override;

    Ref<Portrait> imgBoss;
    Ref<Text> txtNameBossInPopup, txtDesBoss;
};
