/*
 * Hands out the arena rows from one table shared by all callers.
 */
#include "data/arenas.h"

#include "data/tables/resource_asset.h"

BOOST_DESCRIBE_STRUCT(ArenaData, (), (blueprint, nameKey))

namespace {
const Table<ArenaData> kArenas{"arenas"};
}

const std::vector<ArenaData>& Arenas::All() {
    return kArenas.Value();
}
