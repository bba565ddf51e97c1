/*
 * Checks how the versus screen dresses its two fighters, both when a side is set directly and when
 * the form opens from the selections in DataCache. The figures are told apart by their order in
 * the hierarchy: the hero first, then the bot.
 */
#include "data/data_extenstions.h"
#include "engine/anim/figure.h"
#include "engine/scene/blueprint.h"
#include "menu/hub/form_vs.h"
#include "support/data_test.h"

namespace {

using VersusIntro = DataTest;

TEST_F(VersusIntro, ActiveCharDressesOneSideAsTheHeroOfThatRowAndLeavesItsClip) {
    GameObject& root = Blueprint::FromText("<include src='screens/menu/form_vs'/>").Instantiate();
    FormVS& intro = *root.GetComponentInChildren<FormVS>();
    const auto figures = root.GetComponentsInChildren<Figure>();
    ASSERT_EQ(figures.size(), 2u);
    Figure& hero = *figures[0];
    Figure& bot = *figures[1];
    // Held as a copy, so a later clip change on the figure can't alter the expected value.
    const std::string clip = bot.CurrentClip();

    intro.ActiveChar(38, false);
    // Looks are named by the character id's index as text, not by the table row 38.
    EXPECT_EQ(bot.CurrentLook().name, std::to_string(ToIndex(Hero(38).charId)));
    EXPECT_EQ(bot.CurrentClip(), clip);
    EXPECT_NE(hero.CurrentLook().name, bot.CurrentLook().name) << "the other side is untouched";

    intro.SetActiveHero(hero.CurrentLook().name, true, 1);
    EXPECT_EQ(hero.CurrentClip(), "idle_air");
}

TEST_F(VersusIntro, OpeningShowsBothFightersAsTheyStandWithNoEntranceOfTheirOwn) {
    GameObject& root = Blueprint::FromText("<include src='screens/menu/form_vs'/>").Instantiate();
    const auto figures = root.GetComponentsInChildren<Figure>();
    ASSERT_EQ(figures.size(), 2u);
    const std::string heroClip = figures[0]->CurrentClip();
    const std::string botClip = figures[1]->CurrentClip();
    // With no hero chosen, Open must fall back to the first entry of arrCharData.
    DataCache::charHeroSelected = nullptr;
    DataCache::enemyDataSelected = DataExtenstions::GetEnemyByLevel();

    root.GetComponentInChildren<FormVS>()->Open();
    // Lets time pass, so a clip started shortly after opening would be caught too.
    Wait(1);
    EXPECT_EQ(DataCache::charHeroSelected, DataCache::arrCharData.at(0));
    EXPECT_EQ(figures[0]->CurrentLook().name, std::to_string(ToIndex(Hero(0).charId)));
    EXPECT_EQ(figures[0]->CurrentClip(), heroClip);
    EXPECT_EQ(figures[1]->CurrentClip(), botClip);
}

}  // namespace
