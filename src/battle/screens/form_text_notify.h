#pragma once

#include <vector>

#include "core/form_base.h"

enum class Banner { Fight, Win, Lose, Floor };

/// The band across the screen that opens and ends a match.
class FormTextNotify : public FormBase {
public:
    void Init(Banner id);
    void OnClose();

private:
    void Bind(Binder& layout) override;

    /// One for each `Banner`.
    std::vector<Ref<GameObject>> banners;
    Ref<Text> txtStage;
};
