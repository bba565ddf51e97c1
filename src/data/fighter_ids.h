// Who fights. Saves and art hold the numbers of these members, so new ones go at the end.
#pragma once

#include "engine/base/enum.h"

// clang-format off

/// A family of forms that share a fighting style: the outer key of the skill dispatch.
NAMED_ENUM(Characters,
    Goku, Vegeta, Gohan, Hit, Jiren, Gotenk, Krillin, Picolo, Kefla, Vegito, BlackGoku, KidBuu,
    Cell, Broly, Beerus, Trunks, Frieza, Toppo, WolfGrey, WolfYellow, Ozaru, Superman, Spiderman,
    Batman, Ironman, Thor, Hulk, Thanos, Naruto, Luffy, Ichigo, Sasuke, OnePuchMan, Gouketsu, Aizen,
    KisuleUrahara, Yhwach, Zeno, Zoro, Kaguya, Hagoromo, Kaido, Doflamingo, Madara, Sasunoo,
    DragonForm, NineTails, Kurama, Venom, CaptainAmerican, Wonderwoman, TheFlash, RockLee, Kakashi,
    GaraThieuNien, HokageDeTu, NinjaLangCat, NinjaLangSuongMu, Deidara, Jiraiya, Kabuto,
    NinjaLangMua, OrichimaruWhiteSnake, Tsunade, NinjaSuongMu3, Itachi, ItachiAtkasuki, Orochimaru,
    NinjaLangLa);

/// One form of a fighter. Its number names its look, figure and portrait.
NAMED_ENUM(CharacterID,
    GokuNormal, GokuSSJ1, GokuSSJ2, GokuSSJ3, GokuGod, GokuBlue, GokuUltra, VegetaNormal,
    VegetaSSJ1, VegetaSSJ2, VegetaMajin, VegetaSSJ4, VegetaBlue, VegetaBlue2, Beerus, BlackGoku,
    Cell, Gotenk, GohanYoung, Gohan1, Gohan2, GohanKaio, Hit, Jiren, Krillin, Picolo, VegitoNormal,
    VegitoSSJ1, VegitoBlue, VegitoUltra, KidBuu, Kefla, TrunkNormal, TrunkSSJ, Broly, Yamcha,
    BlackGokuRose, GokuNoel, FatMabuNoel, Toppo, FriezaFirst, FriezaFinal, Zamasu, ZamasuFused,
    GohanSaiyanman, Jiren2, Android17, FriezaGolden, Jiren3, Champa, ToppoFullPower, Joker,
    GogetaNormal, GokuSSJ4, GokuEvilWhite, BardockSSJ3, GogetaBlue, GogetaUltra, XenoVegeta,
    VegetaEvilWhite, Dabura, XenoCell, XenoVegeks, DarkBroly, XenoVegitoUltra, Whis, GogetaSSJ4,
    XenoTrunkSSJ2, GotenNormal, XenoTrunkSSJ3, GotenSuper, XenoGotenks, XenoTrunkNormal, GokuAngel,
    GohanBlue, GohanLimit, Raditz, Ginyu, Android16, Android18, MasterRoshi, TienMaster,
    GogetaEvilWhite, XenoGogetaSSJ4, XenoLordSlug, SupermanOrginal, SupermanPrime, SpidermanOrginal,
    SpidermanCosmic, BatmanOrginal, BatmanJustice, IronmanMark85, IronmanGodKiller, ThorOrginal,
    ThorOldKing, Hulk, Thanos, ThanosSercetWar, ThanosEndgame, NarutoNormal, NarutoSagaMode,
    NarutoTailBeastMode, NarutoKuramaLinkMode, NarutoSixPathsSaga, NarutoTheLast, LuffyNormal,
    LuffyFourthGearBOUNDMAN, LuffyThirdGear, LuffyFourthGearTankMan, LuffySecondGear,
    LuffyFourthGearSneakerman, IchigoShinigami, BankaiIchigo, HollowifiedIchigo, VastoLordeIchigo,
    FGTIchigo, FullbringIchigo, OnePunchMan, DarkGokuNormal, DarkGokuSSJ2, DarkGokuSSJ3,
    DarkGokuBlue, DarkGokuUltra, DarkGokuEvilWhite, DarkVegetaNormal, DarkVegetaSSJ2,
    DarkVegetaSSJ4, DarkVegetaBlue, DarkNarutoNormal, Genos, Gouketsu, Garou, SpeedSoundSonic,
    Aizen, KisuleUrahara, YhwachOriginalForm, YhwachSoulKingAbsorbed, SasukeShippuden,
    SasukeUchiaCurseMarkV2, SasukeMangekyoSharingan, SasukeRinnegan, SasukeTheLast, Coycutus, Sebas,
    Zarama, Mare, DemigraWhiteHair, Archon, ZamaraWhiteHair, MasterUIArchon, BrolyEvilWhite,
    BardockEvilWhite, Zeno, Kyozetsu, Leizoku, ZenoFusion, Gogetama, TrunkBlueGod, DarkLuffy,
    DarkVegeta, DarkIchigo, DarkSasuke, Demigra, GohanSSJ, PicoloGodForm, TrunkGod, BeerusFullPower,
    UchihaObito, Madara, OtsutsukiKaguya, Hagoromo, Kaido, ZoroOriginal, Doflamingo, AsuraZoro,
    LordBoros, LuffyGear5th, PicoloGod, ArchonUltra, ZenoFusionUltra, BrolyLegendary, Bardock,
    ZoroHaki, DarkNarutoSaga, DarkNarutoSixPath, DarkLuffyNormal, DarkLuffySecondGear,
    DarkLuffyThirdGear, DarkLuffyFourthGearBounceman, DarkLuffyFourthGearSneakerman,
    DarkIchigoShinigami, DarkBankaiIchigo, DarkHollowifiedIchigo, DarkVastoLordeIchigo,
    DarkFGTIchigo, DarkSasukeMaskV2, DarkSasukeMangekyoSharingan, DarkSasukeRinnegan, GogetaSSJ2,
    BardockSSJ, NineTails, Kurama, GodDragon, Sasunoo, GoldenApe, BlueApe, WhiteApe, VenomOriginal,
    CaptainAmerican, WonderWoman, TheFlash, RockLee, Kakashi, GaraThieuNien, HokageDeTu, Kankuro,
    Temari, NinjaSuongMu1, NinjaSuongMu2, Deidara, Jiraiya, Kabuto, NinjaLangMua,
    OrichimaruWhiteSnake, Tsunade, NinjaSuongMu3, ItachiNormal, NinjaLangMua2, ItachiAtkasuki,
    OrochimaruSannin, OrochimaruAkatsuki, OrochimaruOld, Shikamaru, NinjaLangLa1, NinjaLangLa2,
    Asuma, Izumo, GaraaKazakage, Zabuza, Kisame7Sword, KisameAkatsuki, NinjaLangCat1, NinjaLangCat2,
    DarkSasukeTheLast, DarkNarutoTailBeastMode, DarkNarutoKuramaLinkMode, DarkNarutoTheLast);

// clang-format on

inline constexpr int kFormCount = ToIndex(CharacterID::DarkNarutoTheLast) + 1;
