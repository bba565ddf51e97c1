// The rows of the login gift and of the star pass.
#pragma once

#include <boost/describe/class.hpp>

#include "data/enums.h"
#include "data/fighter_ids.h"

enum class Key;

/// What a calendar day pays in the first cycle, and in the following ones.
struct GiftDaily {
    ResourceGame type = ResourceGame::Coin;
    CharacterID heroId = CharacterID::GokuNormal;
    SoulsID typesoulStart = SoulsID::Soul1;
    int value = 0;
    ResourceGame typeNextMonth = ResourceGame::Coin;
    SoulsID typesoul = SoulsID::Soul1;
    int valueNextMonth = 0;
};
BOOST_DESCRIBE_STRUCT(GiftDaily, (),
                      (type, heroId, typesoulStart, value, typeNextMonth, typesoul, valueNextMonth))

struct GiftDailyData {
    int day = 0;
    GiftDaily giftDaily;
};
BOOST_DESCRIBE_STRUCT(GiftDailyData, (), (day, giftDaily))

/// A hero that the calendar gives away.
struct HeroGiftDaily {
    CharacterID heroId = CharacterID::GokuNormal;
    int idData = 0;  ///< its row in the hero table
    Key keyDesHero{};
};
BOOST_DESCRIBE_STRUCT(HeroGiftDaily, (), (heroId, idData, keyDesHero))

struct GiftDataPass {
    TypeUnlock typeGift = TypeUnlock::Coin;
    int valueGift = 0;
    SoulsID idSoul = SoulsID::Soul1;
    int indexHero = 0;  ///< a row of the hero table
};
BOOST_DESCRIBE_STRUCT(GiftDataPass, (), (typeGift, valueGift, idSoul, indexHero))

struct BattlePassData {
    int level = 0;
    int valueCondition = 0;  ///< stars
    GiftDataPass giftFree;
    GiftDataPass giftGlory;
};
BOOST_DESCRIBE_STRUCT(BattlePassData, (), (level, valueCondition, giftFree, giftGlory))
