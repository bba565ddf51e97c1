#pragma once

#include <array>
#include <memory>
#include <vector>

#include "data/enums.h"
#include "data/fighter_ids.h"
#include "data/save/saved.h"

struct GiftChallenge {
    TypeCardGiftBox typeGift = TypeCardGiftBox::Coin;
    int valueAdd = 0;
};

/// The challenge for players within a range of story levels.
struct DataGiftChallenge {
    std::array<int, 2> rangerLevelGift{};
    std::array<GiftChallenge, 2> giftFree;   ///< coins, then gems
    std::array<GiftChallenge, 2> giftPayer;  ///< likewise, once the free play is lost
    std::array<int, 2> rangerRdBot{};        ///< first and last of `lstRdBot`, counted from 1
};

/// One extra fight a day against an opponent drawn for that day, with rewards that follow the
/// player's progress in the story.
class DailyChallengeData {
public:
    static inline std::shared_ptr<DailyChallengeData> instance;

    static constexpr int kNoBot = -1;
    static constexpr Saved<bool> IsFree{"keyPlayMatchFree", true};
    /// In `lstRdBot`.
    static constexpr Saved<int> IdBot{"keyIdBotInDayChallenge", kNoBot, {.least = kNoBot}};

    std::vector<DataGiftChallenge> dataChallenge;  ///< ascending
    std::vector<CharacterID> lstRdBot;
    int ID = 0;  ///< the player's tier in `dataChallenge`

    DailyChallengeData();

    /// Picks the tier, and an opponent if none was ever drawn.
    void Init();

    /// Draws, but does not store, an opponent of the tier.
    int RandomBot() const;

    const DataGiftChallenge& Tier() const;
    CharacterID Bot() const;
};
