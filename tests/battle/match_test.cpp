/*
 * Plays whole matches through the Duel fixture and checks what the fight manager, its fighters and
 * its screens record or show. A test loads or begins a match, writes public fields of the fight or
 * fighters to reach a situation, then moves time on with Steps or Wait, or polls with Eventually
 * where the exact moment is not fixed. Choices such as the fighters or the tutorial flag are
 * written before Load. Progress, coins and the mission table are static data that a new Begin does
 * not reset as a whole, so tests that replace or mark missions put the old list back.
 */
#include "battle/fight_hud.h"
#include "battle/fighter/fighter_body.h"
#include "battle/screens/countdown.h"
#include "battle/screens/form_lose.h"
#include "battle/screens/form_save_me.h"
#include "battle/screens/form_tutorial_in_game.h"
#include "battle/screens/form_win.h"
#include "battle/sound_control_in_game.h"
#include "data/modes/data_tower_mode.h"
#include "data/save/key_data.h"
#include "engine/audio/audio_source.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "modes/league/form_gift_card.h"
#include "modes/league/form_result_pvp.h"
#include "modes/tower/popup_select_item.h"
#include "support/duel_test.h"
#include "support/menu_test.h"

using Match = Duel;

TEST_F(Match, MissionsAskForWhatTheySayAndOnlySomeNeedTheWin) {
    Begin();
    // Twenty seconds played is the divisor for the damage rates below: 400 / 20 = 20 while the foe
    // stands, 1000 / 20 = 50 once it has fallen. Limits of 20 and 50 therefore pass and 21 and 51
    // fail, which shows that the limit itself counts as met.
    Fight().timeDuration = Fight().timePlaying = 20;
    Fight().hitComboHightest = 6;
    Fight().idFirstAtk = 0;
    hero().Hp = 500;
    foe().Hp = 600;
    hero().isUsedSkill1 = true;
    hero().skillTypeUsing = SkillType::Skill1;

    using enum TypeMissionStar;
    const struct {
        MisionData mission;
        bool ifWon, ifNot;
    } cases[] = {
        {{WinLevel}, true, false},
        {{.typeMission = TimeType, .timeToWin = 20}, true, false},
        {{.typeMission = TimeType, .timeToWin = 19}, false, false},
        {{.typeMission = SkillType1, .idSkill = 1}, true, false},
        {{.typeMission = SkillType2, .idSkill = 1}, false, false},
        {{.typeMission = SkillType2, .idSkill = 2}, true, false},
        {{.typeMission = SkillType2, .idSkill = 5}, false, false},
        {{.typeMission = HPType1, .percentHP = 0.5f}, true, false},
        {{.typeMission = HPType2, .percentHP = 0.5f}, false, false},
        {{.typeMission = HitComboType, .hitCombo = 6}, true, true},
        // Standing, the foe has lost 400 in 20 s; fallen, all of its 1000.
        {{.typeMission = DpsType, .dps = 20}, true, true},
        {{.typeMission = DpsType, .dps = 21}, true, false},
        {{.typeMission = DpsType, .dps = 50}, true, false},
        {{.typeMission = DpsType, .dps = 51}, false, false},
        {{FirstAttackType}, true, true},
        {{SpecialSkillType}, false, false},
    };
    // The standing fight has to be judged first, because OnWin below changes the result for good.
    // Only the combo, first attack and lower damage rate missions pass here.
    for (const auto& [mission, ifWon, ifNot] : cases) {
        EXPECT_EQ(Fight().CheckCompletedMission(mission), ifNot) << EnumName(mission.typeMission);
    }
    Fight().OnWin();
    for (const auto& [mission, ifWon, ifNot] : cases) {
        EXPECT_EQ(Fight().CheckCompletedMission(mission), ifWon) << EnumName(mission.typeMission);
    }
}

