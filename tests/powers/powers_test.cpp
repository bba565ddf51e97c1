#include <set>

#include "battle/camera_controller.h"
#include "battle/controls/button_skill_canvas.h"
#include "battle/fighter/caster.h"
#include "battle/sound_control_in_game.h"
#include "engine/anim/animator.h"
#include "engine/anim/skeleton.h"
#include "engine/audio/audio_source.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/draw/sprite.h"
#include "engine/physics/collider.h"
#include "engine/scene/blueprint.h"
#include "engine/ui/widget.h"
#include "powers/active_skill1_spam.h"
#include "powers/active_skill_power2.h"
#include "powers/arms/shared_arms.h"
#include "powers/base_active_skill.h"
#include "powers/patterns/carried_strike.h"
#include "powers/patterns/copy_rush.h"
#include "powers/power_slot.h"
#include "powers/quick_shots.h"
#include "skills/base_skill.h"
#include "skills/holding_ultimates.h"
#include "skills/iron_man_call_robot.h"
#include "support/duel_test.h"

namespace {
using enum CharacterID;
constexpr TargetType kHero = TargetType::Player, kOpponent = TargetType::Enemy;
enum Slot { kQuick, kFirst, kSecond };

class Powers : public Duel {
protected:
    static constexpr float kHealth = 100000, kAttack = 100;

    /// A fight in which that side has the form, and its foe has the wall behind it: no knock-down
    /// carries it away from the later hits.
    void Meet(CharacterID form, TargetType side, float gap = 6, GameMode mode = GameMode::Versus) {
        caster = side;
        auto record = std::make_shared<CharacterData>(*DataCache::arrCharData.at(0));
        record->charId = side == kHero ? form : VegetaNormal;
        DataCache::charHeroSelected = record;
        VariableSystem::charEnemySelected = side == kHero ? VegetaNormal : form;
        DataCache::enemyDataSelected = VariableSystem::enemySelected =
            DataExtenstions::GetEnemyData(VariableSystem::charEnemySelected);
        Begin(mode);
        caster.Self().SetPosition({Field::kEdge - gap, Field::kStandingY});
        caster.Foe().SetPosition({Field::kEdge, Field::kStandingY});
        caster.Self().Damage = kAttack;
        caster.Foe().Hp = caster.Foe().MaxHp = kHealth;
        Steps(2);
    }

    /// Keeps the white glow lit, as another power might, until that slot releases; false if it
    /// never does within six seconds.
    bool LightWhiteUntilReleased(Slot slot) {
        GameObject& white = caster.Self().Effect(FighterEffect::ChargeWhite);
        const BaseActiveSkill& power =
            slot == kFirst ? *caster.Self().activeSkillPower1 : *caster.Self().activeSkillPower2;
        for (float time = 0; time < 6; time += Time::Delta()) {
            white.SetActive(true);
            Steps(1);
            if (power.isSkilling) return true;
        }
        return false;
    }

    /// Steps until that many robot doubles stand on the field, for at most five seconds.
    std::vector<IronManCallRobot*> AwaitRobots(size_t count) {
        std::vector<IronManCallRobot*> robots;
        for (int step = 0; step < 300 && robots.size() < count; ++step) {
            Steps(1);
            robots = World::Root().GetComponentsInChildren<IronManCallRobot>();
        }
        return robots;
    }

    void Use(Slot slot) {
        FighterBase& self = caster.Self();
        self.Ki = std::array{self.kiUsingSkill1, self.kiUsingPower1, self.kiUsingPower2}[slot];
        if (!caster.IsHero()) {
            using enum AIState;
            return foe().SetState(
                std::array{Skill1State, SkillPower1State, SkillPower2State}[slot]);
        }
        if (slot == kQuick) hero().OnSkillSpam();
        if (slot == kFirst) hero().OnSkillPower1();
        if (slot == kSecond) hero().OnSkillPower2(false);
    }

    /// Uses the slot with the foe held 3 above the field, until five steps into its skill phase.
    void UseWithFoeAbove(Slot slot) {
        const auto lift = [this] {
            caster.Foe().SetPosition({Field::kEdge, Field::kStandingY + 3});
        };
        Use(slot);
        ASSERT_TRUE(Eventually(
            [&] {
                lift();
                return caster.Self().isPowerSkill;
            },
            3));
        for (int step = 0; step < 5; ++step) {
            lift();
            Steps(1);
        }
    }

    /// Gives the fighter a slot of that class in place of its power slot.
    BaseActiveSkill& Replace(Slot slot, const char* className) {
        FighterBase& self = caster.Self();
        auto& spare = dynamic_cast<BaseActiveSkill&>(
            self.Object().AddComponent(ComponentRegistry::Make(className)));
        (slot == kFirst ? self.activeSkillPower1 : self.activeSkillPower2) = spare;
        spare.Init(
            self, slot == kFirst ? TypeActiveSkill::Skill_Kame : TypeActiveSkill::Skill_SpiritBomb);
        return spare;
    }

    struct Blow {
        float time, multiple;
        bool isDown;
    };
    /// The steps in which the foe loses health, over that much game time.
    std::vector<Blow> Watch(float seconds) {
        std::vector<Blow> blows;
        for (float time = 0; time < seconds; time += Time::Delta()) {
            const float before = caster.Foe().Hp;
            Steps(1);
            const float lost = before - caster.Foe().Hp;
            if (lost > 0) blows.push_back({time, lost / kAttack, caster.Foe().IsDown()});
        }
        return blows;
    }

    static size_t SkillObjects() {
        return World::Root().GetComponentsInChildren<BaseSkill>().size();
    }

