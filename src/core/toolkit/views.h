#pragma once

#include <any>
#include <functional>
#include <string>
#include <string_view>

#include "engine/base/strings.h"
#include "engine/scene/component.h"

namespace Core::View {

/// A base for views that are updated by named commands.
class ViewScript : public Component {
public:
    using Parameters = StringMap<std::any>;
    using UpdateHandler = std::function<void(const Parameters&)>;

    /// A command that is taken keeps its first handler.
    void RegisterUpdater(std::string command, UpdateHandler handler);
    void UnRegisterUpdater(const std::string& command);
    /// An unknown command is logged as an error.
    virtual void OnUpdateUI(std::string_view command, const Parameters& parameters);

private:
    StringMap<UpdateHandler> listUpdateHandler;
};

/// A base for a scene's main component. It keeps `SoundManager` quiet between two scenes.
class SceneBase : public Component {
public:
    static inline Ref<SceneBase> Instance;

    virtual void LoadScene();
    void Start() override;

protected:
    virtual void ResizeCamera() {}
};

}  // namespace Core::View

namespace Core::Model {

/// Writes the program's start, pauses and end to the debug log.
class ApplicationManager : public Component {
    void Start() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;
};

}  // namespace Core::Model