// Starting heights are read straight after Load, before any step, while the soles are measured
// after one step.
TEST_F(Match, TwoFormsStartLowerAndStillStandOnTheDrawnFloor) {
    const struct {
        CharacterID hero, foe;
        float heroY, foeY;
    } cases[] = {
        {CharacterID::Zeno, CharacterID::OrichimaruWhiteSnake, -4.9f, -5.43f},
        {CharacterID::OrichimaruWhiteSnake, CharacterID::Zeno, -5.43f, -4.9f},
        {CharacterID::GokuNormal, CharacterID::VegetaNormal, -4.4f, -4.4f},
    };
    for (const auto& [heroForm, foeForm, heroY, foeY] : cases) {
        SCOPED_TRACE(EnumName(heroForm));
        // Load builds the fighters from these three selections, so they are replaced before it in
        // each round.
        DataCache::charHeroSelected = GameManager::GetCharacterData(heroForm);
        VariableSystem::charEnemySelected = foeForm;
        DataCache::enemyDataSelected = DataExtenstions::GetEnemyData(foeForm);
        Load();
        EXPECT_FLOAT_EQ(hero().Position().y, heroY);
        EXPECT_FLOAT_EQ(foe().Position().y, foeY);
        Steps(1);
        // Going through Foe() reaches both fighters as FighterBase, since the hero and the
        // opponent have different types of their own and could not share one list.
        for (const FighterBase* fighter : {&hero().Foe(), &foe().Foe()}) {
            // The body's position is taken at the hip, so the soles lie one hip height below it,
            // scaled by the fighter's own size. Without the scale a larger or smaller form would
            // seem to float or sink.
            const float soles = fighter->body->Object().Position().y -
                                Skeleton::kHipHeight * fighter->Object().localScale.y;
            EXPECT_NEAR(soles, Field::kFloorY, 1e-4f) << EnumName(fighter->charID);
        }
    }
}

TEST_F(Match, TheIntroFadesTheControlsInOnTheManagerThoughTheirGroupIsHidden) {
    Load();
    Widget& controls = *Fight().canvasGroup;
    ASSERT_TRUE(Eventually([&] { return controls.alpha > 0.1f; }, 3));
    // The fade must still be under way when the group is hidden. Were alpha already 1, the last
    // check would pass without the fade having continued.
    ASSERT_LT(controls.alpha, 1);
    controls.Object().SetActive(false);
    Wait(1);
    EXPECT_FLOAT_EQ(controls.alpha, 1);
}

TEST_F(Match, AWorseReplayShowsItsOwnStarsAndKeepsTheBest) {
    // A reference, not a copy, so the count at the end sees the marks left by the replay.
    const auto& missions = DataStarStoryMode::instance->arrDataLevel[0].missions;
    Begin();
    Fight().OnWin();
    EXPECT_EQ(VariableSystem::StarCollect, 3);
    Begin();
    Fight().OnLose();
    // The marks belong to the latest match and are all gone after the lost replay, while
    // StarCollect still holds the 3 stars of the win.
    EXPECT_EQ(std::ranges::count(missions, true, &MisionData::IsCompleted), 0);
    EXPECT_EQ(VariableSystem::StarCollect, 3);
}

TEST_F(Match, ALossLeavesTheFirstStarDarkEvenWhenItsMissionWasMet) {
    auto& missions = DataStarStoryMode::instance->arrDataLevel.at(0).missions;
    // The mission table is static and would carry this test's missions into later ones, so a copy
    // is kept to restore it.
    const auto kept = missions;
    using enum TypeMissionStar;
    // Met by any fight, lost or won.
    const MisionData anyCombo{.typeMission = HitComboType};
    missions = {anyCombo, anyCombo, {WinLevel}};
    Begin();
    Fight().OnLose();
    const FormLose& screen = *Fight().formLose;
    ASSERT_TRUE(Eventually([&] { return screen.isOpened; }, 10));
    missions = kept;

    // Collects the active flags of the objects with this id, walking depth first with a parent
    // before its children, so positions in the result follow the order of the stars in the tree.
    // ActiveSelf ignores hidden ancestors.
    const auto lit = [&](std::string_view name) {
        std::vector<bool> shown;
        // A lambda cannot name itself, so it receives itself as an argument in order to recurse.
        const auto walk = [&](const auto& self, const GameObject& object) -> void {
            for (const auto& child : object.Children()) {
                if (child->id == name) shown.push_back(child->ActiveSelf());
                self(self, *child);
            }
        };
        walk(walk, screen.Object());
        return shown;
    };
    // The first two missions are met and the third needs a win. The first star stays dark all the
    // same, and only the second is lit.
    EXPECT_EQ(lit("arrStarsOn"), (std::vector{false, true, false}));
    EXPECT_EQ(lit("arrStarOnTop"), (std::vector{true, false, false}));
}