    Caster caster;
};

TEST_F(Powers, EachKindDealsItsMultipleAtItsTime) {
    const struct {
        CharacterID form;
        TargetType side;
        Slot slot;
        float total;
        bool knocksDown;
        /// The first hit lands within half a second from then.
        float from;
        /// A slot class that stands in for the fighter's own.
        const char* spare = nullptr;
    } cases[] = {
        {GokuNormal, kHero, kQuick, 0.5f, false, 0},
        {IchigoShinigami, kHero, kQuick, 0.5f, false, 0.3f},
        {Madara, kOpponent, kQuick, 2, false, 0},
        {GokuNormal, kHero, kFirst, 4, true, 1},
        {GokuNormal, kOpponent, kSecond, 7, true, 2},
        // The glow on the hand passes the hero against the wall, and meets it again as the
        // caster turns on it: the hero's intake leaves the glow's hit box on.
        {SasukeShippuden, kOpponent, kFirst, 8, true, 1},
        {SasukeShippuden, kHero, kSecond, 7, true, 2},
        {ItachiNormal, kHero, kFirst, 7, true, 2},
        {SpeedSoundSonic, kHero, kFirst, 7, true, 0.5f},
        {ZoroOriginal, kHero, kSecond, 6, true, 1.5f},
        {IchigoShinigami, kHero, kFirst, 4, true, 0},
        {BankaiIchigo, kHero, kFirst, 6, true, 1.5f},
        {SpidermanOrginal, kHero, kFirst, 4, true, 1.5f},
        {SpidermanCosmic, kHero, kSecond, 8, true, 2},
        {LuffyFourthGearBOUNDMAN, kHero, kFirst, 8, true, 1},
        {LuffyFourthGearBOUNDMAN, kOpponent, kFirst, 6, true, 1},
        {IronmanMark85, kHero, kSecond, 21, true, 2.5f},
        {IronmanMark85, kOpponent, kSecond, 12, true, 2.5f},
        {Kefla, kHero, kSecond, 7, true, 2},
        {Toppo, kHero, kFirst, 7, true, 1},
        {SupermanOrginal, kHero, kSecond, 12, true, 2.5f},
        {ThanosSercetWar, kHero, kFirst, 4, true, 1.5f},
        {BatmanOrginal, kHero, kFirst, 4, false, 1.4f},
        {ItachiNormal, kHero, kFirst, 4, true, 1, "ActivePower1Goku"},
        {IronmanMark85, kHero, kSecond, 7, true, 2, "ActiveUltiGoku"},
        {Tsunade, kHero, kSecond, 7, true, 2, "ActiveUltiGoku"},
        {SupermanOrginal, kHero, kSecond, 12, true, 2.5f, "ActiveUltiSuperman"},
    };
    for (const auto& one : cases) {
        SCOPED_TRACE(fmt::format("{} {} {} {}", EnumName(one.form), EnumName(one.side), +one.slot,
                                 one.spare ? one.spare : ""));
        Meet(one.form, one.side);
        if (one.spare) Replace(one.slot, one.spare);
        Use(one.slot);
        const std::vector<Blow> blows = Watch(one.from + 2.5f);
        ASSERT_FALSE(blows.empty());
        float total = 0;
        for (const Blow& blow : blows) total += blow.multiple;
        EXPECT_NEAR(total, one.total, 0.01f);
        EXPECT_EQ(std::ranges::any_of(blows, &Blow::isDown), one.knocksDown);
        EXPECT_NEAR(blows.front().time, one.from + 0.25f, 0.25f);
    }
}

TEST_F(Powers, TheRobotsStandOnTheirCircleRoundTheCasterAndOnlyOneInTheFloorRises) {
    Meet(IronmanMark85, kHero);
    const Vec2 centre = caster.Self().Position();
    Use(kSecond);
    const std::vector<IronManCallRobot*> robots = AwaitRobots(3);
    ASSERT_EQ(robots.size(), 3u);
    std::vector<float> heights;
    for (const IronManCallRobot* robot : robots)
        heights.push_back(robot->Object().Position().y - centre.y);
    std::ranges::sort(heights);
    // On a circle of 2.4 from 2 radians on, a third of a turn apart: the low one sinks and rises.
    const float third = 6.2831853f / 3;
    EXPECT_GT(heights[0], 2.4f * std::sin(2 + third));
    EXPECT_NEAR(heights[1], 2.4f * std::sin(2 + 2 * third), 0.02f);
    EXPECT_NEAR(heights[2], 2.4f * std::sin(2.f), 0.02f);
}

TEST_F(Powers, ARobotBeyondTheFoeLooksTheCastersWayAndTurnsAboutToAim) {
    Meet(IronmanMark85, kHero, 1.5f);
    Use(kSecond);
    const std::vector<IronManCallRobot*> robots = AwaitRobots(3);
    ASSERT_EQ(robots.size(), 3u);
    const float foe = caster.FoePosition().x;
    int beyond = 0;
    for (const IronManCallRobot* robot : robots) {
        const GameObject& body = robot->Object();
        EXPECT_GT(body.localScale.x, 0) << body.Position().x;
        if (body.Position().x <= foe) continue;
        ++beyond;
        EXPECT_GT(std::abs(body.localRotation), 150.f);
    }
    EXPECT_EQ(beyond, 1);
}

TEST_F(Powers, AQuickShotLeavesFromTheHandBeforeItsFighterTurnsToTheFoe) {
    Meet(GokuNormal, kHero);
    caster.Foe().SetPosition(caster.Foe().Position() + Vec2{0, 4});
    Steps(2);
    const QuickShot shot = QuickShotOf(caster.Self(), 0);
    ASSERT_EQ(shot.delay, 0);
    const Vec2 hand = caster.At(shot.from);
    const size_t before = SkillObjects();
    Use(kQuick);
    for (int step = 0; step < 10 && SkillObjects() == before; ++step) Steps(1);
    const auto skills = World::Root().GetComponentsInChildren<BaseSkill>();
    ASSERT_GT(skills.size(), before);
    const Vec2 spawned = skills.back()->Object().Position();
    EXPECT_NEAR(spawned.x, hand.x, 0.05f);
    EXPECT_NEAR(spawned.y, hand.y, 0.05f);
}

TEST_F(Powers, TheSpareSlotsGoByWhoIsFighting) {
    constexpr FighterEffect kKi = FighterEffect::ChargeKi, kPlain = FighterEffect::Charge,
                            kWhite = FighterEffect::ChargeWhite;
    constexpr GameMode kVersus = GameMode::Versus, kStory = GameMode::Story;
    constexpr std::nullopt_t kNone = std::nullopt;
    const struct {
        CharacterID form;
        TargetType side;
        Slot slot;
        /// The hero the player plays, the opponent picked on the versus screen, and the opponent's
        /// own number.
        int played, picked, opponentId;
        GameMode mode;
        float charge;
        std::optional<FighterEffect> glow;
        /// The hit effect of the one object that is let go, if any, and whether the charge made it.
        std::optional<int> effect;
        bool isCharged = false;
    } cases[] = {
        {GokuNormal, kOpponent, kFirst, 0, 37, 0, kVersus, 1, kWhite, 4},
        {GokuNormal, kOpponent, kFirst, 0, 37, 0, kStory, 1, kPlain, 4},
        {GogetaUltra, kOpponent, kFirst, 0, 0, 0, kVersus, 0.5f, kPlain, 19},
        {GokuNormal, kOpponent, kFirst, 0, 0, 63, kVersus, 0.8f, kPlain, 4},
        {GokuNormal, kOpponent, kFirst, 0, 0, 63, kStory, 1, kPlain, 4},
        {GogetaUltra, kHero, kFirst, 0, 37, 0, kVersus, 0.5f, kWhite, 19},
        {GokuNormal, kHero, kSecond, 0, 0, 0, kVersus, 2, kNone, 15, false},
        {GokuNormal, kHero, kSecond, 35, 0, 0, kVersus, 2, kKi, 15, false},
        {GokuNormal, kOpponent, kSecond, 0, 0, 65, kVersus, 2, kKi, kNone},
        {GokuNormal, kOpponent, kSecond, 0, 37, 0, kVersus, 2, kNone, 20, true},
        {GokuNormal, kOpponent, kSecond, 0, 52, 0, kVersus, 2, kNone, 5, true},
        {GokuNormal, kOpponent, kSecond, 0, 52, 0, kStory, 2, kNone, 15, true},
        {GokuNormal, kOpponent, kSecond, 0, 0, 63, kVersus, 0.8f, kNone, 15, true},
    };
    for (const auto& one : cases) {
        SCOPED_TRACE(fmt::format("{} {} {} {} {} {} {}", EnumName(one.form), EnumName(one.side),
                                 +one.slot, one.played, one.picked, one.opponentId,
                                 EnumName(one.mode)));
        Meet(one.form, one.side, 6, one.mode);
        VariableSystem::IDSelected = one.played;
        VariableSystem::idEnemyVerus = one.picked;
        foe().Id = one.opponentId;
        const BaseActiveSkill& spare =
            Replace(one.slot, one.slot == kFirst ? "ActivePower1Goku" : "ActiveUltiGoku");
        Use(one.slot);

        float charged = 0;
        std::optional<std::vector<BaseSkill*>> held;
        for (; spare.isCharging || charged == 0; charged += Time::Delta()) {
            if (!held && charged >= 0.2f) {
                held = World::Root().GetComponentsInChildren<BaseSkill>();
                for (const FighterEffect glow : {kKi, kPlain, kWhite}) {
                    EXPECT_EQ(caster.Self().Effect(glow).ActiveSelf(), glow == one.glow)
                        << static_cast<int>(glow);
                }
            }
            Steps(1);
        }
        EXPECT_NEAR(charged, one.charge, 2 * Time::Delta());

        Steps(3);
        const std::vector<BaseSkill*> released = World::Root().GetComponentsInChildren<BaseSkill>();
        EXPECT_EQ(released.size(), one.effect ? 1u : 0u);
        if (one.effect && released.size() == 1) {
            EXPECT_EQ(released.front()->hit.idEffHit, *one.effect);
            EXPECT_EQ(std::ranges::count(*held, released.front()), one.isCharged);
        }
        EXPECT_EQ(Watch(2.5f).empty(), !one.effect);
    }
}

TEST_F(Powers, OnlyTheLastOfSixCopiesKnocksDown) {
    Meet(VastoLordeIchigo, kHero);
    Use(kFirst);
    const std::vector<Blow> blows = Watch(5);
    ASSERT_EQ(blows.size(), 6u);
    for (const Blow& blow : blows) {
        EXPECT_FLOAT_EQ(blow.multiple, 3);
        EXPECT_EQ(blow.isDown, &blow == &blows.back());
    }
}

// However the charged objects go, the release fires nothing and the power ends as usual: taken by
// a hit, gone by themselves just before the release, or gone before a hit has them cleared away.
TEST_F(Powers, APowerWhoseChargeIsTakenAwayFiresNothing) {
    enum Loss { kHit, kGone, kGoneThenHit };
    for (const Loss loss : {kHit, kGone, kGoneThenHit}) {
        for (auto [form, slot] : {std::pair{GokuNormal, kSecond},
                                  {SasukeShippuden, kFirst},
                                  {NarutoSixPathsSaga, kFirst},
                                  {FGTIchigo, kSecond},
                                  {ThorOldKing, kSecond}}) {
            SCOPED_TRACE(fmt::format("{}, loss {}", EnumName(form), static_cast<int>(loss)));
            Meet(form, kHero);
            Use(slot);
            const BaseActiveSkill& power =
                slot == kFirst ? *hero().activeSkillPower1 : *hero().activeSkillPower2;
            Wait(loss == kHit ? 0.25f : power.TimeSkillCharge - 0.05f);
            ASSERT_GT(SkillObjects(), 0u);
            if (loss != kHit) {
                for (BaseSkill* skill : World::Root().GetComponentsInChildren<BaseSkill>()) {
                    skill->Object().Destroy();
                }
            }
            if (loss != kGone) Hit(hero(), 1);
            Wait(0.5f);
            EXPECT_EQ(SkillObjects(), 0u);
            EXPECT_TRUE(Watch(3).empty());
            EXPECT_TRUE(Eventually([] { return !hero().IsCasting(); }, 10));
        }
    }
}

// A skill asks for the fighters at every use, so a giant that took the hero's place is the one
// that the opponent's dash goes for.
TEST_F(Powers, AfterAGiantSwapTheOpponentsDashGoesForTheGiant) {
    DataCache::arrCharData.at(0)->skillId = SkillSpecialID::Kurama;
    DataCache::arrCharData.at(0)->indexBreakthrough = 1;
    Meet(CharacterID::Hit, kOpponent, 8);
    hero().OnUsingSkillBreak();
    ASSERT_TRUE(Eventually([] { return &hero() == Fight().charOzaru.Get(); }, 3));
    // Away from where the hidden hero stands.
    hero().SetPosition({0, Field::kStandingY});
    hero().Hp = hero().MaxHp = kHealth;
    Steps(2);
    Use(kFirst);
    Wait(2);
    EXPECT_LT(Fight().charOzaru->Hp, kHealth);
}

TEST_F(Powers, ARainThatHasBegunFallsInFull) {
    Meet(SupermanOrginal, kHero);
    Use(kSecond);
    Wait(2.2f);
    Hit(hero(), 1);
    // The hit takes only the weapon that was called last.
    EXPECT_EQ(Watch(3).size(), 9u);
}

// Straight below its foe the dash ends on it. A hair to one side the line through both is all
// but upright, so the dash runs up through the foe to the top of the arena.
TEST_F(Powers, ADashAtAFoeStraightAboveStrikesItAndEndsOnItOnlyWhereTheLineIsUpright) {
    for (const auto& [x, end] : {std::pair{0.f, 1.f}, {0.001f, Field::kCeiling}}) {
        SCOPED_TRACE(x);
        Meet(CharacterID::Hit, kHero);
        hero().SetPosition({0, Field::kStandingY});
        foe().SetPosition({x, 1});
        Use(kFirst);
        EXPECT_EQ(Watch(1.3f).size(), 1u);
        EXPECT_NEAR(hero().Position().y, end, 0.01f);
    }
}

// Only the dash through the foe takes a tenth of a second however short it is; the ram takes its
// hundredth of a second per unit.
TEST_F(Powers, OnlyTheDashThroughTheFoeHasALeastLength) {
    for (const auto& [form, least] : {std::pair{CharacterID::Hit, true}, {Hulk, false}}) {
        SCOPED_TRACE(EnumName(form));
        Meet(form, kHero, 0.05f);
        Use(kFirst);
        ASSERT_TRUE(Eventually([] { return hero().isPowerSkill; }, 3));
        float moving = 0;
        while (std::abs(hero().Position().x - foe().Position().x) > 0.001f && moving < 0.5f) {
            Steps(1);
            moving += Time::Delta();
        }
        EXPECT_EQ(moving >= 0.09f, least) << moving;
    }
}

TEST_F(Powers, APortalCasterWithoutPortalsShootsFromItsPowerAnchor) {
    for (const TargetType side : {kHero, kOpponent}) {
        SCOPED_TRACE(EnumName(side));
        Meet(OtsutsukiKaguya, side);
        std::vector<Ref<GameObject>>().swap(caster.Self().lstObjPortal);
        Use(kFirst);
        EXPECT_FALSE(Watch(4).empty());
    }
}

TEST_F(Powers, TheOpponentsSprayHidesTheButtonsUntilItIsBrokenOff) {
    Meet(IchigoShinigami, kOpponent, 14);
    Use(kSecond);
    const Widget& buttons = *Fight().btnSkillCanvas->canvasUIbtn;
    ASSERT_TRUE(Eventually([&] { return !buttons.touchable; }, 3));
    Hit(foe(), 1);
    EXPECT_TRUE(Eventually([&] { return buttons.touchable && buttons.alpha == 1; }, 1));
}

TEST_F(Powers, TheOpponentShootsOnOnlyWhileItCanPay) {
    Meet(GokuNormal, kOpponent);
    int mostShots = 0;
    for (int volley = 0; volley < 5; ++volley) {
        Use(kQuick);
        foe().Ki = 3 * foe().kiUsingSkill1;
        const int shots = static_cast<int>(Watch(2.5f).size());
        mostShots = std::max(mostShots, shots);
        EXPECT_FLOAT_EQ(foe().Ki, (3 - shots) * foe().kiUsingSkill1);
        EXPECT_NE(foe().State(), AIState::Skill1State);
    }
    EXPECT_EQ(mostShots, 3);
}

TEST_F(Powers, AQuickShotThatEndsWhileItsOpponentIsDownStillHandsTheAIOn) {
    Meet(GokuNormal, kOpponent);
    Use(kQuick);
    ASSERT_TRUE(Eventually([&] { return foe().isSkill1; }, 1));
    // It touches the ground from an earlier knock-down while the shot is out.
    foe().isStandUp = true;
    // Its shot ends all the same and hands the AI on, which then picks it up.
    EXPECT_TRUE(
        Eventually([&] { return !foe().IsOnSkill1 && foe().State() == AIState::ResetAI; }, 3));
}

TEST_F(Powers, TheSecondQuickShotLeavesFromTheLeadingHand) {
    AudioSource::SetEffectsEnabled(true);
    Meet(NarutoNormal, kHero);
    dynamic_cast<ActiveSkill1_Spam&>(*caster.Self().activeSkillSpam).ActionSkill2(0, 4, true);
    // With the quick shot's own sound.
    const SoundControlInGame& sound = *SoundControlInGame::Instance();
    EXPECT_EQ(sound.audioSoundPlayer->Clip(), sound.arrClipsSoundPlayer.at(2));
    const std::vector<Blow> blows = Watch(2);
    ASSERT_EQ(blows.size(), 1u);
    EXPECT_FLOAT_EQ(blows.front().multiple, 0.5f);
    Steps(5);
    EXPECT_EQ(SkillObjects(), 0u);
}

// What shows while the first power gathers, and that all of it is gone once the power has ended.
TEST_F(Powers, TheFirstPowerGathersWithTheGlowsOfItsForm) {
    using enum FighterEffect;
    constexpr FighterEffect kGlows[] = {HandL, HandR, Charge, ChargeWhite, More, Helper};
    const struct {
        CharacterID form;
        TargetType side;
        std::vector<FighterEffect> shown;
    } cases[] = {
        {GokuBlue, kHero, {Charge}},
        {DarkGokuBlue, kHero, {More}},
        {DarkGokuEvilWhite, kOpponent, {More}},
        {DarkBroly, kOpponent, {More}},
        {DarkIchigo, kHero, {More}},
        {DarkVegetaBlue, kHero, {ChargeWhite}},
        {GogetaUltra, kHero, {ChargeWhite}},
        {LuffySecondGear, kHero, {Helper}},
        {DarkLuffySecondGear, kOpponent, {Helper}},
        {LuffyNormal, kHero, {}},
        {CharacterID::Kefla, kHero, {}},
        {CharacterID::Kefla, kOpponent, {HandL, HandR}},
        {CharacterID::Krillin, kHero, {}},
        {CharacterID::Krillin, kOpponent, {HandL, HandR}},
    };
    for (const auto& one : cases) {
        SCOPED_TRACE(fmt::format("{} {}", EnumName(one.form), EnumName(one.side)));
        Meet(one.form, one.side);
        Use(kFirst);
        Wait(0.3f);
        ASSERT_TRUE(caster.Self().isChargeSkill);
        for (const FighterEffect glow : kGlows) {
            EXPECT_EQ(caster.Self().Effect(glow).ActiveSelf(),
                      std::ranges::find(one.shown, glow) != one.shown.end())
                << static_cast<int>(glow);
        }
        ASSERT_TRUE(Eventually([&] { return !caster.Self().IsCasting(); }, 6));
        Wait(1);
        for (const FighterEffect glow : kGlows) {
            EXPECT_FALSE(caster.Self().Effect(glow).ActiveSelf()) << static_cast<int>(glow);
        }
    }
}

// The cry of a charge of the fighter's own, before the slot's charge cry follows on the channel.
TEST_F(Powers, TheLightningChargeCriesOnEitherSide) {
    AudioSource::SetEffectsEnabled(true);
    for (const TargetType side : {kHero, kOpponent}) {
        SCOPED_TRACE(EnumName(side));
        Meet(BatmanOrginal, side);
        SoundControlInGame& sound = *SoundControlInGame::Instance();
        const AudioSource& channel =
            side == kHero ? *sound.audioSoundPlayer : *sound.audioVoiceEnemy;
        const AudioClip& cry =
            side == kHero ? sound.arrClipsSoundPlayer.at(1) : sound.arrClipsVoiceEnemy.at(1);
        auto& slot = dynamic_cast<PowerSlot&>(*caster.Self().activeSkillPower1);
        slot.ActiveSkill();
        slot.PowerSlot::OnSkill(true);
        EXPECT_EQ(channel.Clip(), cry);
        EXPECT_TRUE(channel.IsPlaying());
    }
}

TEST_F(Powers, TheOpponentsThirdTendrilLeavesFromItsWhiteGlow) {
    Meet(CharacterID::Aizen, kOpponent);
    Use(kSecond);
    ASSERT_TRUE(Eventually([] { return foe().isChargeSkill; }, 1));
    // Shown, it follows the hand that it gathers on.
    caster.Show(FighterEffect::ChargeWhite);
    // Where the glow is as the tendrils leave.
    Vec2 glow{};
    std::vector<BaseSkill*> tendrils;
    ASSERT_TRUE(Eventually(
        [&] {
            tendrils = World::Root().GetComponentsInChildren<BaseSkill>();
            if (tendrils.size() == 3) return true;
            glow = caster.Self().Effect(FighterEffect::ChargeWhite).Position();
            return false;
        },
        4));
    EXPECT_TRUE(std::ranges::any_of(tendrils, [&](const BaseSkill* tendril) {
        return glm::distance(tendril->Object().Position(), glow) < 0.05f;
    }));
    // A hit on the caster takes all three.
    Hit(foe(), 1);
    Steps(2);
    EXPECT_EQ(SkillObjects(), 0u);
}

// A rain's glow burns on past the skill phase, until a while after its last weapon.
TEST_F(Powers, ARainKeepsItsGlowUntilItHasFallen) {
    for (const auto& [form, glow] : {std::pair{ThanosSercetWar, FighterEffect::Charge},
                                     {Deidara, FighterEffect::ChargeWhite}}) {
        SCOPED_TRACE(EnumName(form));
        Meet(form, kHero);
        Use(kFirst);
        ASSERT_TRUE(Eventually([] { return hero().isPowerSkill; }, 2));
        ASSERT_TRUE(Eventually([] { return !hero().IsCasting(); }, 4));
        Steps(1);
        EXPECT_TRUE(hero().Effect(glow).ActiveSelf());
        EXPECT_TRUE(Eventually([&] { return !hero().Effect(glow).ActiveSelf(); }, 2));
    }
}

// The fighter vanishes onto its foe, out of reach, while its stars fall, and is seen there again
// once they have.
TEST_F(Powers, TheStarRainsCasterHidesOnItsFoeUntilTheLastStarHasFallen) {
    for (const TargetType side : {kHero, kOpponent}) {
        SCOPED_TRACE(EnumName(side));
        Meet(CharacterID::Thanos, side);
        FighterBase& self = caster.Self();
        Use(kSecond);
        ASSERT_TRUE(Eventually([&] { return !self.skeletonRig->visible; }, 3));
        EXPECT_NEAR(self.Position().x, caster.FoePosition().x, 0.01f);
        std::vector<Blow> all = Watch(1.5f);
        EXPECT_FALSE(self.skeletonRig->visible);
        EXPECT_FALSE(self.boxCollider2D->Enabled());
        if (self.marker) EXPECT_FALSE(self.marker->ActiveSelf());
        // The foe has reeled from the stars meanwhile; the fighter comes back where it is now.
        float hidden = 1.5f;
        for (; !self.skeletonRig->visible && hidden < 4; hidden += Time::Delta()) {
            const float before = caster.Foe().Hp;
            Steps(1);
            if (caster.Foe().Hp < before) all.push_back({hidden, 0, false});
        }
        EXPECT_NEAR(hidden, 2.9f, 0.1f);
        EXPECT_TRUE(self.boxCollider2D->Enabled());
        // Within what a reeling foe moves in a step.
        EXPECT_NEAR(self.Position().x, caster.FoePosition().x, 0.1f);
        std::ranges::copy(Watch(0.5f), std::back_inserter(all));
        EXPECT_EQ(all.size(), 12u);
    }
}

// The ring is turned toward the foe while it is charged, and squared up again before it closes on
// the foe, whichever side the foe is on.
TEST_F(Powers, TheRingIsSquaredUpBeforeItCloses) {
    for (const TargetType side : {kHero, kOpponent}) {
        SCOPED_TRACE(EnumName(side));
        Meet(ThanosEndgame, side);
        caster.Self().SetPosition({Field::kEdge, Field::kStandingY});
        caster.Foe().SetPosition({Field::kEdge - 6, Field::kStandingY});
        FighterBase& self = caster.Self();
        Use(kSecond);
        const auto ring = [] {
            const auto rings = World::Root().GetComponentsInChildren<UltimateThanos69>();
            return rings.empty() ? nullptr : &rings.front()->Object();
        };
        ASSERT_TRUE(Eventually([&] { return ring() != nullptr; }, 3));
        EXPECT_NE(ring()->localRotation, 0);
        ASSERT_TRUE(Eventually([&] { return !self.skeletonRig->visible; }, 4));
        ASSERT_NE(ring(), nullptr);
        EXPECT_EQ(ring()->localRotation, 0);
        Watch(3);
    }
}

// A hit just after the release does not call the web off: it still goes out half a second in.
TEST_F(Powers, AnEarlyHitLeavesTheWebToGoOutOnTime) {
    for (const TargetType side : {kHero, kOpponent}) {
        SCOPED_TRACE(EnumName(side));
        Meet(SpidermanOrginal, side);
        Use(kFirst);
        ASSERT_TRUE(Eventually([&] { return caster.Self().isPowerSkill; }, 3));
        Wait(0.2f);
        Hit(caster.Self(), 1);
        const std::vector<Blow> blows = Watch(2);
        ASSERT_EQ(blows.size(), 1u);
        EXPECT_FLOAT_EQ(blows.front().multiple, 4);
        EXPECT_NEAR(blows.front().time, 0.3f, 0.25f);
    }
}

// Volleys and waits that a release has begun keep to their time when the caster is hit just after
// it: the stream of pulses, the tailed form's six shots, and the camera's pace given back.
TEST_F(Powers, AnEarlyHitLeavesAReleasesVolleysAndWaitsToRunOut) {
    const struct {
        CharacterID form;
        TargetType side;
        size_t blows;
        /// The camera's pace, where the release slows it.
        std::optional<float> smoothTime{};
    } cases[] = {
        {IronmanGodKiller, kHero, 8},
        {IronmanGodKiller, kOpponent, 8},
        {NarutoTailBeastMode, kHero, 6, 0.2f},
        {LuffyNormal, kOpponent, 0, 0.2f},
    };
    for (const auto& one : cases) {
        SCOPED_TRACE(fmt::format("{} {}", EnumName(one.form), EnumName(one.side)));
        Meet(one.form, one.side);
        Use(kSecond);
        ASSERT_TRUE(Eventually([&] { return caster.Self().isPowerSkill; }, 3));
        Steps(2);
        Hit(caster.Self(), 1);
        const std::vector<Blow> blows = Watch(2);
        EXPECT_EQ(static_cast<size_t>(std::ranges::count(blows, 1.f, &Blow::multiple)), one.blows);
        if (one.smoothTime) EXPECT_FLOAT_EQ(Caster::Camera().smoothTime, *one.smoothTime);
    }
}

// What the release keeps as its own goes with the end step, wherever it is by then: the thrown
// sword 2.5 s after the release, the dropped mover 1.1 s after it.
TEST_F(Powers, TheEndStepTakesTheReleasesOwnObject) {
    const struct {
        CharacterID form;
        Slot slot;
        float end;
    } cases[] = {{FGTIchigo, kFirst, 2.5f}, {NarutoTheLast, kSecond, 1.1f}};
    for (const auto& one : cases) {
        for (const TargetType side : {kHero, kOpponent}) {
            SCOPED_TRACE(fmt::format("{} {}", EnumName(one.form), EnumName(side)));
            Meet(one.form, side);
            Use(one.slot);
            ASSERT_TRUE(Eventually([&] { return caster.Self().isPowerSkill; }, 3));
            Wait(one.end + 0.1f);
            EXPECT_EQ(SkillObjects(), 0u);
        }
    }
}

// The first power's beam aims itself: its caster is not turned at a foe above it. Only the plain
// beam of the spare slot turns its fighter first.
TEST_F(Powers, TheBeamLeavesItsCasterUntiltedUnlessItIsTheSparePlainOne) {
    const struct {
        CharacterID form;
        TargetType side;
        const char* spare;
        bool isTilted;
    } cases[] = {
        {GokuNormal, kHero, nullptr, false},
        {VegetaNormal, kOpponent, nullptr, false},
        {Picolo, kHero, nullptr, false},
        {GokuNormal, kHero, "ActivePower1Goku", true},
    };
    for (const auto& one : cases) {
        SCOPED_TRACE(fmt::format("{} {} {}", EnumName(one.form), EnumName(one.side),
                                 one.spare ? one.spare : ""));
        Meet(one.form, one.side);
        if (one.spare) Replace(kFirst, one.spare);
        UseWithFoeAbove(kFirst);
        EXPECT_EQ(caster.Self().Object().localRotation != 0, one.isTilted);
    }
}

// A second power's beam levels a fighter that is tilted as it fires, on either side.
TEST_F(Powers, ASecondPowersBeamLevelsItsCaster) {
    for (const auto [form, side] : {std::pair{HollowifiedIchigo, kHero},
                                    {HollowifiedIchigo, kOpponent},
                                    {GohanKaio, kHero},
                                    {GohanYoung, kOpponent}}) {
        SCOPED_TRACE(fmt::format("{} {}", EnumName(form), EnumName(side)));
        Meet(form, side);
        Use(kSecond);
        ASSERT_TRUE(Eventually(
            [&] {
                if (!caster.Self().isPowerSkill) caster.Self().Object().localRotation = 20;
                return caster.Self().isPowerSkill;
            },
            3));
        Steps(2);
        EXPECT_EQ(caster.Self().Object().localRotation, 0);
    }
}

// The late end of a second power that no family starts: the first family's two more shots, of
// which only the second knocks down; an eruption's caster back where it charged; nothing for
// others.
TEST_F(Powers, TheLateEndStepFiresTwoShotsOrBringsTheEruptionsCasterBack) {
    for (const TargetType side : {kHero, kOpponent}) {
        SCOPED_TRACE(EnumName(side));
        Meet(GokuNormal, side);
        auto& slot = dynamic_cast<ActiveSkillPower2&>(*caster.Self().activeSkillPower2);
        slot.StartSequence(slot.IEEndAction(0.3f, Characters::Goku));
        const std::vector<Blow> blows = Watch(2.5f);
        ASSERT_EQ(blows.size(), 2u);
        for (const Blow& blow : blows) EXPECT_FLOAT_EQ(blow.multiple, 3.5f);
        EXPECT_GT(blows.front().time, 0.3f);
        EXPECT_FALSE(blows.front().isDown);
        EXPECT_TRUE(blows.back().isDown);

        slot.StartSequence(slot.IEEndAction(0, Characters::Vegeta));
        EXPECT_TRUE(Watch(2).empty());
    }

    Meet(KidBuu, kHero);
    const Vec2 charged = hero().Position();
    Use(kSecond);
    ASSERT_TRUE(Eventually([] { return hero().isChargeSkill; }, 1));
    Wait(0.3f);
    auto& slot = dynamic_cast<ActiveSkillPower2&>(*hero().activeSkillPower2);
    EXPECT_NEAR(slot.posSave.x, charged.x, 0.01f);
    ASSERT_TRUE(Eventually([] { return !hero().IsCasting(); }, 6));
    hero().SetPosition({0, Field::kStandingY});
    slot.StartSequence(slot.IEEndAction(0.2f, Characters::KidBuu));
    Wait(0.3f);
    EXPECT_NEAR(hero().Position().x, slot.posSave.x, 0.01f);
}

// The attacker is put above or beside its target, or left, and that side's fighter strikes.
TEST_F(Powers, TheDashAttackPutsTheAttackerByItsTargetAndStrikes) {
    using enum TypeAttackMelee;
    const struct {
        TypeAttackMelee type;
        Vec2 offset;
        bool isMoved;
    } cases[] = {{OnY, {0, 2}, true}, {OnX, {2, 0}, true}, {OnTop, {}, false}, {OnDown, {}, false}};
    for (const auto& one : cases) {
        SCOPED_TRACE(static_cast<int>(one.type));
        Meet(GokuNormal, kHero);
        GameObject& attacker = Blueprint::FromText("<object/>").Instantiate();
        attacker.SetPosition({-5, -5});
        const Vec2 target = foe().Position();
        Animator& graph = *foe().anim;
        graph.SetBool("isSkillPower", true);
        graph.SetBool("Attack1", false);
        EXPECT_EQ(&SkillTypeDashAttack(attacker, foe().Object(), one.type, 2, kOpponent),
                  &attacker);
        const Vec2 expected = one.isMoved ? target + one.offset : Vec2{-5, -5};
        EXPECT_NEAR(attacker.Position().x, expected.x, 0.001f);
        EXPECT_NEAR(attacker.Position().y, expected.y, 0.001f);
        EXPECT_FALSE(graph.GetBool("isSkillPower"));
        EXPECT_TRUE(graph.GetBool("Attack1"));
    }
}

TEST_F(Powers, ACopysHeightIsDrawnFromFiveBelowToFourAbove) {
    std::set<int> drawn;
    for (int draw = 0; draw < 400; ++draw) drawn.insert(RandomValueY());
    EXPECT_EQ(drawn, (std::set<int>{-5, -4, -3, -2, -1, 0, 1, 2, 3, 4}));
}

TEST_F(Powers, ADragonDriftsOneToTheLeftAndFromThreeBelowToOneAbove) {
    std::set<float> across, up;
    for (int draw = 0; draw < 400; ++draw) {
        const Vec2 drift = DragonDrift();
        across.insert(drift.x);
        up.insert(drift.y);
    }
    EXPECT_EQ(across, (std::set<float>{-1}));
    EXPECT_EQ(up, (std::set<float>{-3, -2, -1, 0, 1}));
}

// Copies stand on either side of the foe in turn, and the turn belongs to no rush: one cut short
// after three copies leaves the next rush to begin on the left.
TEST_F(Powers, TheCopiesSidesTakeTurnsAcrossRushes) {
    std::vector<bool> isRight;
    std::set<const Skeleton*> shown;
    const auto watch = [&](float seconds) {
        for (float time = 0; time < seconds; time += Time::Delta()) {
            Steps(1);
            std::set<const Skeleton*> now;
            for (Skeleton* copy : World::Root().GetComponentsInChildren<Skeleton>()) {
                if (!copy->Object().ActiveInHierarchy() ||
                    !copy->Object().GetComponentInChildren<BaseSkill>()) {
                    continue;
                }
                now.insert(copy);
                if (!shown.contains(copy)) {
                    isRight.push_back(copy->Object().Position().x > caster.FoePosition().x);
                }
            }
            shown = std::move(now);
        }
    };
    const auto rush = [&](float seconds) {
        Meet(VastoLordeIchigo, kHero);
        shown.clear();
        Use(kFirst);
        ASSERT_TRUE(Eventually([&] { return caster.Self().isPowerSkill; }, 3));
        watch(seconds);
    };
    rush(1.2f);
    ASSERT_EQ(isRight, (std::vector<bool>{true, false, true}));
    rush(0.3f);
    EXPECT_EQ(isRight, (std::vector<bool>{true, false, true, false}));
}

TEST_F(Powers, OnlyOneFormStaresWithARingedEye) {
    const auto sprites = [this](CharacterID form) {
        Meet(form, kHero);
        Use(kFirst);
        Wait(0.5f);
        const auto& slot = dynamic_cast<const PowerSlot&>(*hero().activeSkillPower1);
        EXPECT_FALSE(slot.carried.empty());
        return slot.carried.empty()
                   ? 0
                   : slot.carried.front()->GetComponentsInChildren<Sprite>().size();
    };
    const size_t plain = sprites(SasukeTheLast);
    EXPECT_GT(sprites(SasukeRinnegan), plain);
    EXPECT_EQ(sprites(DarkSasukeRinnegan), plain);
}

// A young fighter's helper that is still flying off is not called again; the opponent then
// charges with no show at all, the hero with its glows.
TEST_F(Powers, AHelperStillThereIsNotCalledAgain) {
    for (const TargetType side : {kHero, kOpponent}) {
        SCOPED_TRACE(EnumName(side));
        Meet(GohanYoung, side);
        auto& slot = dynamic_cast<PowerSlot&>(*caster.Self().activeSkillPower2);
        GameObject& leaving = Blueprint::FromText("<object/>").Instantiate();
        slot.objCharHelp = leaving;
        Use(kSecond);
        Wait(0.3f);
        ASSERT_TRUE(caster.Self().isChargeSkill);
        EXPECT_EQ(slot.objCharHelp.Get(), &leaving);
        EXPECT_EQ(caster.Self().Effect(FighterEffect::Charge).ActiveSelf(), side == kHero);
        EXPECT_EQ(caster.Self().Effect(FighterEffect::HandL).ActiveSelf(), side == kHero);
    }
}

// The bonus weapon of the hammer throwers waits pointing down for the release.
TEST_F(Powers, TheBonusWeaponWaitsTurnedDown) {
    for (const CharacterID form : {ThorOldKing, WonderWoman}) {
        SCOPED_TRACE(EnumName(form));
        Meet(form, kHero);
        Use(kSecond);
        ASSERT_TRUE(Eventually([] { return hero().objSkill_Bonus.Get() != nullptr; }, 1.5f));
        EXPECT_TRUE(hero().isChargeSkill);
        EXPECT_FLOAT_EQ(hero().objSkill_Bonus->localRotation, -90);
    }
}

// The second power of the cosmic form throws its line from where the fighter stands, untilted.
TEST_F(Powers, TheCosmicLineLeavesItsCasterLevel) {
    for (const TargetType side : {kHero, kOpponent}) {
        SCOPED_TRACE(EnumName(side));
        Meet(SpidermanCosmic, side);
        UseWithFoeAbove(kSecond);
        EXPECT_FLOAT_EQ(caster.Self().Object().localRotation, 0);
        // A fighter that did aim would lean.
        caster.Self().AimAtFoe(true);
        EXPECT_NE(caster.Self().Object().localRotation, 0);
    }
}

// The debug log tells of a first power started again too soon, and of the end of the blast
// casters' dive; the sword group's dive ends without a line.
TEST_F(Powers, TheFirstPowerLogsATooEarlyStartAndTheEndOfADive) {
    for (const auto& [form, endLines] : {std::pair{UchihaObito, 1}, {BankaiIchigo, 0}}) {
        SCOPED_TRACE(EnumName(form));
        std::vector<std::string> lines;
        Log::SetVerbose(true);
        Log::Redirect([&](Log::Level level, std::string_view line) {
            if (level == Log::Level::Error) ADD_FAILURE() << "logged: " << line;
            lines.emplace_back(line);
        });
        Meet(form, kHero);
        Use(kFirst);
        Steps(1);
        hero().activeSkillPower1->ActiveSkill();
        Wait(6);
        Log::SetVerbose(false);
        Log::Redirect({});
        EXPECT_EQ(std::ranges::count(lines, "stop here"), 1);
        EXPECT_EQ(std::ranges::count(lines, "On End Action------------------"), endLines);
    }
}

// The eruption belongs to its slot: what the fighter held before is let go as it rises.
TEST_F(Powers, AnEruptionLetsGoOfTheFightersLastObject) {
    Meet(KidBuu, kHero);
    Use(kSecond);
    ASSERT_TRUE(Eventually([] { return hero().isChargeSkill; }, 1));
    GameObject& earlier = Blueprint::FromText("<object/>").Instantiate();
    hero().objSkill = earlier;
    ASSERT_TRUE(Eventually([] { return hero().isPowerSkill; }, 4));
    Steps(2);
    EXPECT_EQ(hero().objSkill.Get(), nullptr);
    EXPECT_EQ(SkillObjects(), 1u);
}

}  // namespace

