#pragma once

#include <string_view>

#include "core/form_base.h"
#include "engine/draw/art.h"

/// Explains how a kind of skill is used.
class PopupInforSkill : public FormBase {
public:
    void Init(std::string_view strInfor, Art icon);

private:
    void Bind(Binder& layout) override;

    Ref<Text> txtInfor;
    Ref<Image> imgSkill;
};
