#pragma once

#include <string>

#include "core/form_base.h"

class Portrait;

/// Today's titan in a few words, and the raid's rules.
class PopupRaidInfo : public FormBase {
public:
    void Open() override;
    /// The name as the raid screen shows it.
    void SetNameBoss(const std::string& name);

private:
    void Bind(Binder& layout) override;

    Ref<Portrait> imgBoss;
    Ref<Text> txtNameBossInPopup, txtDesBoss;
};
