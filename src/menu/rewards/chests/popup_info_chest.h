#pragma once

#include <vector>

#include "core/form_base.h"

struct DataChests;

/// The odds of a chest's cards, by their stars.
class PopupInfoChest : public FormBase {
public:
    void InitShow(const DataChests& dataChests);

private:
    void Bind(Binder& layout) override;

    Ref<Image> imgChest;
    std::vector<Ref<GameObject>> arrChanceStars;
    std::vector<Ref<Text>> arrtxtTitleStars;
    std::vector<Ref<Text>> arrTxtChanceStars;
    std::vector<Ref<Image>> arrBars;
};
