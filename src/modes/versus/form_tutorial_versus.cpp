#include "modes/versus/form_tutorial_versus.h"

#include "core/text/tr.h"
#include "engine/base/enum.h"
#include "engine/ui/drop_down.h"
#include "engine/ui/text.h"
#include "menu/menu_manager.h"
#include "modes/versus/form_select_map.h"
#include "modes/versus/form_verus.h"
#include "modes/versus/versus_side.h"
#include "screens/hero_grid.h"

REGISTER_COMPONENT(FormTutorialVersus);

namespace {
constexpr int kAboveTheDimming = 1;
}

void FormTutorialVersus::Bind(Binder& layout) {
    FormBase::Bind(layout);
    layout.Field("objHand", objHand);
    layout.Field("txtHint", txtHint);
}

void FormTutorialVersus::Open() {
    FormBase::Open();
    indexTut = Step::PickHero;
    ShowStep();
}

void FormTutorialVersus::CheckTutorial(Step done) {
    if (done == indexTut) OnNextGuide();
}

void FormTutorialVersus::OnNextGuide() {
    objCurrent->sortOrder.reset();
    indexTut = static_cast<Step>(ToIndex(indexTut) + 1);
    if (indexTut == Step::Done) {
        Close();
    } else {
        ShowStep();
    }
}

void FormTutorialVersus::ShowStep() {
    objCurrent = TargetOfStep();
    objCurrent->sortOrder = kAboveTheDimming;
    txtHint->SetText(Tr(fmt::format("VersusGuide{}", ToIndex(indexTut) + 1)));
    txtHint->ParentWidget()->Play("bump");
}

Widget* FormTutorialVersus::TargetOfStep() const {
    const FormVerus& versus = *Menu().formVerus;
    const HeroGrid& grid = *versus.grid;
    switch (indexTut) {
    // The first hero is also the opponent to begin with, so the second is the one to tap for that.
    case Step::PickHero: return grid.ButtonOf(grid.Rows().at(0));
    case Step::PickEnemy: return grid.ButtonOf(grid.Rows().at(1));
    case Step::ConfirmHero: return versus.sidePlayer->btnOk.Get();
    case Step::ConfirmEnemy: return versus.sideEnemy->btnOk.Get();
    case Step::OpenDifficulties:
    case Step::PickDifficulty: return versus.dropDownSelect.Get();
    case Step::Fight: return versus.btnFight.Get();
    case Step::Arena: return Menu().formSelectMap->btnFight.Get();
    case Step::Done: break;
    }
    return nullptr;
}

void FormTutorialVersus::LateUpdate() {
    // Choosing the difficulty that is already set changes nothing, so the list itself is watched.
    const bool isListOpen = Menu().formVerus->dropDownSelect->IsListOpen();
    CheckTutorial(isListOpen ? Step::OpenDifficulties : Step::PickDifficulty);
    objHand->SetActive(!isListOpen);
    objHand->MoveCentreTo(objCurrent->ScreenCentre());
}
