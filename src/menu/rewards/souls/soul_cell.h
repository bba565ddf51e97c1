#pragma once

#include <string>

#include "data/enums.h"
#include "engine/scene/component.h"

class Image;
class Text;

/// A tier of souls with its name and a count, or an empty slot: the one cell of the soul screen,
/// `<include src="screens/rewards/soul"/>`.
class SoulCell : public Component {
public:
    /// "Soul 3".
    static std::string Name(SoulsID tier);

    /// Without a count the cell has no foot.
    void OnShow(SoulsID tier, const std::string& count = {});
    void OnShow(SoulsID tier, int count) { OnShow(tier, std::to_string(count)); }
    void OnHide();
    void OnShowSelected(bool isShow);
    /// `NOTHING` while it is empty.
    SoulsID Tier() const { return ID; }

private:
    void Bind(Binder& layout) override;

    SoulsID ID = SoulsID::NOTHING;
    /// The bag of the merging and splitting tabs names a tier by the fixed word, in any language.
    bool plainName = false;
    Ref<GameObject> objItem;
    Ref<GameObject> objCount;
    Ref<GameObject> objSelected;
    Ref<Image> imgItem;
    Ref<Text> txtNameSoul;
    Ref<Text> txtCountItem;
};