// A copy runs in place, faint, until it flies; then it comes to full colour over a few steps. The
// rush is cast twice, so that a copy may come back from the pool after a strike.
TEST_F(Powers, ACopyRunsInPlaceUntilItFliesAndThenFadesIn) {
    Meet(VastoLordeIchigo, kHero);
    std::set<const Skeleton*> copies;
    bool isFading = false;
    for (int use = 0; use < 2; ++use) {
        Use(kFirst);
        for (float time = 0; time < 5; time += Time::Delta()) {
            Steps(1);
            for (Skeleton* copy : World::Root().GetComponentsInChildren<Skeleton>()) {
                if (!copy->Object().ActiveInHierarchy() ||
                    !copy->Object().GetComponentInChildren<BaseSkill>()) {
                    continue;
                }
                copies.insert(copy);
                const bool isHovering = copy->CurrentClip() != "punch_R_2";
                if (isHovering) EXPECT_EQ(copy->CurrentClip(), "forward");
                EXPECT_EQ(copy->tint.a < 0.5f, isHovering) << copy->tint.a;
                isFading |= copy->tint.a > 0.5f && copy->tint.a < 0.95f;
            }
        }
        caster.Self().activeSkillPower1->IsCooldown = false;
    }
    EXPECT_GE(copies.size(), 1u);
    EXPECT_TRUE(isFading);
}

