/*
 * Fills a row of reward cells, giving each kind of reward its own icon, colour and amount. `Fill`
 * pairs cells and rewards by position and calls `Init` for the cells in use.
 */
#include "modes/raid/item_gift_ape_planet.h"

#include <fmt/format.h>

#include "data/modes/data_ape_planet_mode.h"
#include "data/rewards/shop_tables.h"
#include "engine/scene/binder.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

REGISTER_COMPONENT(ItemGiftApePlanet);

void ItemGiftApePlanet::Bind(Binder& layout) {
    layout.Field("imgGift", imgGift);
    layout.Field("txtGift", txtGift);
}

void ItemGiftApePlanet::Init(const RewardData& reward) {
    switch (reward.typeReward) {
    case TypeReward::Coins: return Show("icons/coins_1", Colors::kOrange, reward.coinsAdd);
    case TypeReward::CoinPvp: return Show("icons/gems_1", Colors::kPurple, reward.coinsPvpAdd);
    case TypeReward::Souls: return Show(SoulIcon(reward.soulId), Colors::kBlue, reward.soulsGift);
    // A key has no picture here, so the cell keeps what it showed before.
    case TypeReward::Key: return;
    }
}

void ItemGiftApePlanet::Show(std::string_view icon, Color color, int amount) {
    GetComponent<Image>()->SetMain(color);
    imgGift->SetSprite(icon);
    txtGift->SetText(fmt::format("+{}", amount));
}

void ItemGiftApePlanet::Fill(std::span<const Ref<ItemGiftApePlanet>> cells,
                             std::span<const RewardData> rewards) {
    for (std::size_t i = 0; i < cells.size(); ++i) {
        // With four cells and three rewards the fourth is hidden; rewards beyond the last cell are
        // not shown.
        cells[i]->SetActive(i < rewards.size());
        if (i < rewards.size()) cells[i]->Init(rewards[i]);
    }
}
