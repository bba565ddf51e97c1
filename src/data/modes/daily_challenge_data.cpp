/*
 * Chooses the daily challenge's reward tier from the story progress and its opponent from a list.
 * Init must run before Tier and Bot are relied on, since it sets the tier and makes sure the saved
 * opponent is a valid index. The object keeps its own copies of both tables.
 */
#include "data/modes/daily_challenge_data.h"

#include <algorithm>

#include "data/tables/resource_asset.h"
#include "data/variable_system.h"
#include "engine/base/random.h"

BOOST_DESCRIBE_STRUCT(GiftChallenge, (), (typeGift, valueAdd))
BOOST_DESCRIBE_STRUCT(DataGiftChallenge, (), (rangerLevelGift, giftFree, giftPayer, rangerRdBot))

namespace {

const Table<DataGiftChallenge> kTiers{"daily_tiers"};
const Table<CharacterID> kOpponents{"daily_opponents"};

/// A tier begins once its first level has been won, not when it opens.
int TierAt(const std::vector<DataGiftChallenge>& tiers, int levelMax) {
    const int count = static_cast<int>(tiers.size());
    for (int tier = 0; tier < count; ++tier) {
        const auto [lowest, highest] = tiers[tier].rangerLevelGift;
        // With ranges 1 to 10 and 11 to 20, a levelMax of 11 still gives tier 0 and 12 gives tier
        // 1. The first tier has none before it, so max holds it at 0.
        if (levelMax <= highest) return levelMax > lowest ? tier : std::max(0, tier - 1);
    }
    // Progress beyond the last range stays in the last tier.
    return std::max(0, count - 1);
}

}  // namespace

DailyChallengeData::DailyChallengeData()
    : dataChallenge(kTiers.Value()), lstRdBot(kOpponents.Value()) {}

void DailyChallengeData::Init() {
    IsFree.WriteBack();
    ID = TierAt(dataChallenge, VariableSystem::LevelMax);
    // ID has to be set by now, because RandomBot draws from the current tier. The upper check also
    // replaces a saved index that lies past the end of the list.
    if (IdBot < 0 || IdBot >= std::ssize(lstRdBot)) IdBot = RandomBot();
}

int DailyChallengeData::RandomBot() const {
    const auto [first, last] = Tier().rangerRdBot;
    // The table counts opponents from 1, so first - 1 is the index of the first; the clamp keeps
    // the draw inside the list.
    return std::clamp(Random::Range(first - 1, last), 0, static_cast<int>(lstRdBot.size()) - 1);
}

const DataGiftChallenge& DailyChallengeData::Tier() const {
    return dataChallenge.at(ID);
}

CharacterID DailyChallengeData::Bot() const {
    return lstRdBot.at(IdBot);
}
