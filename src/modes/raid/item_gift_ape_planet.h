#pragma once

#include <span>
#include <string_view>

#include "engine/base/color.h"
#include "engine/scene/component.h"

class Image;
class Text;
struct RewardData;

/// One reward for destroying a raid boss.
class ItemGiftApePlanet : public Component {
public:
    void Init(const RewardData& reward);
    /// A reward a cell; the cells left over are hidden.
    static void Fill(std::span<const Ref<ItemGiftApePlanet>> cells,
                     std::span<const RewardData> rewards);

private:
    void Bind(Binder& layout) override;
    void Show(std::string_view icon, Color color, int amount);

    Ref<Image> imgGift;
    Ref<Text> txtGift;
};