TEST_F(Match, ScoringMarksTheMissionsMetAndClearsNoMark) {
    auto& missions = DataStarStoryMode::instance->arrDataLevel.at(0).missions;
    const auto kept = missions;
    // The marks are set after Begin because starting a match clears them; set earlier, they would
    // be gone before OnLose could be tested.
    Begin();
    // The level's missions all ask for a win.
    for (MisionData& mission : missions) mission.IsCompleted = true;
    Fight().OnLose();
    EXPECT_EQ(std::ranges::count(missions, true, &MisionData::IsCompleted), 3);
    // All three marks survive, yet none is counted as a star for this lost match.
    EXPECT_EQ(VariableSystem::StarCollect, 0);
    missions = kept;
}

TEST_F(Match, AWinPaysAndCountsOnceEvenWithNoTimeOnTheClock) {
    Begin();
    const int coins = VariableSystem::Coins;
    Fight().isEndMatch = true;
    // Damage per second would divide by this zero, so the stored record has to stay at 0 further
    // down.
    Fight().timePlaying = 0;
    // The win is reported twice, and the result screen is opened by hand later. Neither repetition
    // may pay or count again.
    Fight().OnWin();
    Fight().OnWin();
    Wait(7);
    Fight().formWin->Open();
    Wait(1);
    // The whole sequence adds exactly two coinAdd: with a coinAdd of 100 the player gains 200,
    // however often the win is reported or the screen opened.
    EXPECT_EQ(VariableSystem::Coins, coins + 2 * VariableSystem::levelStoryCurrent->coinAdd);
    EXPECT_EQ(VariableSystem::CountMatchWin, 1);
    EXPECT_EQ(VariableSystem::LevelMax, 2);
    EXPECT_EQ(ObscuredPrefs::GetInt("highestDPS"), 0);

    // A doubling by video, which no button asks for, pays the win's coins once more.
    Fight().formWin->CallbackWatchAds();
    EXPECT_EQ(VariableSystem::Coins, coins + 3 * VariableSystem::levelStoryCurrent->coinAdd);
}

TEST_F(Match, ALeagueWinCountsOnceHoweverOftenItsResultOpens) {
    Begin(GameMode::Pvp);
    Fight().OnWin();
    Fight().OnWin();
    Wait(7);
    ASSERT_TRUE(Fight().formResultPvp->isOpened);
    // The screen is already open here, so this second Init is the repetition that could count the
    // win again. Wins and matches played must both stay at 1.
    Fight().formResultPvp->Init(true);
    EXPECT_EQ(VariableSystem::CountMatchWinPvp, 1);
    EXPECT_EQ(ObscuredPrefs::GetInt(KeyData::keyCountMatchWinLeague + 0), 1);
    EXPECT_EQ(ObscuredPrefs::GetInt(KeyData::keyCountMatchLeague + 0), 1);
}

