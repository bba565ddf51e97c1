#include <vector>

#include "data/variable_system.h"
#include "engine/scene/binder.h"
#include "engine/ui/text.h"

/// The strip that shows how many souls of each tier the player owns. It follows the counts itself.
class SoulBag : public Component {
    void Bind(Binder& layout) override { layout.Field("txtCountItems", txtCountItems); }
    void OnEnable() override { SetCountItems(); }
    void LateUpdate() override { SetCountItems(); }

    void SetCountItems() {
        for (int tier = 0; const auto& text : txtCountItems) {
            const int owned = VariableSystem::GetCountSouls(static_cast<SoulsID>(tier++));
            text->SetText(std::to_string(owned));
        }
    }

    std::vector<Ref<Text>> txtCountItems;
};

REGISTER_COMPONENT(SoulBag);
