/*
 * Plays duels against the computer's fighter and checks its numbers, its reactions to hits and the
 * choices of its AI. Most tests begin a match, place both fighters, set fields such as Ki or Hp by
 * hand and then step time until a state or position can be compared. Tests of the AI clear
 * isTesting so that it picks its own moves; the others call its attacks directly. Random choices
 * are made repeatable by searching for a seed whose first draws give the wanted outcome and
 * seeding again just before the call under test.
 */
#include <set>

#include "battle/enemy/attack_weights.h"
#include "battle/screens/form_tutorial_in_game.h"
#include "core/random_by_weight.h"
#include "engine/anim/animator.h"
#include "engine/physics/collider.h"
#include "support/duel_test.h"

namespace {

class Opponent : public Duel {
protected:
    /// The hero's punch touches the opponent, under the first seed whose draws make it blocked or
    /// not and, for a hero with bloodthirst, drain it or not.
    void Punch(bool isBlocked, bool drains) {
        // These draws copy the order and ranges of those made when a punch lands: first the block,
        // then, only with bloodthirst, the drain. If that code draws in another order, the seed
        // found here no longer forces the outcome.
        const auto decides = [&] {
            if ((Random::Range(1, 13) == 2) != isBlocked) return false;
            return !hero().isBloodThirst || (Random::Range(0, 100) == 1) == drains;
        };
        std::uint64_t seed = 1;
        for (Random::Seed(seed); !decides(); Random::Seed(++seed)) {
        }
        // The search has used up the draws, so the same seed is set again for the collision to see
        // them from the start.
        Random::Seed(seed);
        GameObject& fist = *hero().collPunchs.front();
        static_cast<Component&>(foe()).OnCollisionEnter(
            {fist, *fist.GetComponent<Collider>(), foe().Position()});
    }
};

TEST(AttackWeights, SharesMoveAwayFromWhatKiCannotPay) {
    struct Case {
        float ki;
        bool isNear;
        std::array<float, 5> expected;
    };
    // The costs belong to attacks 1 to 4; attack 0 is free. At 149 ki the attack that costs 150
    // drops out and its 5 is split over the other four, 1.25 each. At 99 and near, two drop out
    // and 10 / 3 = 3.33 goes to each of the remaining three. At 14 nothing can be paid for and
    // attack 0 takes the full 100.
    for (const Case& one : {Case{150, false, {5, 80, 5, 5, 5}},
                            {149, true, {6.25f, 81.25f, 6.25f, 0, 6.25f}},
                            {99, true, {8.33f, 83.33f, 0, 0, 8.33f}},
                            {99, false, {0, 85, 0, 0, 10}},
                            {14, false, {100, 0, 0, 0, 0}}}) {
        const auto weights = AttackWeights::OfStyle(AIStyle::Style2)
                                 .Affordable(one.ki, {15, 100, 150, 25}, one.isNear)
                                 .InOrder();
        for (size_t i = 0; i < weights.size(); ++i) {
            EXPECT_NEAR(weights[i], one.expected[i], 0.01f) << one.ki << " ki, attack " << i;
        }
    }
}

TEST_F(Opponent, AStoryLevelGivesItHalfOfTwiceTheLevelsKi) {
    VariableSystem::levelStoryCurrent->kiMax = 125;
    Load();
    EXPECT_EQ(foe().MaxKi, 250);
    EXPECT_EQ(foe().Ki, 125);
    EXPECT_FLOAT_EQ(foe().incPowerKI, 1.054f);
}

TEST_F(Opponent, ATournamentFightKeepsTheHealthItWasGiven) {
    Begin();
    // A value below full health is set before the numbers are worked out a second time, so that a
    // refill would show.
    foe().Hp = 300;
    VariableSystem::gameMode = GameMode::Tournament;
    foe().InitInfor();
    EXPECT_EQ(foe().Hp, 300);
    EXPECT_EQ(foe().Ki, 100);
}

TEST_F(Opponent, ASkillHitChecksTheComboBonusEvenForNoDamageButNotInTheTutorial) {
    Begin();
    struct Case {
        float damage;
        bool isTutorial;
        int nextCombo;
        float hp;
    };
    // A skill hit adds two to the count, 8 + 2 = 10, which reaches the threshold of 10 and moves
    // it on to 20, even when the hit does no damage. In the tutorial the count still rises, but
    // neither the threshold nor the health changes.
    for (const Case& one : {Case{0, false, 20, 1000}, {50, false, 20, 950}, {50, true, 10, 1000}}) {
        Fight().formTutorial->isTutorial = one.isTutorial;
        Fight().countHitDamePlayer = 8;
        foe().minCheckCombo = 10;
        foe().Hp = 1000;
        Hit(foe(), one.damage);
        EXPECT_EQ(Fight().countHitDamePlayer, 10) << one.damage << " " << one.isTutorial;
        EXPECT_EQ(foe().minCheckCombo, one.nextCombo) << one.damage << " " << one.isTutorial;
        EXPECT_EQ(foe().Hp, one.hp) << one.damage << " " << one.isTutorial;
        Wait(1);
    }
    Fight().formTutorial->isTutorial = false;
}

TEST_F(Opponent, AFirstPowerItCannotPayStillNamesItsSlotAndStrikesInstead) {
    Begin();
    Place(0, 2);
    foe().powerSkillCount = 1;
    // The first power costs 100, so 50 is too little and the call has to turn into a melee attack.
    foe().Ki = 50;
    foe().OnSkillPower1();
    EXPECT_EQ(foe().powerSkillCount, 0);
    EXPECT_FALSE(foe().IsOnSkillPower1);
    EXPECT_TRUE(foe().IsOnMeleeAtk);
}

TEST_F(Opponent, ItDashesInAndItsStrikeReachesFromTheEdgeOfMeleeRange) {
    Begin();
    for (const float gap : {10.f, 3.f, 0.5f}) {
        Place(0, gap);
        // Health is set anew for each gap, so 980 shows the same 20 points of damage from far,
        // middle and close range.
        hero().Hp = 1000;
        foe().OnMeleeAtk();
        ASSERT_TRUE(Eventually([] { return hero().Hp < 1000; }, 1)) << gap;
        EXPECT_EQ(hero().Hp, 980) << gap;
        Wait(6);
    }
}

TEST_F(Opponent, KnockedDownBetweenTwoStrikesItDropsTheCombo) {
    Begin();
    Place(0, 2);
    foe().OnMeleeAtk();
    ASSERT_TRUE(Eventually([] { return !foe().IsOnMeleeAtk; }, 1));
    // A count of 1 means that a second strike was due. The knock-down must cancel it, which shows
    // in the hero losing no more health during the next four seconds.
    ASSERT_EQ(foe().timePressed, 1) << "the combo was to go on";
    const float hp = hero().Hp;
    Hit(foe(), 1, true);
    Wait(4);
    EXPECT_EQ(hero().Hp, hp);
    EXPECT_GT(foe().Position().x, 7);
}

TEST_F(Opponent, AKnockBackStopsAtTheEdgeAndAtTheWidestGap) {
    Begin();
    // A knock-back throws it 7 units away from the hero: -3 becomes -10. From 10 it would reach 17
    // but stops at the edge, 16.8. From 6 it would reach 13, but the widest gap of 18 from a hero
    // at -8 ends it at 10.
    for (const auto& [heroX, foeX, restX] :
         {std::array{0.f, -3.f, -10.f}, {0.f, 10.f, 16.8f}, {-8.f, 6.f, 10.f}}) {
        Place(heroX, foeX);
        Hit(foe(), 1, true);
        Wait(4);
        EXPECT_FLOAT_EQ(foe().Position().x, restX);
        EXPECT_EQ(foe().anim->StateName(), "idle");
    }
}

TEST_F(Opponent, APlainHitPushesItAwayALittleFromAnyDistance) {
    Begin();
    // The push is 0.3 away from the hero. It holds even at a gap of 20, already wider than the 18
    // where a knock-back stops, and only the edge cuts it short: 16.7 + 0.3 is held at 16.8.
    for (const auto& [heroX, foeX, restX] : {std::array{0.f, 5.f, 5.3f},
                                             {-10.f, 10.f, 10.3f},
                                             {16.f, -16.f, -16.3f},
                                             {0.f, 16.7f, 16.8f}}) {
        Place(heroX, foeX);
        Hit(foe(), 1);
        Wait(0.3f);
        EXPECT_FLOAT_EQ(foe().Position().x, restX) << foeX;
        Wait(1);
    }
}

TEST_F(Opponent, ASkillKillLeavesItDeadWhateverItWasDoing) {
    Begin();
    // It starts in the air and is killed three steps into a strike, so neither the attack nor the
    // height may keep it from ending dead on the ground.
    Place(0, 2, 4);
    foe().OnMeleeAtk();
    Steps(3);
    Hit(foe(), 5000);
    EXPECT_TRUE(Fight().isEndMatch);
    Wait(4);
    EXPECT_TRUE(foe().isDie);
    EXPECT_EQ(foe().State(), AIState::DieState);
    EXPECT_EQ(foe().anim->StateName(), "die");
    EXPECT_LT(foe().Position().y, -3.9f);
}

TEST_F(Opponent, DrainedToZeroByAStrikeItBlocksItFallsAtOnce) {
    Begin();
    hero().isBloodThirst = true;
    foe().Hp = 5;
    Punch(true, true);
    // A block costs 5 of its 200 ki, so 195 proves that the seed led to a block and that the
    // health was lost to the drain alone.
    ASSERT_EQ(foe().Ki, 195) << "the strike was to be blocked";
    EXPECT_TRUE(Fight().isEndMatch);
    EXPECT_EQ(foe().Hp, 0);
    Wait(4);
    EXPECT_TRUE(foe().isDie);
    EXPECT_EQ(foe().anim->StateName(), "die");
}

TEST_F(Opponent, ASkillThatBreaksItsBlockLeavesItWaitingOutTheStun) {
    Begin();
    Punch(true, false);
    ASSERT_EQ(foe().State(), AIState::BlockState);
    Hit(foe(), 1, false);
    // The stun outlasts the block: after 0.4 s the flag is down but the state remains, and by 0.6
    // s the AI has been released.
    Wait(0.4f);
    EXPECT_EQ(foe().State(), AIState::BlockState);
    EXPECT_FALSE(foe().isBlock);
    Wait(0.2f);
    EXPECT_EQ(foe().State(), AIState::ResetAI);
}

TEST_F(Opponent, InTrainingItRefillsInsteadOfDying) {
    Begin(GameMode::Trainning);
    Hit(foe(), 1000);
    EXPECT_EQ(foe().Hp, 1000);
    EXPECT_FALSE(Fight().isEndMatch);
}

TEST_F(Opponent, InTheTowerALongComboRaisesTheDamage) {
    Begin();
    VariableSystem::gameMode = GameMode::PowerChallenge;
    hero().OnActiveComboOfGod();
    // At a combo of 4 a hit of 50 takes 55, a tenth more; at 37 it takes 65, three tenths more.
    for (const auto& [combo, taken] : {std::pair{4, 55.f}, {37, 65.f}}) {
        Fight().countHitDamePlayer = combo;
        foe().Hp = 1000;
        Hit(foe(), 50);
        EXPECT_EQ(1000 - foe().Hp, taken);
    }
}

TEST_F(Opponent, ALeagueBotBecomesAGiantAndComesBackWithItsWounds) {
    Hero(VariableSystem::leagueMatch.IdBot).skillId = SkillSpecialID::Ozaru;
    Begin(GameMode::Pvp);
    const EnemyController* bot = &foe();
    foe().OnUsingSpecialSkill();
    Wait(2.1f);
    // foe() gives whichever fighter is in play, so a changed address means that the giant has
    // taken over. The 300 it loses must be missing from the bot once that is back: 1000 - 300 =
    // 700.
    ASSERT_NE(&foe(), bot);
    Hit(foe(), 300);
    ASSERT_TRUE(Eventually([&] { return &foe() == bot; }, 25));
    EXPECT_EQ(foe().Hp, 700);
}

TEST_F(Opponent, ALeagueBotFarBelowLevelZeroStillHasHealthAndDamage) {
    // The levels are far enough below zero to push any sum that falls with the level under 1, so a
    // floor has to hold.
    for (const float level : {-40.f, -100000.f}) {
        VariableSystem::leagueMatch.LevelBot = level;
        Load(GameMode::Pvp);
        EXPECT_GE(foe().MaxHp, 1) << level;
        EXPECT_GE(foe().Damage, 1) << level;
    }
}

TEST_F(Opponent, AMoveThatAHitBrokeIntoIsTakenUpAgain) {
    Begin();
    Fight().isTesting = false;
    // Both values are huge so that the fight cannot end while the AI plays on for up to two
    // minutes.
    hero().Hp = hero().MaxHp = 1e6;
    foe().MoveSpeed = 0.001f;  // so that no move ever arrives
    const auto isMoving = [] {
        // Away from the edges and from the hero's height, where a move may end at once.
        hero().SetPosition({0, Field::kStandingY});
        foe().SetPosition({8, 2});
        return foe().State() == AIState::MoveState;
    };
    ASSERT_TRUE(Eventually(isMoving, 60));

    // A hit on a fighter that is getting up stops the move but keeps its target.
    foe().isStandUp = true;
    Hit(foe(), 1);
    ASSERT_TRUE(Eventually(isMoving, 60));
    const Vec2 from = foe().Position();
    // At this speed the fighter still creeps, so an exact comparison after one second tells a move
    // that was taken up again from one that stands still.
    Wait(1);
    EXPECT_NE(foe().Position(), from);
}

TEST_F(Opponent, TheHitStateTimesOutItsStunUnlessItBlocks) {
    Begin();
    foe().hitRate = 0.2f;
    for (const bool blocks : {false, true}) {
        foe().SetState(AIState::HitState);
        foe().isHit = true;
        foe().isBlock = blocks;
        // The wait is just longer than the hit time of 0.2 s. The stun flag is cleared in both
        // cases, but a blocking fighter stays in the state instead of going back to its AI.
        Wait(0.25f);
        EXPECT_FALSE(foe().isHit) << blocks;
        EXPECT_EQ(foe().State(), blocks ? AIState::HitState : AIState::ResetAI) << blocks;
        foe().isBlock = false;
    }
}

TEST_F(Opponent, ItAttacksOnlyAsTheBaseWeightsItWasGivenAllow) {
    Begin();
    Fight().isTesting = false;
    const auto attacksSeen = [this] {
        std::set<AIState> attacks;
        Place(0, 2);
        for (int step = 0; step < 2400; ++step) {
            // Full ki and health in every step keep each attack affordable and both fighters
            // alive, so the weights alone decide what is seen.
            foe().Ki = foe().MaxKi;
            hero().Hp = foe().Hp = 1000;
            Steps(1);
            using enum AIState;
            const AIState state = foe().State();
            // This range test relies on the attack states standing together in the enum, from
            // melee to teleport.
            if (state >= MeleeState && state <= TeleportState) attacks.insert(state);
        }
        return attacks;
    };
    foe().SetProbs(0, 0, 0, 0, 100);
    EXPECT_EQ(attacksSeen(), std::set{AIState::TeleportState});

    foe().aiStyle = AIStyle::Style2;
    // The call replaces the weights set by hand with those of the style.
    foe().CheckAIStylePvp();
    EXPECT_TRUE(attacksSeen().contains(AIState::Skill1State)) << "80 of 100 for style 2";
}

TEST(OpponentDraws, TheSpareDrawsFollowTheirWeightsAndRange) {
    Random::Seed(3);
    std::set<float> seen;
    for (int i = 0; i < 2000; ++i) {
        EXPECT_EQ(BaseEnemy::GetRandom(std::array{0.f, 5.f, 0.f}), 1);
        seen.insert(EnemyController::ReturnRandom());
    }
    EXPECT_EQ(*seen.begin(), 0);
    EXPECT_EQ(*seen.rbegin(), 99);
    // With 2000 draws over 100 possible values each turns up, which pins the range at 0 to 99 with
    // both ends included.
    EXPECT_EQ(seen.size(), 100u);
}

// A state that nothing leaves shows as an opponent that stands about until it is hit.
TEST_F(Opponent, ItsAiUsesEveryAttackAndNeverStallsUnderRandomHits) {
    Begin();
    Fight().isTesting = false;
    for (const GameMode mode : {GameMode::Story, GameMode::Pvp}) {
        VariableSystem::gameMode = mode;
        std::set<AIState> seen;
        AIState state = foe().State();
        double since = Time::Now();
        // The test draws its hits from a generator of its own, with a fixed seed, so it does not
        // take numbers from the sequence that the AI uses.
        RandomGenerator dice(7);
        for (int step = 0; step < 15000; ++step) {
            hero().Hp = foe().Hp = hero().MaxHp = foe().MaxHp = 1e6;
            // Ki is refilled only every ten seconds, so the AI also has to cope with running short
            // of it.
            if (step % 600 == 0) foe().Ki = 200;
            if (dice.Range(0, 500) == 0) Hit(foe(), 1, dice.Range(0, 3) == 0);
            if (dice.Range(0, 100) == 0) hero().OnMeleeAtk();
            Steps(1);
            seen.insert(foe().State());
            // exchange stores the new state and returns the old one, so the clock restarts only on
            // a change. A state that lasts eight seconds then counts as a stall.
            if (std::exchange(state, foe().State()) != foe().State()) since = Time::Now();
            ASSERT_LT(Time::Now() - since, 8) << EnumName(state) << " in " << EnumName(mode);
        }
        using enum AIState;
        for (const AIState wanted : {MeleeState, Skill1State, SkillPower1State, TeleportState}) {
            EXPECT_TRUE(seen.contains(wanted)) << EnumName(wanted) << " in " << EnumName(mode);
        }
    }
}

}  // namespace

