#pragma once

#include <span>
#include <vector>

#include "core/form_base.h"

/// The controls guide: every button with the hero's own icon, what it does and its key.
class FormControl : public FormBase {
public:
    void Open() override;
    void Close() override;
    /// Takes the pictures of the melee, quick shot, power 1, power 2, teleport, block and charge
    /// buttons, in that order.
    void SetImgSkill(std::span<const Image* const> faces);

private:
    void Bind(Binder& layout) override;

    /// In the order of `BattleButton`.
    std::vector<Ref<Image>> arrImgSkill;
};