// A fighter that was gathering ki as it began puts that glow out when its power goes off.
TEST_F(Powers, TheReleaseOfABallOrABoulderPutsOutTheKiGlow) {
    for (const CharacterID form : {GokuNormal, ThanosSercetWar, Hulk}) {
        SCOPED_TRACE(ToIndex(form));
        Meet(form, kHero);
        Use(kSecond);
        caster.Self().ShowKiCharge(true);
        bool isReleased = false;
        for (float time = 0; time < 6 && !isReleased; time += Time::Delta()) {
            Steps(1);
            isReleased = caster.Self().activeSkillPower2->isSkilling;
        }
        ASSERT_TRUE(isReleased);
        Steps(20);
        EXPECT_FALSE(caster.Self().effChargeKI->ActiveSelf());
    }
}

// The boulder's throw puts out a white glow the fighter may still have lit.
TEST_F(Powers, TheBouldersThrowPutsOutTheWhiteGlow) {
    Meet(Hulk, kHero);
    Use(kSecond);
    GameObject& white = caster.Self().Effect(FighterEffect::ChargeWhite);
    ASSERT_TRUE(LightWhiteUntilReleased(kSecond));
    Steps(20);
    EXPECT_FALSE(white.ActiveSelf());
}

// The run through the foe, and the web before it, put out a white glow still lit: the run at once,
// the web after its first pause (only the hero's).
TEST_F(Powers, TheRunAndTheWebPutOutTheWhiteGlow) {
    struct Case {
        CharacterID form;
        TargetType side;
        int steps;
    };
    for (const Case& c :
         {Case{Hulk, kHero, 3}, Case{Hulk, kOpponent, 3}, Case{SpidermanCosmic, kHero, 12}}) {
        SCOPED_TRACE(ToIndex(c.form));
        Meet(c.form, c.side);
        Use(kFirst);
        GameObject& white = caster.Self().Effect(FighterEffect::ChargeWhite);
        ASSERT_TRUE(LightWhiteUntilReleased(kFirst));
        white.SetActive(true);
        Steps(c.steps);
        EXPECT_FALSE(white.ActiveSelf());
    }
}

