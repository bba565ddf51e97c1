// The vocabulary that the saved state, the tables, the fight and the menus share. Saves hold the
// numbers of these members, so new ones go at the end.
#pragma once

#include "engine/base/enum.h"

/// `Pvp` is a league fight, `Challenge` the daily challenge, `PowerChallenge` the tower and
/// `ApePlanet` the weekday raid.
NAMED_ENUM(GameMode, Story, Versus, Trainning, Tournament, Pvp, Challenge, PowerChallenge,
           ApePlanet);

NAMED_ENUM(DifficultMode, Easy, Normal, Hard, Hell, God);

/// Not in order of strength: `Ranks::Order` gives that. A "1" is shown as a plus sign.
NAMED_ENUM(RankID, E, D, C, B, A, S, SS, U, L, SL, A1, B1, C1, S1, SS1, B2, E1, S2, A2, D1, SL2,
           SL1, SSL, SSL1, BE, BE1);

/// How a hero is obtained (`CoinPvp`: gems, `VipMember`: the star pass), or what a gift holds.
NAMED_ENUM(TypeUnlock, Coin, CoinPvp, Souls, VipMember, Hero, Dollar, Flashsale);

NAMED_ENUM(TypeUniverse, Dragonball, NarutoComic, OnePiece, MarvelDC, Bleach, Manga, Saitama);

NAMED_ENUM(TypeWeapon, Melee, Sword, Gun);

/// The special form that a hero's first breakthrough unlocks.
NAMED_ENUM(SkillSpecialID, Kaioken, Ozaru, Villanious, Bersek, GodlyAura, Kurama, Sasunoo,
           DragonForm, OtherDimension, GedoMazo, Haki, DeathAura, SeriousMode, SuperEnergy,
           SpeedPower, SuperStrength, UniversalForce, FriendPower);

/// The colour of a ki aura.
NAMED_ENUM(TypeColorKI, Blue, Green, Orange, Pink, Purple, Red, White, Yellow, Black);

/// A hero's tags decide which cards fit and which star missions it can meet.
NAMED_ENUM(TagList, Team7, Team10, Team3, Leaf, Sand, Fog, Rain, Stone, Cloud, Lord, Villain,
           Sesuka, Taruno, Liu, Sasaki, Jaara, Orochi, Itaki, Modoro, DawnClan, LegendTrio, Sage,
           GreatOpponent, MagicEye, Taijutsu, None);

/// A skill slot's row in the active-skill table.
NAMED_ENUM(TypeActiveSkill, MeleeAtkGoku, Skill1_SpamGoku, Skill_Kame, Skill_SpiritBomb,
           Blade_Sword);

/// Which attacks a computer opponent favours.
NAMED_ENUM(AIStyle, None, Style1, Style2, Style3, Style4, StyleSpamSkill1, StyleTeleportAndMelee,
           StyleSkillPower1, StyleSkillPower2, StyleTeleportAndPower2, StyleTeleportAndPower1And2);

NAMED_ENUM(TypeMissionStar, WinLevel, Win70PercentHP, Make10Hit, CharType, TagType, TimeType,
           SkillType1, SkillType2, HPType1, HPType2, HitComboType, DpsType, SpecialSkillType,
           FirstAttackType);

/// A chapter of the story.
NAMED_ENUM(SAGA, SpacePortal, TheRiseOfEvils, Awakening, SpacePortal2, TheDivineHero,
           RiseOfTheEvilOmniKing, DarkYokuSaga, BrylEvilWhiteSaga, ManagaAndComicConflict, Hopeless,
           HeroesTournament);

NAMED_ENUM(StarType, OneStar, TwoStars, ThreeStars, FourStars, FiveStars);

NAMED_ENUM(SetType, DRAGON, PIRATE, THEDEATH, ULTIMATENINJA, ONEPUNCH, EARTH, GOD, RIVAL, MANGA,
           COMIC, FUSION, NONE);

/// The passive that a card of three stars or more carries.
NAMED_ENUM(PassiveSkillType, Angry, PerfectForm, ComboOfGod, HurryUp, Hakai);

NAMED_ENUM(SoulsID, Soul1, Soul2, Soul3, Soul4, Soul5, Soul6, Soul7, Soul8, Soul9, Soul10, NOTHING);
inline constexpr int kSoulKinds = ToIndex(SoulsID::NOTHING);

/// `CoinPvp` and `PvpCoin` are paid in gems, here and below.
NAMED_ENUM(TypeReward, Coins, CoinPvp, Souls, Key);
NAMED_ENUM(TypeCardGiftBox, Coin, PvpCoin);
NAMED_ENUM(ResourceGame, Coin, CoinPvp, Soul, Hero, None);

/// Every kind of chest has its own key.
NAMED_ENUM(ChestType, Common, Unrare, Rare, Epic, Legendary);
using KeyType = ChestType;

NAMED_ENUM(LuagueType, Beginner, Amateur, ProPlayer, TopPlayer, Legend, God, AllAboves);
inline constexpr int kLeagueCount = ToIndex(LuagueType::AllAboves) + 1;

NAMED_ENUM(TimeType, hours, Minutes, Seconds);
