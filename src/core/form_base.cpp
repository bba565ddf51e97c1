/*
 * Runs a screen through opening, closing and being covered. Closing either hides the object at
 * once or starts two things side by side: a sequence that fades the overlay and a delayed task
 * that does the hiding. Opening, or being disabled from elsewhere, has to stop both, which is why
 * they share one cancelling step. Covering is separate: it switches the children off and leaves
 * the open state alone.
 */
#include "core/form_base.h"

#include <utility>

#include "core/util/formats.h"
#include "data/variable_system.h"
#include "engine/scene/binder.h"
#include "engine/scene/scenes.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace {

constexpr int kOverlayAlpha = 180;
constexpr int kFadeStep = 10;
constexpr float kFadeDelay = 0.05f;
constexpr float kFadeInterval = 0.01f;
constexpr float kCloseDelay = 0.6f;

Color Dimming(int alpha) {
    return Color::Bytes(0, 0, 0, alpha);
}

}  // namespace

void FormBase::Bind(Binder& layout) {
    layout.Value("isDelayClose", isDelayClose);
    layout.Handler("Open", &FormBase::Open);
    layout.Handler("Close", &FormBase::Close);
    layout.OptionalField("imgFrameBlack", imgFrameBlack);

    const std::string* overlay = layout.Attribute("overlay");
    if (!overlay) return;
    if (*overlay != "dim") layout.Fail("the only overlay is 'dim'");
    // Parsed once, at the first screen that asks for an overlay, and then instantiated for each.
    static const Blueprint cover =
        Blueprint::FromText(R"(<image name="overlay" color="black" size="fill" anchor="center"/>)");
    imgFrameBlack = cover.Instantiate<Image>(&Object());
    imgFrameBlack->SetColor(Dimming(kOverlayAlpha));
    imgFrameBlack->Object().SetSiblingIndex(0);
}

// The cancelling comes first, or the task of an earlier close would hide the screen just opened.
// The overlay's colour is set again because a fade may have left it partly or wholly clear.
void FormBase::Open() {
    CancelClose();
    SetActive(true);
    if (imgFrameBlack) imgFrameBlack->SetColor(Dimming(kOverlayAlpha));
    isOpened = true;
    if (auto* root = GetComponent<Widget>()) root->PlayShow();
}

void FormBase::Close() {
    if (!Object().ActiveInHierarchy()) return;
    const auto hide = [this] {
        SetActive(false);
        SetTakesTouches(true);
        isOpened = false;
    };
    if (!imgFrameBlack || !isDelayClose) {
        hide();
        return;
    }
    if (auto* root = GetComponent<Widget>()) root->PlayHide();
    SetTakesTouches(false);
    overlayFade = StartSequence(IEDelayHide());
    // A task, so that a screen which stops all its sequences cannot be left covering the game.
    pendingHide = DelayedTask(kCloseDelay, hide);
}

// Reached with a close under way when something else disables the screen: the pending task is
// dropped, so the closed state that it would have set is set here.
void FormBase::OnDisable() {
    if (!IsClosing()) return;
    CancelClose();
    isOpened = false;
}

void FormBase::GetCoin(const Ref<Text>& text) {
    text->SetText(Utils::formatStringWithDot(VariableSystem::Coins.Get()));
}

void FormBase::GetGems(const Ref<Text>& text) {
    text->SetText(Utils::formatStringWithDot(VariableSystem::Gems.Get()));
}

void FormBase::LoadAsync(std::string sceneName, float delay) {
    // The callback runs after this call has returned, so it owns the name.
    After(delay, [name = std::move(sceneName)] { Scenes::Load(name); });
}

void FormBase::SetCovered(bool covered) {
    if (covered == isCovered) return;
    isCovered = covered;
    if (!covered) {
        // The list is emptied before any child wakes up. A child destroyed in the meantime has
        // left an empty reference and is passed over.
        for (const Ref<GameObject>& child : std::exchange(hiddenByCover, {})) {
            if (child) child->SetActive(true);
        }
        return;
    }
    for (const auto& child : Object().Children()) {
        // Children that were already off are not recorded, so uncovering leaves them off.
        if (!child->ActiveSelf()) continue;
        child->SetActive(false);
        hiddenByCover.emplace_back(child.get());
    }
}

Sequence FormBase::IEDelayHide() {
    co_await Seconds{kFadeDelay};
    // From 170 down to 0 in tens makes 18 steps. With 0.05 s before them and 0.01 s after each,
    // the fade takes some 0.23 s at the least, well within the 0.6 s before the hiding.
    for (int alpha = kOverlayAlpha - kFadeStep; alpha >= 0; alpha -= kFadeStep) {
        imgFrameBlack->SetColor(Dimming(alpha));
        co_await Seconds{kFadeInterval};
    }
}

void FormBase::CancelClose() {
    overlayFade.Stop();
    std::exchange(pendingHide, {}).Stop();
    SetTakesTouches(true);
}

void FormBase::SetTakesTouches(bool value) {
    if (auto* root = GetComponent<Widget>()) root->interactable = value;
}