// The first power's rains put their glow out 1.3 s after the tenth weapon, the second power's one
// round later.
TEST_F(Powers, ARainsGlowGoesOutAtItsTime) {
    struct Case {
        CharacterID form;
        Slot slot;
        FighterEffect glow;
        float seconds;
    };
    for (const Case& one : {Case{ThanosSercetWar, kFirst, FighterEffect::Charge, 2.2f},
                            Case{Deidara, kFirst, FighterEffect::ChargeWhite, 2.2f},
                            Case{SupermanOrginal, kSecond, FighterEffect::ChargeWhite, 2.3f}}) {
        SCOPED_TRACE(EnumName(one.form));
        Meet(one.form, kHero);
        Use(one.slot);
        ASSERT_TRUE(Eventually([] { return hero().isPowerSkill; }, 3));
        float lit = 0;
        while (hero().Effect(one.glow).ActiveSelf() && lit < 4) {
            Steps(1);
            lit += Time::Delta();
        }
        EXPECT_NEAR(lit, one.seconds, 0.05f);
    }
}

TEST_F(Powers, EachCloseStrikeHangsOnItsOwnPlaceOnTheFighter) {
    using enum AnchorRole;
    const struct {
        CharacterID form;
        Slot slot;
        BySide<AnchorRole> anchor;
    } cases[] = {
        {BankaiIchigo, kFirst, Helper},           {FullbringIchigo, kFirst, Helper},
        {LuffyNormal, kSecond, Power2},           {LuffyNormal, kFirst, Power1},
        {IchigoShinigami, kFirst, More},          {LuffyFourthGearBOUNDMAN, kFirst, More},
        {LuffyFourthGearTankMan, kFirst, Power1}, {SpeedSoundSonic, kFirst, {Center, More}},
        {CaptainAmerican, kFirst, Power1},        {RockLee, kFirst, Power1},
        {CharacterID::Hit, kFirst, Center}};
    for (const auto& one : cases) {
        for (const TargetType side : {kHero, kOpponent}) {
            SCOPED_TRACE(testing::Message() << EnumName(one.form) << " " << EnumName(side));
            Meet(one.form, side);
            Use(one.slot);
            const auto& slot = dynamic_cast<const PowerSlot&>(
                *(one.slot == kFirst ? caster.Self().activeSkillPower1
                                     : caster.Self().activeSkillPower2));
            ASSERT_TRUE(Eventually([&] { return !slot.carried.empty(); }, 3));
            const GameObject& anchor = caster.Anchor(one.anchor[side]);
            EXPECT_EQ(slot.carried.back()->Parent(), &anchor);
        }
    }
}

