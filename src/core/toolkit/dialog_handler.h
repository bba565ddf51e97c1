#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/base/strings.h"
#include "engine/scene/component.h"

namespace Core::Dialog {

/// A base for dialogs that slide or stretch a panel and then run a callback or a named action.
/// Positions are offsets from where the layout puts the panel.
class DialogHandler : public Component {
public:
    using HandlerEvent = std::function<void()>;

    static constexpr std::string_view KEY_RESUME = "resume";
    static constexpr std::string_view KEY_QUIT = "quit";
    static constexpr std::string_view KEY_RETRY = "retry";

    /// A name that is taken keeps its first handler.
    void AddAction(std::string name, HandlerEvent handler);
    void RemoveAction(const std::string& name);
    /// An unknown name does nothing.
    void Run(std::string_view name) const;

    void RunScaleY(float end, float seconds, HandlerEvent action = {});
    void RunAnimation(float x, float y, float seconds, HandlerEvent action = {});
    void RunAnimationX(float end, float seconds, HandlerEvent action = {});
    void RunAnimationY(float end, float seconds, HandlerEvent action = {});

    void RunScaleXObject(GameObject& rect, float end, float seconds, HandlerEvent action = {});
    void RunAnimationXObject(GameObject& rect, float end, float seconds, HandlerEvent action = {});
    void RunAnimationYObject(GameObject& rect, float end, float seconds, HandlerEvent action = {});

    /// These end by running the action of that name.
    void RunAni(float x, float y, float seconds, std::string name);
    void RunAniX(float end, float seconds, std::string name);
    /// With an empty name it runs nothing.
    void RunAniY(float end, float seconds, std::string name);

    void Bind(Binder& layout) override;

private:
    /// The element with the id `rectTransform`, or else its own object.
    GameObject& Panel() const { return rectTransform ? *rectTransform : Object(); }
    /// The action, made harmless once this dialog is gone.
    HandlerEvent Owned(HandlerEvent action);

    Ref<GameObject> rectTransform;
    StringMap<HandlerEvent> listHandler;
};

}  // namespace Core::Dialog
