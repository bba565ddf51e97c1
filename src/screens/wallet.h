#pragma once

#include "engine/scene/component.h"

class Text;

/// The coins and gems at the top of a page. It follows the balances by itself.
class Wallet : public Component {
private:
    void Bind(Binder& layout) override;
    void OnEnable() override;
    void OnDisable() override;
    void Refresh();

    Ref<Text> txtCoins;
    Ref<Text> txtGems;
    /// Gems in plain digits; coins are always in groups of three.
    bool plainGems = false;
};
