/*
 * Opens with an empty bar, then runs a sequence that waits, starts the scene load and updates the
 * bar each frame until loading ends.
 */
#include "screens/form_loading.h"

#include "engine/scene/binder.h"
#include "engine/scene/scenes.h"
#include "engine/time/tween.h"
#include "engine/ui/image.h"

REGISTER_COMPONENT(FormLoading);

namespace {
/// The progress at which a scene is read and only waits to be swapped in.
constexpr float kReadProgress = 0.9f;
}  // namespace

void FormLoading::Bind(Binder& layout) {
    FormBase::Bind(layout);
    layout.Field("imgLoadingBar", imgLoadingBar);
}

void FormLoading::Init(std::string_view name, float timeDelay) {
    Open();
    imgLoadingBar->SetFill(0);
    LoadAsyncNew(name, timeDelay);
}

void FormLoading::LoadAsyncNew(std::string_view name, float timeDelay) {
    // Copies the name into a string, since the sequence runs on after the caller's view may be
    // gone.
    StartSequence(IELoadAsync(std::string(name), timeDelay));
}

Sequence FormLoading::IELoadAsync(std::string levelName, float time) {
    co_await Seconds{time};
    // A load already under way is not started twice; the loop then follows that one.
    if (!Scenes::IsLoading()) Scenes::Load(levelName);
    while (Scenes::IsLoading()) {
        imgLoadingBar->SetFill(imgLoadingBar->fillAmount +
                               Clamp01(Scenes::Progress() / kReadProgress));
        co_await NextFrame{};
    }
}
