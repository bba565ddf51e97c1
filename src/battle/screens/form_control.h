#pragma once

#include <vector>

#include "core/form_base.h"

/// The controls guide: every button with the hero's own icon, what it does and its key.
class FormControl : public FormBase {
public:
    void Open() override;
    void Close() override;

private:
    void Bind(Binder& layout) override;
    void SetImgSkill();

    /// In the order of `BattleButton`.
    std::vector<Ref<Image>> arrImgSkill;
};
