/*
 * Opens the raid screen with a boss that has no health left, then follows its animation and
 * searches the visible texts.
 */
#include <string>

#include "data/modes/data_ape_planet_mode.h"
#include "engine/anim/figure.h"
#include "engine/ui/text.h"
#include "menu/menu_manager.h"
#include "modes/raid/form_ape_planet.h"
#include "support/menu_test.h"

namespace {

class RaidScreen : public MenuTest {};

TEST_F(RaidScreen, AFallenBossRoarsAsItAppearsAndNoStampCoversIt) {
    // The health is set before opening, so the screen already starts with a fallen boss.
    DataApePlanetMode::instance->hpBossCurrent = 0;
    FormApePlanet& raid = *Menu().formApePlanet;
    raid.Open();
    Steps(1);

    const Figure* shown = nullptr;
    for (const Figure* figure : raid.Object().GetComponentsInChildren<Figure>()) {
        // Inactive figures are passed over; if several are active, the last one is kept.
        if (figure->Object().ActiveInHierarchy()) shown = figure;
    }
    ASSERT_NE(shown, nullptr);
    const Figure& boss = *shown;
    EXPECT_EQ(boss.CurrentClip(), "stance");
    Wait(2.1f);
    EXPECT_EQ(boss.CurrentClip(), "ki_charge_a");
    for (Text* text : raid.Object().GetComponentsInChildren<Text>()) {
        // Leaving out the first letter finds the word with either a capital or a small one.
        if (text->Object().ActiveInHierarchy())
            EXPECT_EQ(text->GetText().find("estroy"), std::string::npos) << text->Object().name;
    }
}

}  // namespace
