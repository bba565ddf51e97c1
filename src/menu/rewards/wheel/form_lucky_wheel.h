#pragma once

#include "core/form_base.h"

namespace Q3::MiniGames {
class MiniGame_Controller;
}

/// The lucky wheel's screen. It cannot be left while a spin is under way.
class FormLuckyWheel : public FormBase {
public:
    void Close() override;
    void OnClickWatchAds();

private:
    void Bind(Binder& layout) override;

    Ref<Q3::MiniGames::MiniGame_Controller> miniGame_Controller;
};
