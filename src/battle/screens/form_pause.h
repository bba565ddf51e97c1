#pragma once

#include <vector>

#include "core/form_base.h"

/// Holds the fight: the music and sound switches, the move mode, the controls guide and the way
/// out.
class FormPause : public FormBase {
public:
    void Open() override;
    void Close() override;

private:
    void Bind(Binder& layout) override;
    void OnClickMusic();
    void OnClickSound();
    void OnClickControl();
    void OnChangeMoveDir();
    void GoHome();
    void ShowSwitches();

    /// Each holds its picture for off, then for on.
    std::vector<Ref<GameObject>> imgOnOffMusic, imgOnOffSound, imgModeMove;
    Ref<Text> txtModeMove;
};
