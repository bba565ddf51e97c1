/*
 * Loads the countries' table and maps a negative or too large row number to row 0, so `Flag`
 * tolerates a damaged save.
 */
#include "data/countries.h"

#include "data/tables/resource_asset.h"

BOOST_DESCRIBE_STRUCT(Country, (), (code, name))

namespace {
const Table<Country> kCountries{"countries"};
}

const std::vector<Country>& Countries::All() {
    return kCountries.Value();
}

int Countries::Known(int index) {
    return index >= 0 && index < std::ssize(All()) ? index : 0;
}

std::string Countries::Flag(int index) {
    return "flags/" + All()[Known(index)].code + ".png";
}