// The weapon forms hold their weapon in the white charge glow, which stays on the leading hand.
TEST_F(Powers, TheWeaponIsHeldInTheWhiteGlow) {
    for (const TargetType side : {kHero, kOpponent}) {
        SCOPED_TRACE(EnumName(side));
        Meet(NarutoNormal, side, 8);
        const auto& slot = dynamic_cast<const PowerSlot&>(*caster.Self().activeSkillPower1);
        Use(kFirst);
        ASSERT_TRUE(Eventually([&] { return !slot.held.empty(); }, 1));
        EXPECT_EQ(slot.held.front()->Parent(), &caster.Self().Effect(FighterEffect::ChargeWhite));
    }
}

// The blade forms' first power strikes with the white glow on the hand itself: a foe beside the
// glow is out of its reach, one on it is struck, its hit box stays on the glow through the dash,
// the hero's slot keeps the glow as its own object, and once the power is over the glow is
// harmless again. Another form's white glow never strikes.
TEST_F(Powers, TheBladeStrikesWithItsWhiteGlow) {
    const auto pinFoe = [this](Vec2 at, float seconds) {
        for (float time = 0; time < seconds; time += Time::Delta()) {
            caster.Foe().SetPosition(at);
            Steps(1);
        }
    };
    for (const TargetType side : {kHero, kOpponent}) {
        SCOPED_TRACE(EnumName(side));
        Meet(SasukeShippuden, side, 8);
        const auto& slot = dynamic_cast<const PowerSlot&>(*caster.Self().activeSkillPower1);
        GameObject& glow = caster.Self().Effect(FighterEffect::ChargeWhite);
        // Its looks sit where the glow is drawn, on the drawn hand.
        const auto drawn = [&] { return glow.Children().front()->Position(); };
        Use(kFirst);
        ASSERT_TRUE(Eventually([&] { return caster.Self().isChargeSkill; }, 1));
        Steps(2);
        ASSERT_TRUE(glow.ActiveSelf());
        const BaseSkill& strike = SkillExtenstions::SkillOf(glow);
        const Collider& box = *strike.GetComponent<Collider>();
        EXPECT_EQ(strike.caster.Side(), side);
        EXPECT_EQ(slot.objSkill.Get(), side == kHero ? &glow : nullptr);
        EXPECT_LT(glm::distance(box.Bounds().Centre(), drawn()), 1e-3f);

        const float health = caster.Foe().Hp;
        const Vec2 beside = drawn() + Vec2{2.2f, 0};
        pinFoe(beside, 0.2f);
        EXPECT_EQ(caster.Foe().Hp, health);
        pinFoe(drawn(), 0.1f);
        EXPECT_NEAR(health - caster.Foe().Hp, 4 * kAttack, 0.01f);
        ASSERT_TRUE(caster.Self().isChargeSkill);

        ASSERT_TRUE(Eventually([&] { return caster.Self().isPowerSkill; }, 2));
        const Vec2 from = caster.Position();
        while (glow.ActiveSelf()) {
            EXPECT_LT(glm::distance(box.Bounds().Centre(), drawn()), 1e-3f);
            Steps(1);
        }
        EXPECT_GT(glm::distance(caster.Position(), from), 1);
        EXPECT_FALSE(slot.objSkill);
        EXPECT_FALSE(glow.GetComponentInChildren<BaseSkill>());
    }

    Meet(GogetaUltra, kHero);
    Use(kFirst);
    GameObject& glow = hero().Effect(FighterEffect::ChargeWhite);
    ASSERT_TRUE(Eventually([&] { return glow.ActiveSelf(); }, 1));
    const float health = foe().Hp;
    pinFoe(glow.Position(), 0.3f);
    EXPECT_EQ(foe().Hp, health);
    EXPECT_FALSE(glow.GetComponentInChildren<BaseSkill>());
}

// Only Kakashi's charge glow goes out as its dash arrives, before the end step takes the white one.
TEST_F(Powers, OnlyKakashisChargeGlowGoesOutAsItsDashArrives) {
    const struct {
        CharacterID form;
        Slot slot;
        bool isOutFirst;
    } cases[] = {{Kakashi, kSecond, true}, {SasukeShippuden, kFirst, false}};
    for (const auto& one : cases) {
        for (const TargetType side : {kHero, kOpponent}) {
            SCOPED_TRACE(fmt::format("{} {}", EnumName(one.form), EnumName(side)));
            Meet(one.form, side);
            Use(one.slot);
            const GameObject& charge = caster.Self().Effect(FighterEffect::Charge);
            ASSERT_TRUE(Eventually([&] { return charge.ActiveSelf(); }, 1));
            ASSERT_TRUE(Eventually([&] { return !charge.ActiveSelf(); }, 4));
            EXPECT_EQ(caster.Self().Effect(FighterEffect::ChargeWhite).ActiveSelf(),
                      one.isOutFirst);
        }
    }
}
