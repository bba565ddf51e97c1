#pragma once

#include <string>

#include "core/form_base.h"
#include "engine/scene/world.h"

class PopupSelectAvatar;
class PopupSelectNational;
class TextInput;
class Widget;

/// The profile: renames the player, and leads to the avatar and country pickers. A change reaches
/// the boards with the next upload.
class PopupChangeInforUser : public FormBase {
public:
    void Open() override;
    /// Puts the stored name back and hides the name's confirmation.
    void OnCancelChangeName();

    /// Raised after a name was stored.
    static inline Signal<> onChangeName;

private:
    void Bind(Binder& layout) override;
    void OnDisable() override;

    void OnCheckEditName();
    /// Warns, and gives false, if the typed name is not made of letters and digits.
    bool OnCheckEndSpecialChar();
    Sequence IEShowWarningName();
    void EndWarning();
    void OnRollbackName();

    Ref<TextInput> ipFieldName;
    Ref<Text> txtCoinPvpNeedChange;
    Ref<GameObject> objWarningName;
    /// Asks whether to take the new name; nothing shows it.
    Ref<GameObject> objPopupChangeName;
    Ref<Widget> canvasGroup;
    SceneRef<PopupSelectAvatar> popupSelectAvt;
    SceneRef<PopupSelectNational> popupSelectNational;
};
