#include "modes/versus/form_tutorial_versus.h"

#include "core/text/tr.h"
#include "data/data_cache.h"
#include "engine/base/enum.h"
#include "engine/ui/canvas.h"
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

/// The button of the first listed hero whom a tap would pick, passing over `taken`; none if no
/// such hero is listed.
Widget* FirstPickable(const HeroGrid& grid, int taken) {
    for (const int row : grid.Rows()) {
        if (row != taken && DataCache::arrCharData.at(row)->isUnlock) return grid.ButtonOf(row);
    }
    return nullptr;
}
}  // namespace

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
    indexTut = static_cast<Step>(ToIndex(indexTut) + 1);
    if (indexTut == Step::Done) {
        Lift(nullptr);
        Close();
    } else {
        ShowStep();
    }
}

void FormTutorialVersus::ShowStep() {
    txtHint->SetText(Tr(fmt::format("VersusGuide{}", ToIndex(indexTut) + 1)));
    txtHint->ParentWidget()->Play("bump");
    FollowTarget();
}

/// The dimming leaves nothing else to touch, so the step's widget is kept above it and in view
/// however the screens below have scrolled or changed; a step with nothing to show is passed over.
void FormTutorialVersus::FollowTarget() {
    Widget* target = TargetOfStep();
    Lift(target);
    if (!target) return OnNextGuide();
    Canvas::ScrollIntoView(*target);
}

void FormTutorialVersus::Lift(Widget* target) {
    if (objCurrent == target) return;
    if (objCurrent) objCurrent->sortOrder.reset();
    objCurrent = target;
    if (target) target->sortOrder = kAboveTheDimming;
}

Widget* FormTutorialVersus::TargetOfStep() const {
    const FormVerus& versus = *Menu().formVerus;
    const HeroGrid& grid = *versus.grid;
    switch (indexTut) {
    case Step::PickHero: return FirstPickable(grid, -1);
    // Tapping the opponent who is already set changes nothing.
    case Step::PickEnemy: return FirstPickable(grid, versus.idSelectEnemy);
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
    if (indexTut == Step::Done) return;
    // Choosing the difficulty that is already set changes nothing, so the list itself is watched.
    const bool isListOpen = Menu().formVerus->dropDownSelect->IsListOpen();
    CheckTutorial(isListOpen ? Step::OpenDifficulties : Step::PickDifficulty);
    FollowTarget();
    if (!objCurrent) return;
    objHand->SetActive(!isListOpen);
    objHand->MoveCentreTo(objCurrent->ScreenCentre());
}
