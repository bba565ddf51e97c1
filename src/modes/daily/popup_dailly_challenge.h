#pragma once

#include "core/form_base.h"

class Figure;

/// The invitation to today's challenge, with its prize. It opens by itself once a day, and after
/// that from the hub.
class PopupDaillyChallenge : public FormBase {
public:
    void Open() override;
    void Close() override;

private:
    void Bind(Binder& layout) override;
    void RandomAvt();
    void OnClickAccept();

    Ref<Figure> imgBoss;
    Ref<GameObject> objForFree;
    Ref<Text> txtCoin, txtCoinPvp;
};
