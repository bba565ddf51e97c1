#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include <boost/describe/class.hpp>

#include "data/data_extenstions.h"
#include "data/enums.h"
#include "data/fighter_ids.h"

struct DataChests;

NAMED_ENUM(AttributeType, Speed, Hp, Atk, Energy, PassiveSkill);

/// The kind of a card, which is its row in the card table.
NAMED_ENUM(CardType, SpiritOfTheDragon, WrathOfTheDragon, ImmortalDragon, PowerOfWin,
           LegendOfPirates, PirateTreasures, BreathOfDeath, TheWorldOfTheShinigami, ImmortalSoul,
           ShadowOfTheNinja, Ninjutsu, PowerOfGreatBeast, SpeedOSound, OnePunch, Disaters,
           TheGuardianOfEarth, LendMeYourPower, MotherEarth, TimeRewind, TheSupreme,
           RulersOfTheUniverse, Hopeless, Invincible, TheLastToDie, MainCharactersAreTheBest,
           MainCharactersNeverDie, WhenWeUnite, ThePowerOfScience, OneFasterThanTwo, WeAreOne,
           StrongerThanEver);

/// One line of a card: in the table a range and its weight in the draw, on an owned card also the
/// amount that was rolled.
struct ItemAttributes {
    AttributeType attType = AttributeType::Speed;
    float valIncrease = 0;
    int line = 0;
    float percent = 0;
    float minValRandom = 0;
    float maxValRandom = 0;
};
BOOST_DESCRIBE_STRUCT(ItemAttributes, (),
                      (attType, valIncrease, line, percent, minValRandom, maxValRandom))

/// One owned card. Only who wears it changes after it has been rolled.
struct ItemProgress {
    int ID = 0;  ///< its row in the card table
    std::string Name;
    bool IsEquipped = false;
    CharacterID IDHeroUse = CharacterID::GokuNormal;  ///< kept when the card is taken off
    ::CardType CardType = ::CardType::SpiritOfTheDragon;
    ::StarType StarType = ::StarType::OneStar;
    ::SetType SetType = ::SetType::DRAGON;
    int LimitLine = 0;
    std::vector<TagList> tagCanUse;
    std::vector<ItemAttributes> lstAttributes;
    SetBonus dictAttBySet;
    ::PassiveSkillType PassiveSkillType = ::PassiveSkillType::Angry;  ///< counts from three stars

    bool HasPassive() const { return StarType >= ::StarType::ThreeStars; }

    /// A new card out of this chest. The card tutorial always gets the same kind, which fits the
    /// first hero.
    static std::shared_ptr<ItemProgress> Random(const DataChests& chest, bool isTutorial = false);
    /// A new card of any kind, each number of stars as likely as the others.
    static std::shared_ptr<ItemProgress> Random();

    /// Sets `LimitLine` by the stars.
    void GetLimitLine();
    /// How many lines a card of that many stars has.
    static int LinesByStar(::StarType star);
    /// Only the first lines of a star's offer, this many, can be drawn.
    static constexpr std::size_t kDrawableLines = 4;
};

using CardPtr = std::shared_ptr<ItemProgress>;
