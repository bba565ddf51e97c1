/*
 * Listens to both balance signals while enabled and rewrites both texts on a change of either.
 */
#include "screens/wallet.h"

#include "core/form_base.h"
#include "data/variable_system.h"
#include "engine/scene/binder.h"
#include "engine/ui/text.h"

REGISTER_COMPONENT(Wallet);

void Wallet::Bind(Binder& layout) {
    layout.Value("plainGems", plainGems);
    layout.Field("txtCoins", txtCoins);
    layout.Field("txtGems", txtGems);
}

void Wallet::OnEnable() {
    VariableSystem::onChangedCoin.Connect(*this, [this] { Refresh(); });
    VariableSystem::onChangedGems.Connect(*this, [this] { Refresh(); });
    // Catches up with changes made while the wallet was disabled and not listening.
    Refresh();
}

// Ends what `OnEnable` connected, so a disabled wallet is not refreshed.
void Wallet::OnDisable() {
    VariableSystem::onChangedCoin.Disconnect(*this);
    VariableSystem::onChangedGems.Disconnect(*this);
}

void Wallet::Refresh() {
    FormBase::GetCoin(txtCoins);
    if (plainGems) {
        txtGems->SetText(std::to_string(VariableSystem::Gems.Get()));
    } else {
        FormBase::GetGems(txtGems);
    }
}
