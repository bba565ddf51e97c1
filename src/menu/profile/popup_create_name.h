#pragma once

#include "core/form_base.h"

class TextInput;

/// Asks a nameless player for a name, before the tower's board hears of them.
class PopupCreateName : public FormBase {
public:
    /// Proposes a name.
    void Open() override;
    void OpenIfNameless();

private:
    void Bind(Binder& layout) override;
    void OnClickCreateName();

    Ref<TextInput> inputName;
    Ref<GameObject> txtWarning;
    SequenceHandle hideWarning;
};
