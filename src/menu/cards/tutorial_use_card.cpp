/*
 * Runs the card tutorial as a walk through the rows of the step table, with indexTut as the
 * current row. OnNextGuide starts the fade, and the end of the fade calls OnChangeGuide, which
 * saves the new index, prepares what the step points at and shows it. After the last row the
 * tutorial is marked as passed and closes. The spotlight and the card pop-up share a set of sort
 * orders, so that the pop-up can lie just below the widget pointed at.
 */
#include "menu/cards/tutorial_use_card.h"

#include "core/text/tr.h"
#include "core/widgets/tween_image_color.h"
#include "data/save/custom_player_prefs.h"
#include "data/tables/resource_asset.h"
#include "data/variable_system.h"
#include "engine/scene/binder.h"
#include "engine/ui/text.h"
#include "menu/cards/inventory_slot.h"
#include "menu/cards/popup_infor_item.h"
#include "menu/guide/spotlight.h"
#include "menu/menu_manager.h"
#include "online/qx_interface.h"

REGISTER_COMPONENT(TutorialUseCard);

struct TutorialCardData {
    std::string keyInfo;
    std::string objShow;  ///< as `Spotlight::Find` takes it, or empty
    std::array<float, 2> vtPosFrameTalk{};
    bool isShowBtnNext = false;
};
// Boost.Describe reflects only the members listed here, so a new member of the struct has to be
// added to this list too.
BOOST_DESCRIBE_STRUCT(TutorialCardData, (), (keyInfo, objShow, vtPosFrameTalk, isShowBtnNext))

namespace {

const Table<TutorialCardData> kSteps{"card_tutorial"};
// Kept in CustomPlayerPrefs, while the step number under kStepKey goes to PlayerPrefs.
constexpr std::string_view kPassedKey = "tutorial_cardsPassed";
constexpr std::string_view kStepKey = "tutorial_cards";
/// The steps that point at a card of the bag.
constexpr int kFillSlotSteps[] = {4, 8};
/// The steps after the card pop-up has been looked at, which give it back.
constexpr int kUnlockPopupSteps[] = {7, 11};

}  // namespace

bool TutorialUseCard::IsTutorialCardPassed() {
    return CustomPlayerPrefs::GetBool(kPassedKey);
}

void TutorialUseCard::SetTutorialCardPassed() {
    CustomPlayerPrefs::SetBool(kPassedKey, true);
}

void TutorialUseCard::Bind(Binder& layout) {
    FormBase::Bind(layout);
    layout.Field("txtInfo", txtInfo);
    layout.Field("btnNext", btnNext);
    layout.Field("rectFrameText", rectFrameText);
    layout.Field("fadeImage", fadeImage);
    layout.Field("spotlight", spotlight);
    layout.Handler("OnNextGuide", &TutorialUseCard::OnNextGuide);
}

void TutorialUseCard::Open() {
    FormBase::Open();
    ShowStep();
}

void TutorialUseCard::SetFade(bool value, bool isStartGame) {
    if (!isOpened) return;
    fadeImage->SetActive(value);
    // The first step stays in view while the screen darkens; later ones give way at once.
    if (!value || indexTut > 0) HideStep();
    // Only a darkening with isStartGame false moves to the next step. SetFade(true, true) just
    // dims the screen, and SetFade(false, false) hides the step without counting it as done.
    fadeImage->Play([this, value, isStartGame] {
        if (value && !isStartGame) OnChangeGuide();
    });
}

void TutorialUseCard::HideStep() {
    spotlight->Hide();
    rectFrameText->SetActive(false);
}

void TutorialUseCard::OnChangeGuide() {
    // Tests the step after the current one: with 12 rows, finishing row 11 gives 12 >= 12 and ends
    // the tutorial, so indexTut never leaves the table.
    if (indexTut + 1 >= std::ssize(kSteps.Value())) {
        SetTutorialCardPassed();
        QX_Interface::AnalyticsLogEvent("pass_tutorial_usecards");
        Close();
        return;
    }
    PlayerPrefs::SetInt(kStepKey, ++indexTut);
    const TutorialCardData& step = kSteps->at(indexTut);
    if (std::ranges::count(kFillSlotSteps, indexTut) && !VariableSystem::LstItem.empty()) {
        // The slot pointed at shows the player's first card, whatever the bag showed there.
        auto* slot = Spotlight::Find(step.objShow).Object().GetComponentInParent<InventorySlot>();
        // This has to come before ShowStep, which points at the same address. Find throws if the
        // slot is hidden, so the bag must be on screen when these steps begin.
        slot->ClearSlot();
        slot->AddItem(VariableSystem::LstItem.at(0));
    }
    if (std::ranges::count(kUnlockPopupSteps, indexTut)) OnSetupSpecialCase(true, false);
    ShowStep();
}

void TutorialUseCard::OnSetupSpecialCase(bool isPopupInfo, bool isActive) {
    if (!isOpened || !isPopupInfo) return;
    isBlockPopupInfoCard = isActive;
    // A pop-up at kBelowTarget lies one order below a widget that the spotlight lifts. Passing
    // false clears the order again and unlocks the pop-up in the same call.
    Menu().popupInfoCard->GetComponent<Widget>()->sortOrder =
        isActive ? std::optional(Spotlight::kBelowTarget) : std::nullopt;
    Menu().popupInfoCard->SetLockedByTutorial(isActive);
}

void TutorialUseCard::ShowStep() {
    const TutorialCardData& step = kSteps->at(indexTut);
    rectFrameText->SetActive(true);
    rectFrameText->localPosition = {step.vtPosFrameTalk[0], step.vtPosFrameTalk[1]};
    txtInfo->SetKey(step.keyInfo);
    btnNext->SetActive(step.isShowBtnNext);
    // The hand and the Next button exclude each other: a step with the button waits for that, the
    // others ask for a tap on the target.
    if (!step.objShow.empty()) spotlight->Show(step.objShow, !step.isShowBtnNext);
}
