// The rows of the login gift, the star pass and the wheel.
#pragma once

#include <string>
#include <vector>

#include <boost/describe/class.hpp>

#include "data/enums.h"
#include "data/fighter_ids.h"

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

    static const std::vector<GiftDailyData>& All();
};
BOOST_DESCRIBE_STRUCT(GiftDailyData, (), (day, giftDaily))

/// A hero that the calendar gives away.
struct HeroGiftDaily {
    CharacterID heroId = CharacterID::GokuNormal;
    int idData = 0;  ///< its row in the hero table
    std::string keyDesHero;

    static const std::vector<HeroGiftDaily>& All();  ///< of the first day, then of the last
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

    static const std::vector<BattlePassData>& All();
};
BOOST_DESCRIBE_STRUCT(BattlePassData, (), (level, valueCondition, giftFree, giftGlory))

/// A slice of the lucky wheel.
struct WheelSlice {
    ResourceGame type = ResourceGame::Coin;
    int value = 0;  ///< coins, gems or a row of the hero table
    float Probability = 0;

    static const std::vector<WheelSlice>& All();
};
BOOST_DESCRIBE_STRUCT(WheelSlice, (), (type, value, Probability))
