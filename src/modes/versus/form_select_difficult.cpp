#include "core/form_base.h"
#include "data/variable_system.h"
#include "engine/scene/binder.h"
#include "menu/menu_manager.h"
#include "modes/versus/form_verus.h"

/// A list of difficulties that leads to the versus screen. No button opens it, as that screen has a
/// drop-down of its own.
class FormSelectDifficult : public FormBase {
    void Bind(Binder& layout) override {
        FormBase::Bind(layout);
        layout.Handler("OnClickSelectDifficult", &FormSelectDifficult::OnClickSelectDifficult);
    }

    void OnClickSelectDifficult(DifficultMode difficulty) {
        PlaySoundClick();
        VariableSystem::diffMode = difficulty;
        Menu().formVerus->Open();
        Close();
    }
};

REGISTER_COMPONENT(FormSelectDifficult);
