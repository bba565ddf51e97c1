#pragma once

#include "core/form_base.h"

class TextInput;

/// Asks the player for a name, before the tower's board first hears of them.
class PopupCreateName : public FormBase {
public:
    /// Proposes a name.
    void Open() override;
    /// Opens the first time it is asked to, and never again.
    void OpenOnce();

private:
    void Bind(Binder& layout) override;
    void OnClickCreateName();

    Ref<TextInput> inputName;
    Ref<GameObject> txtWarning;
    SequenceHandle hideWarning;
};
