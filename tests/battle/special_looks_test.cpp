/*
 * Drives SpecialSkillManager directly, switching specials on and off for either fighter, and
 * checks the stamps, aura, size and display that result. The special is read from character
 * records, so a test writes it there before calling OnUsing.
 */
#include "battle/fight_hud.h"
#include "battle/special_skill_manager.h"
#include "engine/ui/widget.h"
#include "support/duel_test.h"

namespace {

using SpecialLooks = Duel;

// The hero's special lives in the selected hero's record, the opponent's in the record found by
// the selected opponent's id. The record itself is changed, so a later call replaces the earlier
// special.
void GiveSpecial(FighterBase& fighter, SkillSpecialID id) {
    (fighter.IsHero() ? DataCache::charHeroSelected
                      : DataExtenstions::GetCharData(VariableSystem::charEnemySelected))
        ->skillId = id;
}

TEST_F(SpecialLooks, ASeriousSpecialStampsOnlyItsOwnSideWhileItLasts) {
    Begin();
    const FightHud& hud = *Fight().hud;
    for (FighterBase* fighter : {&hero().Foe(), &foe().Foe()}) {
        SCOPED_TRACE(fighter->IsHero() ? "hero" : "opponent");
        GiveSpecial(*fighter, SkillSpecialID::SeriousMode);
        const Widget& own = fighter->IsHero() ? *hud.objTextSerious : *hud.objTextSeriousEnemy;
        const Widget& other = fighter->IsHero() ? *hud.objTextSeriousEnemy : *hud.objTextSerious;
        SpecialSkillManager::OnUsing(*fighter, true);
        EXPECT_TRUE(own.Object().ActiveSelf());
        EXPECT_FALSE(other.Object().ActiveSelf());
        EXPECT_TRUE(fighter->effAura->ActiveSelf());
        SpecialSkillManager::OnUsing(*fighter, false);
        EXPECT_FALSE(own.Object().ActiveSelf());
        EXPECT_FALSE(fighter->effAura->ActiveSelf());
    }
}

TEST_F(SpecialLooks, TheOpponentsLookIsTheSpecialOfTheSelectedOpponentsRecord) {
    Begin();
    const CharacterID own = foe().charID;
    // The selected opponent is made to differ from the character that is fighting, so the two
    // records can hold different specials.
    VariableSystem::charEnemySelected =
        own == CharacterID::GokuNormal ? CharacterID::LuffyNormal : CharacterID::GokuNormal;
    DataExtenstions::GetCharData(own)->skillId = SkillSpecialID::Kaioken;
    // Called after the selection has changed, so Bersek lands in the selected record while the
    // fighter's own holds Kaioken. Growth of 0.2 both ways shows which was used.
    GiveSpecial(foe(), SkillSpecialID::Bersek);
    const Vec2 start = foe().Object().localScale;
    SpecialSkillManager::OnUsing(foe(), true);
    const Vec2 growth = foe().Object().localScale - start;
    EXPECT_NEAR(growth.x, 0.2f, 1e-4f);
    EXPECT_NEAR(growth.y, 0.2f, 1e-4f);
}

TEST_F(SpecialLooks, SomeSpecialsLeaveTheFighterLargerAfterEachUse) {
    struct Case {
        SkillSpecialID id;
        bool isHero;
        Vec2 growthAfterTwoUses;
    };
    const Case cases[] = {
        {SkillSpecialID::Villanious, true, {0.4f, 0}},
        {SkillSpecialID::Bersek, false, {0.4f, 0.4f}},
        {SkillSpecialID::SuperStrength, true, {0, 0}},
        {SkillSpecialID::Kaioken, false, {0, 0}},
    };
    Begin();
    for (const Case& one : cases) {
        SCOPED_TRACE(EnumName(one.id));
        FighterBase& fighter = one.isHero ? static_cast<FighterBase&>(hero()) : foe();
        GiveSpecial(fighter, one.id);
        // Measured anew for each case, because earlier cases may have left the same fighter
        // larger. Bersek keeps 0.2 a use, so two uses leave 0.4.
        const Vec2 start = fighter.Object().localScale;
        for (int use = 0; use < 2; ++use) {
            SpecialSkillManager::OnUsing(fighter, true);
            SpecialSkillManager::OnUsing(fighter, false);
        }
        const Vec2 growth = fighter.Object().localScale - start;
        EXPECT_NEAR(growth.x, one.growthAfterTwoUses.x, 1e-4f);
        EXPECT_NEAR(growth.y, one.growthAfterTwoUses.y, 1e-4f);
    }
}
TEST_F(SpecialLooks, TheGiantsHoldFreezesTheOpponentAndFadesTheDisplay) {
    Begin();
    SpecialSkillManager::OnOzaruSkill();
    EXPECT_TRUE(foe().isFeeze);
    EXPECT_TRUE(hero().isTransformSpecial);
    const Widget& display = *Fight().canvasGroup;
    EXPECT_FALSE(display.touchable);
    Wait(0.1f);
    // Still partly visible after 0.1 seconds and gone after 0.25, so the display fades and does
    // not vanish at once.
    EXPECT_GT(display.alpha, 0.05f);
    Wait(0.15f);
    EXPECT_NEAR(display.alpha, 0, 1e-4f);
}
}  // namespace
