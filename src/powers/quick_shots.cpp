/*
 * Finds a fighter's quick shot in a table read from the top, where the first row that fits
 * decides. The table is built anew for each call, because some rows depend on the side, on the
 * selected hero and on `plain`.
 */
#include "powers/quick_shots.h"

#include "battle/fighter/caster.h"
#include "data/variable_system.h"
#include "powers/who.h"

namespace {
// One rule of the table: whom it fits, and the shot they get.
struct Row {
    Who who;
    QuickShot shot;
};

/// The one hero of its family who throws something else.
constexpr int kSwiftHero = 21;

// `plain` only fills in the template; the effect still comes from the row. With `plain` at 10,
// `F::Goku` gets template 10 with effect 2 and `F::Cell` template 10 with effect 10.
std::vector<Row> Rows(Caster owner, int plain) {
    using enum CharacterID;
    using F = Characters;
    // `IDSelected` counts for the hero's side alone, so an opposing `F::Gohan` gets `{plain, 2}`
    // whichever hero is selected.
    const bool isHero = owner.IsHero();
    // `HandL` is also the default of `QuickShot::from`, so the rows that use this differ from the
    // others only for the hero.
    const AnchorRole mouth = owner.Pick<AnchorRole>({AnchorRole::Skill1, AnchorRole::HandL});
    // The order matters: rows for dark forms, single characters or the hero stand above the family
    // rows that could also fit them, and would not be reached below. A hero of `F::WolfGrey` stops
    // at the empty shot and fires nothing, while an opposing one goes on to `{38, 7}` if dark and
    // to `{1, 7}` if not. Two bare numbers are the template and the effect; `F::Madara` has no
    // template because its row is a strike.
    return {
        {{GokuNoel}, {17, 18}},
        {{GogetaNormal, GogetaBlue, GogetaUltra, GokuAngel, GogetaEvilWhite}, {21, 18}},
        {{GokuEvilWhite}, {20, 2}},
        {Who::Dark({F::Goku, F::Krillin}), {23, 2}},
        {{F::Goku, F::Krillin}, {plain, 2}},
        {Who::If(isHero, {F::WolfGrey, F::WolfYellow}), {}},
        {Who::Dark({F::Vegeta, F::WolfGrey, F::WolfYellow}), {38, 7}},
        {{F::Vegeta, F::WolfGrey, F::WolfYellow}, {1, 7}},
        {Who::If(isHero && VariableSystem::IDSelected == kSwiftHero, {F::Gohan}), {13, 2}},
        {{F::Gohan}, {plain, 2}},
        {{F::Hit}, {3, 12}},
        {{F::Jiren}, {4, 12}},
        {{F::Gotenk}, {9, 2}},
        {{F::Picolo}, {5, 8}},
        {{F::Kefla, F::Doflamingo}, {11, 10}},
        {Who::If(isHero, {XenoVegitoUltra}), {24, 12}},
        {{VegitoNormal}, {7, 7}},
        {{F::Vegito, F::Zoro}, {14, 7}},
        {{F::BlackGoku}, {8, 12}},
        {{F::KidBuu}, {8, owner.Pick<int>({8, 12})}},
        {{F::Cell}, {plain, 10}},
        {{DarkBroly}, {23, 12}},
        {{F::Broly}, {15, 10}},
        {{UchihaObito}, {12, 22}},
        {{F::Beerus, F::Zeno, F::Kaguya}, {6, 8}},
        {{F::Trunks, F::Aizen}, {12, owner.Pick<int>({22, 8})}},
        {{F::Frieza}, {7, 7}},
        {{F::Toppo}, {0, 2}},
        {{F::Ozaru}, {.index = 25, .delay = 0.25f}},
        {{F::Superman}, {.index = 26, .from = mouth}},
        {{F::Spiderman, F::Venom}, {27, 2}},
        {{F::Batman}, {29, 2}},
        {{F::Ironman}, {30, 2}},
        {{F::Thor, F::TheFlash}, {28, 2}},
        {{F::Hulk}, {31, 2}},
        {{F::Thanos}, {32, 2}},
        {{NarutoKuramaLinkMode, NarutoSixPathsSaga, DarkNarutoSixPath, DarkNarutoKuramaLinkMode},
         {42, 22}},
        {{NarutoTheLast}, {1, 7}},
        {{F::Naruto, F::RockLee, F::Kakashi, F::GaraThieuNien, F::HokageDeTu, F::NinjaLangCat,
          F::Deidara, F::Jiraiya, F::Kabuto, F::NinjaLangMua, F::OrichimaruWhiteSnake, F::Tsunade,
          F::Itachi, F::ItachiAtkasuki, F::Orochimaru, F::NinjaLangLa},
         {33, 2}},
        {{LuffyNormal, LuffyThirdGear, LuffySecondGear, Gouketsu, LuffyGear5th, DarkLuffyNormal,
          DarkLuffySecondGear, DarkLuffyThirdGear},
         {34, 2}},
        {{LuffyFourthGearTankMan, OnePunchMan, Garou, Gogetama, LordBoros,
          DarkLuffyFourthGearBounceman},
         {.index = 34, .delay = 0.4f}},
        {{LuffyFourthGearBOUNDMAN, LuffyFourthGearSneakerman, DarkLuffyFourthGearSneakerman},
         {35, 2}},
        {{Genos}, {0, 2}},
        {{SpeedSoundSonic}, {.index = 37, .effect = 22, .delay = 0.3f}},
        {{F::Ichigo, F::Kaido, F::NinjaLangSuongMu}, {.index = 24, .effect = 22, .delay = 0.3f}},
        {{F::Sasuke}, {36, 2}},
        {{F::KisuleUrahara}, {24, 12}},
        {{F::Yhwach}, {.index = 39, .effect = 7, .delay = 0.3f, .seconds = 0.7f}},
        {{F::Hagoromo}, {40, 2}},
        {{F::Madara}, {.seconds = 1, .isStrike = true}},
        {{F::Sasunoo}, {.index = 14, .effect = 7, .delay = 0.3f}},
        {{F::DragonForm, F::NineTails, F::Kurama}, {.index = 41, .delay = 0.3f, .from = mouth}},
        {{F::CaptainAmerican}, {43, 7}},
        {{F::Wonderwoman}, {44, 7}},
    };
}
}  // namespace

QuickShot QuickShotOf(const FighterBase& fighter, int plain) {
    // The rows must stay alive while `row` points into them; the shot is copied out before they
    // go.
    const std::vector<Row> rows = Rows(fighter.side, plain);
    const Row* row = FirstFor(fighter, rows);
    // A fighter that fits no row gets the default shot, which has no template and so fires
    // nothing.
    return row ? row->shot : QuickShot{};
}