// Items act on what the previous one left, so the expected numbers hold only in this order.
TEST_F(Match, RunItemsStackAndKeepToTheirLimits) {
    Begin();
    hero().Hp = 600;
    hero().MoveSpeed = 12;
    Fight().AddItem(ItemPCMode::MaxHpUpLv2);
    // The check is on the missing health, not on the new maximum, so it does not depend on how
    // much the item adds.
    EXPECT_FLOAT_EQ(hero().MaxHp - hero().Hp, 400);
    Fight().AddItem(ItemPCMode::RegenHPLv3);
    EXPECT_FLOAT_EQ(hero().Hp, 1200);
    Fight().AddItem(ItemPCMode::AtkUpLv3);
    EXPECT_FLOAT_EQ(hero().damageSaved, 130);
    Fight().AddItem(ItemPCMode::MaxSpeedUpLv3);
    Fight().AddItem(ItemPCMode::MaxSpeedUpLv3);
    // Two equal items take the speed from 12 to 19, a gain of 7 in all.
    EXPECT_EQ(hero().MoveSpeed, 19);
}

TEST_F(Match, SlowMotionComesBackToExactlyOneButNotWhilePaused) {
    Begin();
    Fight().PlaySlowMotionEffect(0.4f, 0.5f);
    Wait(1);
    // Compared exactly on purpose: a scale left at 0.999 would go on slowing the game after the
    // effect.
    EXPECT_EQ(Time::Scale(), 1);
    Fight().PlaySlowMotionEffect(0.4f, 0.5f);
    // The pause comes while the effect is still running. When the effect ends it must not write 1
    // over the pause's 0, and the wait of 2 is twice what the first effect was given to finish.
    Fight().OnClickPause();
    Wait(2);
    EXPECT_EQ(Time::Scale(), 0);
}

TEST_F(Match, TheBarsFillInHalfASecondThenShowHealthAndKiAsTheyAreGainsToo) {
    const auto health = [] { return Fight().hud->heroPanel->imgHealth->fillAmount; };
    Load();
    // Timing starts when the bar first moves, as the intro before it has no fixed length here.
    // Half of the half second later the bar should be at 0.25 / 0.5 = 0.5, and the tolerance
    // covers the frame or so by which polling notices the start late.
    ASSERT_TRUE(Eventually([&] { return health() > 0; }, 3));
    Wait(0.25f);
    EXPECT_NEAR(health(), 0.5f, 0.05f);
    Wait(0.25f);
    EXPECT_FLOAT_EQ(health(), 1);

    Begin();
    // Health drops to a quarter and is shown for one step before it is refilled, so the next step
    // has to display a rise. A bar that eased upwards would not be full after a single step.
    hero().Hp = hero().MaxHp / 4;
    hero().Ki = 0;
    Steps(1);
    hero().Hp = hero().MaxHp;
    hero().Ki = hero().MaxKi;
    Steps(1);
    EXPECT_FLOAT_EQ(health(), 1);
    EXPECT_FLOAT_EQ(Fight().hud->heroPanel->imgKi->fillAmount, 1);
}

TEST_F(Match, TheSameSeedAndInputGiveTheSameFight) {
    const auto play = [this] {
        // Seeded before Begin, so that random draws made while the match starts are repeated as
        // well.
        Random::Seed(7);
        Begin();
        Fight().isTesting = false;
        // Far more health than 120 taps can take away, so neither fighter falls and the match does
        // not end midway.
        hero().Hp = hero().MaxHp = foe().Hp = foe().MaxHp = 100'000;
        Wait(8);
        std::vector<float> story;
        for (int beat = 0; beat < 120; ++beat) {
            Tap(std::array{"J", "K", "J", "U", "L", "I"}[beat % 6]);
            Steps(9);
            // Four numbers a beat over 120 beats give 480 values for one run.
            story.insert(story.end(),
                         {hero().Hp, hero().Position().x, foe().Hp, foe().Position().x});
        }
        // Both sides must have been hit, otherwise two fights in which nothing happened would also
        // compare equal.
        EXPECT_LT(hero().Hp, hero().MaxHp);
        EXPECT_LT(foe().Hp, foe().MaxHp);
        return story;
    };
    // The vectors are compared value by value without tolerance, so the smallest drift between the
    // runs fails.
    EXPECT_EQ(play(), play());
}

