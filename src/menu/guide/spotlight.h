#pragma once

#include <optional>
#include <string_view>

#include "engine/scene/component.h"

class Widget;

/// Points a tutorial at a widget of another screen: lifts it above the tutorial's cover, so that it
/// alone is bright and takes touches, and rings it, scrolling back any list that it lies in should
/// that list move it out of view. Its layout is `screens/parts/spotlight`.
class Spotlight : public Component {
public:
    /// What is lifted lies above this order, and a tutorial's text above that.
    static constexpr int kBelowTarget = 40;

    /// The first shown widget that "Class.name" stands for: a field or a handler of that class, or
    /// the `name` of an element inside it. Throws if there is none.
    static Widget& Find(std::string_view address);

    /// The hand asks for a tap.
    void Show(std::string_view address, bool withHand);
    void Hide();

private:
    void Bind(Binder& layout) override;
    void OnDisable() override { Release(); }
    void LateUpdate() override { Follow(); }
    void Follow();
    void Release();

    Ref<Widget> target;
    std::optional<int> ownOrder;
    Ref<GameObject> objHand;
};
