/*
 * Routes named commands to view handlers and runs the common steps at a scene's start and
 * hand-over. OnUpdateUI looks a command up in the view's own map and passes the parameters on to
 * the handler registered for it. A scene's Start publishes it as the shared Instance, sizes the
 * camera and takes the sound flag from the preference; LoadScene clears that flag.
 */
#include "core/toolkit/views.h"

#include <utility>

#include "core/toolkit/audio_helpers.h"
#include "core/toolkit/model.h"
#include "engine/base/log.h"
#include "engine/scene/binder.h"

namespace Core::View {

REGISTER_COMPONENT(ViewScript);
REGISTER_COMPONENT(SceneBase);

void ViewScript::RegisterUpdater(std::string command, UpdateHandler handler) {
    // An existing entry is left alone by emplace, so replacing a handler takes UnRegisterUpdater
    // first.
    listUpdateHandler.emplace(std::move(command), std::move(handler));
}

void ViewScript::UnRegisterUpdater(const std::string& command) {
    listUpdateHandler.erase(command);
}

void ViewScript::OnUpdateUI(std::string_view command, const Parameters& parameters) {
    const auto found = listUpdateHandler.find(command);
    if (found == listUpdateHandler.end()) {
        Log::Error("Not Register delegate {}", command);
        return;
    }
    // A copy runs, because a handler may unregister itself.
    const UpdateHandler handler = found->second;
    handler(parameters);
}

void SceneBase::Start() {
    Instance = this;
    ResizeCamera();
    Model::SoundManager::isSound = Model::DataManager::IsSound();
}

void SceneBase::LoadScene() {
    Model::SoundManager::isSound = false;
}

}  // namespace Core::View

namespace Core::Model {

REGISTER_COMPONENT(ApplicationManager);

void ApplicationManager::Start() {
    Log::Debug("Application start.");
}

void ApplicationManager::OnApplicationPause(bool paused) {
    Log::Debug("Application paused: {}", paused ? "True" : "False");
}

void ApplicationManager::OnApplicationQuit() {
    Log::Debug("OnApplicationExit.");
}

}  // namespace Core::Model