TEST_F(Match, ACountdownThatEndsOverTheItemPickStaysAndStartsNothing) {
    Load(GameMode::PowerChallenge);
    ASSERT_TRUE(Eventually([] { return Fight().popupSelectItem->isOpened; }, 10));
    Fight().OnShowCountdown();
    // Long enough for the count to run out while the item pick is still open.
    Wait(3.5f);
    EXPECT_TRUE(Fight().imgCountdown->Object().ActiveSelf());
    EXPECT_FALSE(Fight().isStartMatch);
    EXPECT_FALSE(Fight().isRunningTime);

    Fight().popupSelectItem->Close();
    // The image was left active by the blocked count, so the count is started again on it
    // directly. The same wait now hides it and starts both the match and its clock.
    Fight().imgCountdown->OnCountDown();
    Wait(3.5f);
    EXPECT_FALSE(Fight().imgCountdown->Object().ActiveSelf());
    EXPECT_TRUE(Fight().isStartMatch);
    EXPECT_TRUE(Fight().isRunningTime);
}

TEST_F(Match, ATowerRunKeepsTheHerosComboFromOneFloorToTheNext) {
    Load(GameMode::PowerChallenge);
    ASSERT_TRUE(Eventually([] { return Fight().popupSelectItem->isOpened; }, 10));
    Fight().popupSelectItem->Close();
    // Closing may take a moment, and the match is started only once the pick is really closed.
    ASSERT_TRUE(Eventually([] { return !Fight().popupSelectItem->isOpened; }, 2));
    Fight().StartGame();
    Fight().countHitDamePlayer = 7;
    Fight().ShowHitDame(true);
    Fight().isEndMatch = true;
    Fight().OnWin();
    // The item pick opening again marks the arrival at the next floor, where the count must still
    // be 7.
    ASSERT_TRUE(Eventually([] { return Fight().popupSelectItem->isOpened; }, 15));
    EXPECT_EQ(Fight().countHitDamePlayer, 7);
}

TEST_F(Match, OnlyTheEndOfAMatchIsSounded) {
    Begin();
    const SoundControlInGame& sound = FightSound();
    // This has to be read before OnWin, which later replaces the clip.
    EXPECT_NE(sound.audioUI->Clip(), sound.arrClipsUI.at(SoundControlInGame::kFight))
        << "the opening banner is silent";
    Fight().OnWin();
    EXPECT_TRUE(Eventually(
        [&] {
            return sound.audioUI->Clip() == sound.arrClipsUI.at(SoundControlInGame::kWinBanner);
        },
        4));
}

TEST_F(Match, OnlyTheFreePrizeCardIsClickedAndSounded) {
    Begin(GameMode::Pvp);
    FormGiftCard& prizes = *Fight().formGiftCard;
    prizes.Open();
    Wait(8);
    const auto cards = prizes.Object().GetComponentsInChildren<ItemGiftCard>();
    ASSERT_EQ(cards.size(), 3u);
    int clicks = 0;
    // The signal is static and outlives this test, so the connection is tied to a local object. It
    // is declared after clicks and therefore destroyed first, which ends the connection before the
    // counter it refers to is gone.
    const Tracked listener;
    FormBase::onSoundClick.Connect(listener, [&] { ++clicks; });
    SoundControlInGame& sound = FightSound();

    cards[0]->onPick.Emit();
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(sound.audioUI->Clip(), sound.arrClipsUI.at(SoundControlInGame::kCardReveal));

    // A video pays for the second card, which turns over in silence.
    sound.PlaySoundUI(SoundControlInGame::kClick);
    // The click clip played just before serves as a marker: a reveal sound for this card would
    // have replaced it.
    cards[1]->onPick.Emit();
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(sound.audioUI->Clip(), sound.arrClipsUI.at(SoundControlInGame::kClick));
}

