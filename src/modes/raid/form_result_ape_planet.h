#pragma once

#include <vector>

#include "modes/mode_result.h"

class ItemGiftApePlanet;
class Portrait;

/// The end of a raid fight. It books the damage dealt, keeps the boss's wounds for the next fight
/// and, if the boss has fallen, pays its rewards.
class FormResultApePlanet : public ModeResult {
public:
    void Init(bool isWin);

private:
    void Bind(Binder& layout) override;
    void ShowBoss(float healthShare);
    /// Uploads the record, under a made-up name if the player has none yet.
    static void SendDataServer();

    Ref<Portrait> imgBoss;
    Ref<Image> imgFillHpBoss;
    Ref<Text> txtNameBoss, txtHpCollected, txtHpCollectAllTime, txtRemainingBoss;
    Ref<GameObject> objRemainingBoss;
    std::vector<Ref<ItemGiftApePlanet>> arrItemGiftApe;
};