TEST_F(Opponent, BetweenTwoQuickShotsItStillCountsAsShootingAndCannotDodge) {
    Begin();
    // Ki for ten shots keeps the volley going past the first one, so that a pause between two
    // shots can be caught.
    foe().Ki = 10 * foe().kiUsingSkill1;
    foe().SetState(AIState::Skill1State);
    // One shot is over and the next has not left: the pause of a repeat.
    const auto pausing = [&] { return foe().IsOnSkill1 && !foe().IsShooting(); };
    ASSERT_TRUE(Eventually(pausing, 5));
    Steps(2);
    ASSERT_TRUE(pausing());
    EXPECT_TRUE(foe().isSkill1);
    std::uint64_t seed = 1;
    // The wanted draw is the one on which it would dodge, so that staying in the skill state is
    // due to the shooting and not to luck.
    for (Random::Seed(seed); Random::Range(0, 2) != 1; Random::Seed(++seed)) {
    }
    Random::Seed(seed);
    foe().OnAppear();
    EXPECT_EQ(foe().State(), AIState::Skill1State);

    // The last shot it can pay for ends the volley, and with it the shooting.
    foe().Ki = foe().kiUsingSkill1;
    ASSERT_TRUE(Eventually([&] { return foe().State() == AIState::ResetAI; }, 5));
    Steps(1);
    EXPECT_FALSE(foe().isSkill1);
}

TEST_F(Opponent, ARankedOpponentOfAnotherStyleLetsItsKiChoicePassWhateverItsKi) {
    Begin(GameMode::Pvp);
    Place(-6, 6);
    Fight().isTesting = false;
    foe().aiStyle = AIStyle::Style2;
    // The seed whose first choice is the third, the ki choice.
    std::uint64_t seed = 1;
    for (Random::Seed(seed); RandomByWeight::SpawnByWeight(std::array{5.f, 85.f, 10.f}) != 2;
         Random::Seed(++seed)) {
    }
    foe().SetState(AIState::CloseState);
    for (int step = 0; step < 120 && foe().State() == AIState::CloseState; ++step) {
        foe().Ki = foe().MaxKi;
        // Seeding before every step makes whichever step takes the choice draw the third one. Ki
        // is full each time, so the choice is seen to pass even when there is nothing to charge.
        Random::Seed(seed);
        Steps(1);
    }
    EXPECT_EQ(foe().storeRandom, 2);
    EXPECT_EQ(foe().State(), AIState::None);
}