TEST_F(Match, AReviveOfferHeldForAVideoNeverRunsOut) {
    Begin();
    Fight().isEndMatch = true;
    Fight().OpenSaveMe();
    FormSaveMe& offer = *Fight().formSaveMe;
    ASSERT_TRUE(Eventually([&] { return offer.isOpened; }, 3));
    // Holds the offer; the 15 seconds that follow would otherwise let it run out and bring up the
    // lose screen.
    offer.CheckVideoCanPlay();
    Wait(15);
    EXPECT_TRUE(offer.isOpened);
    EXPECT_FALSE(Fight().formLose->isOpened);
}

TEST_F(Match, TheOpponentsBannerShowsTheCountItIsGivenAndTheHeroTableItsRows) {
    Begin();
    const Widget& banner = *Fight().hud->objTxtHitEnemy;
    Text& count = *Fight().hud->txtHitEnemy;
    Fight().ShowHitPlayer(7, true);
    EXPECT_TRUE(banner.Object().ActiveSelf());
    EXPECT_EQ(count.GetText(), "7");
    // The same count with the flag off hides the banner, so visibility follows the flag and not
    // the number.
    Fight().ShowHitPlayer(7, false);
    EXPECT_FALSE(banner.Object().ActiveSelf());

    // Two overloads are covered: one takes a place in the hero table and gives a record, the other
    // takes a character id and gives a pointer.
    EXPECT_EQ(GameManager::GetCharacterData(Characters::Vegeta).charId,
              DataCache::HeroTable().at(ToIndex(Characters::Vegeta)).charId);
    EXPECT_EQ(GameManager::GetCharacterData(CharacterID::LuffyNormal)->charId,
              CharacterID::LuffyNormal);
}

TEST_F(Match, TheTutorialDimsTheFightDeeplyForTheMentorAndFaintlyForALesson) {
    VariableSystem::IsTutorialIngame = true;
    Load();
    FormTutorialInGame& tutorial = *Fight().formTutorial;
    ASSERT_TRUE(Eventually([&] { return tutorial.isTutorial; }, 10));
    const Image& panel = *FindId(tutorial.Object(), "imgPanel")->GetComponent<Image>();
    // Alpha runs from 0 to 1 and is turned into a rounded 0 to 255 value, so the checks can use
    // whole numbers: 216 is an alpha of about 0.85, 16 about 0.06.
    const auto strength = [&] { return std::lround(panel.color.a * 255); };
    EXPECT_EQ(strength(), 216);
    EXPECT_EQ(panel.color.WithAlpha(1), Colors::kBlack);
    tutorial.OnNextGuide();  // the stick, a highlighted control
    EXPECT_EQ(strength(), 16);
    EXPECT_TRUE(panel.Object().ActiveInHierarchy());
}

TEST_F(Match, TheHandsGlowAndTheChargeSitOnTheLeadingHandOfATiltedBody) {
    Begin();
    // Close enough for the bodies to lean apart.
    Place(-0.5f, 0.5f);
    for (FighterBase* fighter : {&hero().Foe(), &foe().Foe()}) {
        fighter->Object().localRotation = 12;
        // The glow is switched on before the step, so that step is what puts it on the hand.
        fighter->effHandL->SetActive(true);
    }
    Steps(1);
    for (const FighterBase* fighter : {&hero().Foe(), &foe().Foe()}) {
        SCOPED_TRACE(EnumName(fighter->charID));
        // These two guards make sure that the body is really turned and shifted. On an upright,
        // centred body a hand position that ignored tilt or lean would pass too.
        ASSERT_EQ(fighter->body->Object().Rotation(), 12) << "the body stands upright";
        ASSERT_NE(fighter->body->Object().Position().x, fighter->Position().x) << "no lean";
        const Skeleton& skeleton = *fighter->skeletonRig;
        // The socket is given in the skeleton's own space; the world transform adds turn, scale
        // and lean.
        const Vec2 hand =
            skeleton.Object().WorldTransform().Apply(skeleton.SocketPosition(Socket::HandFront));
        EXPECT_NEAR(glm::distance(fighter->effHandL->Position(), hand), 0, 1e-4f);
        EXPECT_NEAR(glm::distance(fighter->Anchor(AnchorRole::Charge).Position(), hand), 0, 1e-4f);
    }
}
