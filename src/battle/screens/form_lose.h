#pragma once

#include "battle/screens/result_screen.h"

/// The result of a lost story or versus fight.
class FormLose : public ResultScreen {
public:
    void Open() override;

private:
    void Bind(Binder& layout) override;

    Ref<Text> txtTitleNotPass;
};
