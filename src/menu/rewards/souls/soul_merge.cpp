/*
 * Draws each attempt by itself and then changes the counts once for all of them.
 */
#include "menu/rewards/souls/soul_merge.h"

#include "core/random_by_weight.h"
#include "data/rewards/shop_tables.h"
#include "data/variable_system.h"

MergeOutcome MergeSouls(SoulsID tier, int attempts) {
    const float chance = SoulMergeChances().at(ToIndex(tier));
    MergeOutcome outcome;
    for (int attempt = 0; attempt < attempts; ++attempt) {
        const bool isSuccess = RandomByWeight::Choose({chance, 1 - chance}) == 0;
        ++(isSuccess ? outcome.successes : outcome.failures);
    }
    VariableSystem::AddSouls(NextTier(tier), outcome.successes);
    // Wins cost two souls and failures one: 3 wins and 2 failures spend 8.
    VariableSystem::SpendSouls(tier, 2 * outcome.successes + outcome.failures);
    return outcome;
}
