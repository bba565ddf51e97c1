#pragma once

#include <optional>

#include "engine/base/color.h"
#include "engine/scene/component.h"

class Image;
class Text;

/// A tab whose screen decides when it is chosen: `<button class="ItemTab">`. Its face and label are
/// the button's own, unless elements carry the ids `imgTab` and `txtTab`. An element with the id
/// `imgLock` is shown while the tab is not chosen.
class ItemTab : public Component {
public:
    /// `face` repaints the tab's picture; without one it stays as it is.
    void OnSelect(std::optional<Color> face, Color label) { Show(true, face, label); }
    void OnDeselect(std::optional<Color> face, Color label) { Show(false, face, label); }

    void Bind(Binder& layout) override;

private:
    void Show(bool selected, std::optional<Color> face, Color label);

    Ref<GameObject> imgLock;
    Ref<Image> imgTab;
    Ref<Text> txtTab;
};
