#pragma once

#include <optional>
#include <string>

#include "core/time/timer.h"
#include "data/cards/item_progress.h"
#include "data/rewards/shop_tables.h"
#include "engine/scene/component.h"

class Button;
class Image;
class Text;

/// One kind of chest in the shop. It opens once for free every few hours and otherwise for a key a
/// card. The cards are the player's before the reveal begins.
class ItemChest : public Component {
public:
    /// "Uncommon".
    static std::string GetTextByChest(ChestType chestType);

    void Init();
    void OnClickOpenOne();
    void OnClickOpenTen();
    void OnClickInfoChest();

    Ref<Button> btnOpenOne;

private:
    void Bind(Binder& layout) override;
    void Awake() override;
    void Update() override;

    const DataChests& Row() const { return DataChests::All().at(ID); }
    int GetKeys() const;
    std::string LockText() const;
    /// Tells the player why, if not.
    bool MayOpen(int cards) const;
    /// Offers keys for sale, if there are too few.
    bool TrySpendKeys(int count);
    CardPtr AddItem(bool isTutorial) const;
    void ShowWait();

    int ID = 0;
    bool isLock = false;
    std::optional<Core::Timer::Timer> timerFreeUse;
    Ref<Image> imgChest;
    Ref<GameObject> objLock;
    Ref<GameObject> objTimer;
    Ref<Text> txtTitleLock;
    Ref<Text> txtCountKeys;
    Ref<Text> txtTimer;
    Ref<Text> txtInBtnOpenOne;
};
