/*
 * Spawns skill objects from the game's template lists or from small markup blueprints, and checks
 * how they aim, move, hit, sound and end. Tests commonly run Begin for a fight, Reset to place the
 * fighters, Charge to spawn and set up, ActionSkill to fire, then Wait or Steps. Hits are read
 * from the gap between MaxHp and Hp, so a fresh count needs a Reset. Fighters, fight flags and
 * pool are shared, which is why lasting objects are recycled or destroyed by hand. A Ref turns
 * false once its object is gone, and many loops rest on that.
 */
#include <fmt/format.h>

#include "battle/controls/button_skill_canvas.h"
#include "data/fighter_ids.h"
#include "data/heroes/forms.h"
#include "engine/anim/skeleton.h"
#include "engine/assets/assets.h"
#include "engine/audio/audio_source.h"
#include "engine/draw/effect.h"
#include "engine/draw/line.h"
#include "engine/draw/sprite.h"
#include "engine/physics/collider.h"
#include "engine/scene/pool.h"
#include "engine/ui/stick.h"
#include "skills/dragon.h"
#include "skills/falling_weapon.h"
#include "skills/fight_hold.h"
#include "skills/find_and_kill_enemy.h"
#include "skills/flyer.h"
#include "skills/great_skill_thanos69.h"
#include "skills/iron_man_call_robot.h"
#include "skills/skill_chum_to_nhen.h"
#include "skills/skill_spawner.h"
#include "skills/skills_rotation.h"
#include "support/duel_test.h"

namespace {
using SkillExtenstions::ActionSkill;
using SkillExtenstions::InitSkill;
using SkillExtenstions::SkillOf;

// Fixed handles for the two sides, so that a check written against a Caster can run unchanged from
// either one.
constexpr Caster kHero{TargetType::Player}, kFoe{TargetType::Enemy};
// These are references and not copies, so an index used below is a position in the game's own
// list. Reordering a list would point these tests at other templates.
constexpr const TemplateList &kQuick = GameManager::arrPrefabSkill1,
                             &kFirst = GameManager::arrPrefabSkillPower1,
                             &kSecond = GameManager::arrPrefabSkillPower2;
// Each index belongs to one list only: kCage, kQueen, kLurker, kLiveBullet, kArsenal, kAimedLight
// and kNest go with kFirst, and the rest go with kSecond.
constexpr int kBlast = 34, kRing = 35, kArsenal = 24, kBoulder = 31, kTunnel = 58, kCurving = 59,
              kSentShot = 45, kQueen = 54, kLurker = 41, kLiveBullet = 21, kCage = 12, kRising = 10,
              kAimedLight = 11, kDragon = 9, kNest = 57;

/// The part of a template with that id.
GameObject& Part(const GameObject& object, std::string_view id) {
    // Only direct children are searched, so a deeper part takes one call for each level. Where ids
    // repeat, the first child wins.
    for (const auto& child : object.Children()) {
        if (child->id == id) return *child;
    }
    // A missing part fails the test through an exception, since there is no object that a
    // reference could name.
    throw std::out_of_range(std::string(id));
}

/// How its object went: hidden at once, as the pool takes objects back, or left as it was until
/// the end of the step, as destroying does; and how it was turned then.
class Farewell : public Component {
public:
    // The record lives apart from the component, in shared memory, so a test can still read it
    // after the object and the component are gone.
    struct Seen {
        bool isGone = false;
        bool wasHidden = false;
        float rotation = 0;
    };

    // Attach this before the object has a chance to end. The component writes the record and the
    // caller gets a const view of the same one.
    static std::shared_ptr<const Seen> On(GameObject& object) {
        auto seen = std::make_shared<Seen>();
        object.AddComponent<Farewell>().seen = seen;
        return seen;
    }

protected:
    void OnDisable() override {
        // Only the first disabling counts, so later ones cannot overwrite the record. An object
        // taken back by the pool is already inactive here and gives wasHidden true, while a
        // destroyed one is still active and gives false.
        if (!seen->isGone) *seen = {true, !Object().ActiveSelf(), Object().localRotation};
    }

private:
    // On fills this right after the component is added, so OnDisable finds a record to write to.
    std::shared_ptr<Seen> seen;
};

class Skills : public Duel {
protected:
    /// An object at its owner's hands, set up to deal its owner's attack value.
    static Ref<GameObject> Charge(Caster owner, const TemplateList& list, int index,
                                  std::optional<Vec2> place = {}) {
        // The default place is read at the moment of the call, so the fighters must already stand
        // where the test wants them.
        const Vec2 at = place.value_or(owner.At(AnchorRole::Power1));
        // Damage 1 makes one hit cost exactly the amount that HitsBy divides by, so counts come
        // out as whole numbers.
        return InitSkill(SkillSpawner::Spawn(owner, list, index, at), owner,
                         {.damage = 1, .isHitFalling = false});
    }
    static Ref<GameObject> Fire(Caster owner, const TemplateList& list, int index,
                                std::optional<Vec2> place = {}) {
        // Set-up and firing follow each other with no step between them. A test about what an
        // object does while it is held has to call Charge and ActionSkill apart.
        return ActionSkill(*Charge(owner, list, index, place));
    }

    /// A fight in which the hero, standing right of its foe, has a dragon set up at `at`.
    Ref<GameObject> DragonAt(Vec2 at) {
        // The fight is begun and the fighters are placed here, so a test that uses this helper
        // needs no Begin or Reset of its own.
        Begin();
        Reset(4, -4);
        return Charge(kHero, kSecond, kDragon, at);
    }

    void Reset(float heroX = -4, float foeX = 4) {
        // The wait comes before the refill, so that a late hit from the last use lands on values
        // that are about to be replaced and not in the next count.
        Wait(2.5f);
        // Hp and MaxHp are made equal on both sides because HitsBy measures the gap between them,
        // which must start at zero.
        hero().Hp = foe().Hp = hero().MaxHp = foe().MaxHp = 100'000;
        Place(heroX, foeX);
    }
    /// Runs a use from each side in turn, each on a field made afresh.
    template <class Use>
    void OnEachSide(float heroX, float foeX, Use&& use) {
        // heroX and foeX stay the places of the hero and the foe in both rounds, not those of
        // owner and target. With -4 and 4, the second round has its owner at 4, aiming left.
        for (const Caster owner : {kHero, kFoe}) {
            SCOPED_TRACE(EnumName(owner.Side()));
            Reset(heroX, foeX);
            use(owner);
        }
    }
    template <class Use>
    void OnEachSide(Use&& use) {
        OnEachSide(-4, 4, std::forward<Use>(use));
    }

    static int HitsBy(Caster owner) {
        // Turns the loss into a number of standard hits: with a Damage of 50, a loss of 400 counts
        // as 8. One hit at double damage therefore counts as two.
        return RoundToInt((owner.Foe().MaxHp - owner.Foe().Hp) / owner.Damage());
    }

    /// The real seconds until the object is gone.
    float Lifetime(const Ref<GameObject>& object) {
        // The unscaled clock keeps a change of time scale during a skill from altering the figure.
        const double start = Time::UnscaledNow();
        // The result of the wait is dropped, so an object that outlasts the limit still yields a
        // time. A caller that needs the object gone checks its Ref as well.
        Eventually([&] { return !object; }, 10);
        return static_cast<float>(Time::UnscaledNow() - start);
    }

    static bool IsHeld() { return !Fight().canvasGroup->touchable; }
    // Covers what a hold can take: touch, the joystick, the foe's freedom to move, the blast's
    // flag, and the sight and collider of both fighters. It also serves after skills that hold
    // nothing, to show that they left these alone.
    static void ExpectAllGivenBack() {
        EXPECT_FALSE(IsHeld());
        EXPECT_TRUE(Fight().btnSkillCanvas->joystick->Object().ActiveSelf());
        EXPECT_FALSE(foe().isFeeze);
        EXPECT_FALSE(Fight().isUltimateThanos68);
        for (const Caster side : {kHero, kFoe}) {
            EXPECT_TRUE(side.Self().skeletonRig->visible);
            EXPECT_TRUE(side.Self().boxCollider2D->Enabled());
        }
    }
};

TEST_F(Skills, EachKindHitsItsFoeAsOftenAsItShouldAndEndsOnTime) {
    struct Case {
        const char* kind;
        const TemplateList& list;
        int index;
        // A single number serves both sides, and a pair in braces gives them different counts,
        // between which owner.Pick chooses.
        BySide<int> hits;
        /// Seconds from its firing to its end, or 0 if that depends on the way.
        float life;
    };
    const Case cases[] = {
        {"shot", kQuick, 0, 1, 0},
        {"wave", kFirst, 0, 1, 1.2f},
        {"thrown line", kFirst, 19, 1, 0.82f},
        {"long beam", kSecond, 1, 1, 1.35f},
        {"aimed light", kFirst, 11, 1, 1},
        {"strike from above", kFirst, 20, 1, 1},
        {"live bullet", kFirst, 21, {4, 1}, 1.7f},
        {"dropped weapon", kSecond, 25, 1, 1.5f},
        {"pin", kSecond, 27, 1, 1},
        {"spinner", kSecond, 28, 1, 0.5f},
        {"ball", kSecond, 0, 1, 0},
        {"heavy ball", kSecond, 4, 1, 0},
        {"dragon", kSecond, 9, 1, 0},
        {"trail", kSecond, 58, 1, 1.5f},
        {"blast", kSecond, kBlast, 1, 0},
        {"ring", kSecond, kRing, 8, 0},
    };
    Begin();
    for (const Case& one : cases) {
        SCOPED_TRACE(one.kind);
        OnEachSide([&](const Caster owner) {
            const Ref<GameObject> object = Fire(owner, one.list, one.index);
            // Lifetime is what runs the fight on until the object is gone, so it has to come
            // before the counts. The check after it catches an object that outlasted the waiting
            // limit.
            const float life = Lifetime(object);
            EXPECT_FALSE(object);
            if (one.life > 0) EXPECT_NEAR(life, one.life, 0.1f);
            EXPECT_EQ(HitsBy(owner), owner.Pick(one.hits));
            // Hits by the other side are damage to the owner, so this catches an object that
            // strikes its own caster.
            EXPECT_EQ(HitsBy(owner.Other()), 0);
            ExpectAllGivenBack();
        });
    }
}

TEST_F(Skills, NothingHitsBeforeItIsSetUpAndNothingHeldHitsBeforeItIsFired) {
    Begin();
    Reset();
    // This one is spawned right on the foe without InitSkill, so a hit could only come from
    // contact before set-up.
    SkillSpawner::Spawn(kHero, kFirst, 30, foe().Position());
    for (const int index : {0, 1, 4, 7, 9, 28, 31, kBlast, kRing, 58}) {
        // These are set up on the foe and never fired. They share one count, so a hit by any of
        // them spoils the zero below.
        Charge(kHero, kSecond, index, foe().Position());
    }
    Wait(2);
    EXPECT_EQ(HitsBy(kHero), 0);
}

TEST_F(Skills, AShotHitsFromItsOwnersHandUnlessItIsAPowerShotOfOneForm) {
    struct Case {
        const char* shot;
        const TemplateList& list;
        int index;
        CharacterID form;
        int hitsInHand;
    };
    // The last row shares its form with the row before it and the second shares its template, so
    // the zero can only come from the two together.
    const Case cases[] = {
        {"a shot that waits to be sent", kSecond, kSentShot, CharacterID::GokuNormal, 1},
        {"a power shot", kFirst, kQueen, CharacterID::GokuNormal, 1},
        {"that power shot of its own form", kFirst, kQueen, CharacterID::Jiraiya, 0},
        {"a quick shot of that form", kQuick, 0, CharacterID::Jiraiya, 1},
    };
    Begin();
    for (const Case& one : cases) {
        SCOPED_TRACE(one.shot);
        Reset();
        // The form goes in before the shot exists, because the first count is about what happens
        // before the firing.
        hero().charID = one.form;
        const Ref<GameObject> shot = Charge(kHero, one.list, one.index, foe().Position());
        Wait(0.5f);
        EXPECT_EQ(HitsBy(kHero), one.hitsInHand);
        ActionSkill(*shot);
        Wait(0.2f);
        // The total is one in each row: a shot that has hit in the hand does not hit again when
        // fired, and the one that held back gets its hit now.
        EXPECT_EQ(HitsBy(kHero), 1);
        Pool::Recycle(shot);
    }
}

TEST_F(Skills, ACurvingShotStaysOnItsFoeAndEndsOnlyOutsideTheField) {
    Begin();
    Reset();
    const Ref<GameObject> inside = Fire(kHero, kSecond, kCurving);
    Wait(3);
    // The shot has already hit by now, so neither that hit nor three seconds of age has ended it.
    EXPECT_TRUE(inside);
    EXPECT_LT(glm::distance(inside->Position(), foe().Position()), 0.5f);
    EXPECT_EQ(HitsBy(kHero), 1);
    Pool::Recycle(inside);

    // Started at x = 21 it ends within 0.05 seconds, so here its place alone decides the end.
    EXPECT_LT(Lifetime(Fire(kHero, kSecond, kCurving, Vec2{21, 0})), 0.05f);
}

TEST_F(Skills, AShotThatStandsStaysUntilAHitOrItsSpawnerRemovesIt) {
    const struct {
        const char* shot;
        const TemplateList& list;
        int index;
    } cases[] = {{"brood", kSecond, 47}, {"storm of plumage", kFirst, 44}};
    Begin();
    for (const auto& one : cases) {
        SCOPED_TRACE(one.shot);
        Reset(-8, 8);
        // Midway between fighters at -8 and 8 the shot touches neither. That it still stands after
        // three seconds shows that it has no time limit of its own.
        const Ref<GameObject> missed = Fire(kHero, one.list, one.index, Vec2{0, Field::kStandingY});
        Wait(3);
        EXPECT_TRUE(missed);
        Pool::Recycle(missed);

        // The same template is now put on the foe and set up to go when it hits, so the hit has to
        // remove it well within the second that follows.
        GameObject& struck = SkillSpawner::Spawn(kHero, one.list, one.index, foe().Position());
        const Ref<GameObject> spent = ActionSkill(
            InitSkill(struck, kHero, {.damage = 1, .isDestroyWhenHit = true, .timeDestroy = 0.2f}));
        Wait(1);
        EXPECT_FALSE(spent);
        EXPECT_EQ(HitsBy(kHero), 1);
    }
}

TEST_F(Skills, EveryShotOfTheKrillinFamilyGrowsToItsFullSize) {
    Begin();
    // A shot that flies, though it waits to be sent.
    OnEachSide([&](const Caster owner) {
        // The family is set before the shot is set up, and the shot is put away from both fighters
        // so that no hit cuts its growth short.
        owner.Self().character = Characters::Krillin;
        const Ref<GameObject> shot = Charge(owner, kSecond, kSentShot, Vec2{0, 6});
        shot->localScale = {0.5f, 0.5f};
        Wait(0.2f);
        // Still half size after 0.2 seconds and full size after 1.4 in all, so the growth does not
        // begin at once. The shot is never fired, so firing is not what starts it.
        EXPECT_FLOAT_EQ(shot->localScale.x, 0.5f);
        Wait(1.2f);
        EXPECT_FLOAT_EQ(shot->localScale.x, 1);
        Pool::Recycle(shot);
    });
}

TEST_F(Skills, WhatFliesDownEndsBelowTheFieldsDepth) {
    Begin();
    Reset();
    // Starting above the foe and one unit past it, the ball is aimed steeply down and a little to
    // the left.
    const Ref<GameObject> ball = Fire(kHero, kSecond, 0, foe().Position() + Vec2{1, 8});
    float lowest = 0;
    while (ball) {
        // The height is read before each step because the object may be gone after it. What
        // remains at the end is the last height seen.
        lowest = ball->Position().y;
        Steps(1);
    }
    EXPECT_NEAR(lowest, -20, 1);
}

TEST_F(Skills, AThrownBoulderSpinsAtASteadyRateForAsLongAsItFliesFromEitherSide) {
    Begin();
    for (const float heroX : {-4.f, 8.f}) {
        SCOPED_TRACE(heroX);
        // The two places swap around x = 2: a hero at -4 has its foe at 8, and a hero at 8 has it
        // at -4. They are 12 apart both times.
        Reset(heroX, 4 - heroX);
        const Ref<GameObject> boulder =
            Fire(kHero, kSecond, kBoulder, kHero.At(AnchorRole::Power2) + Vec2{0, 10});
        GameObject& body = Part(*boulder, "body");
        // Samples begin 0.3 and 1.2 seconds after the throw. A gain of 400 degrees in 0.2 seconds
        // is 2000 a second, and seeing it at both ages and from both sides shows a steady rate
        // with one sign.
        for (const float wait : {0.3f, 0.7f}) {
            Wait(wait);
            const float before = body.localRotation;
            Wait(0.2f);
            // The body is a plain reference into the boulder, so the test must stop here if the
            // boulder is gone.
            ASSERT_TRUE(boulder);
            EXPECT_NEAR(body.localRotation - before, 400, 20);
        }
        boulder->Destroy();
    }
}

TEST_F(Skills, ATunnelsTrailStaysAsItsTemplateHasItUntilItEndsAndItsStrikeGoesAfterItsBlow) {
    Begin();
    for (const float heroX : {-4.f, 4.f}) {
        SCOPED_TRACE(heroX);
        Reset(heroX, -heroX);
        const Ref<GameObject> tunnel = Charge(kHero, kSecond, kTunnel, kHero.Position());
        const GameObject& trail = Part(*tunnel, "trail");
        // Taken between set-up and firing, so the loop compares the trail with the state that it
        // had before the tunnel was fired.
        const Vec2 place = trail.localPosition, scale = trail.localScale;
        ActionSkill(*tunnel);
        // The loop stops at 1.2 seconds, short of the 1.5 that the table of lifetimes gives this
        // template, so the tunnel must exist throughout.
        for (float age = 0; age < 1.2f; age += Time::Delta()) {
            Steps(1);
            ASSERT_TRUE(tunnel);
            EXPECT_EQ(trail.localPosition, place);
            EXPECT_EQ(trail.localScale, scale);
        }
        EXPECT_TRUE(trail.ActiveSelf());
        EXPECT_FALSE(Part(*tunnel, "hitBox").ActiveSelf());
        EXPECT_EQ(HitsBy(kHero), 1);
        tunnel->Destroy();
    }
}

TEST_F(Skills, EveryBeamButTheLongOneHitsFromItsSetUpOn) {
    struct Case {
        const char* beam;
        const TemplateList& list;
        int index;
        BySide<int> hitsBeforeFiring;
    };
    const Case cases[] = {
        {"wave", kFirst, 0, 1},
        {"thrown line", kFirst, 19, 1},
        {"pulse", kFirst, 26, 1},
        {"long beam", kSecond, 1, 0},
    };
    Begin();
    for (const Case& one : cases) {
        SCOPED_TRACE(one.beam);
        OnEachSide([&](const Caster owner) {
            // The beam is put right on the foe and is not fired, so a hit within the two steps
            // comes from the set-up alone.
            const Ref<GameObject> beam = Charge(owner, one.list, one.index, owner.FoePosition());
            Steps(2);
            EXPECT_EQ(HitsBy(owner), owner.Pick(one.hitsBeforeFiring));
            Pool::Recycle(beam);
        });
    }
}

TEST_F(Skills, ABeamStrikesAFoeInsideItOnceForAllItsGrowth) {
    const struct {
        const char* beam;
        const TemplateList& list;
        int index;
    } cases[] = {{"wave", kFirst, 0},
                 {"thrown line", kFirst, 19},
                 {"pulse", kFirst, 26},
                 {"long beam", kSecond, 1}};
    Begin();
    for (const auto& one : cases) {
        SCOPED_TRACE(one.beam);
        // With the fighters only 0.2 apart, a beam that starts at the hero covers the foe from the
        // beginning, and each bit of its growth could touch the foe anew.
        Reset(-4, -3.8f);
        const Ref<GameObject> beam = Charge(kHero, one.list, one.index, hero().Position());
        // This step gives a beam that is armed at set-up the chance to hit before it is fired. The
        // count after its end must be one all the same.
        Steps(1);
        Lifetime(ActionSkill(*beam));
        EXPECT_EQ(HitsBy(kHero), 1);
    }
}

TEST_F(Skills, TheFirstPowersWaveOnAFoeAtHandIsTheChallengesFirstHitAndCountsOnce) {
    Begin(GameMode::Challenge);
    // The figures at the end belong to this form, so the test stops if the fight begins with
    // another.
    ASSERT_EQ(hero().charID, CharacterID::GokuNormal);
    Reset(-4, -3.8f);
    Fight().countHitDamePlayer = 0;
    hero().Ki = hero().MaxKi;
    hero().OnSkillPower1();
    Wait(3);
    // The loss and the combo counter are checked apart, with 4 times the Damage for the one and 6
    // for the other, so a wave that counted twice would show.
    EXPECT_EQ(foe().MaxHp - foe().Hp, 4 * hero().Damage);
    EXPECT_EQ(Fight().countHitDamePlayer, 6);
}

TEST_F(Skills, ABeamIsAimedAsItsOwnerSeesTheFoeWhereverItIsPut) {
    const struct {
        const char* beam;
        const TemplateList& list;
        int index;
        CharacterID form;
        // How many degrees the beam may stray from the exact aim.
        float spread;
        bool isFromOverhead = false;
    } cases[] = {{"wave", kFirst, 0, CharacterID::GokuNormal, 0},
                 {"wave of the four-armed form", kFirst, 0, CharacterID::Gouketsu, 0},
                 {"breath of the dragon family", kFirst, 0, CharacterID::Kaido, 0, true},
                 {"thrown line", kFirst, 19, CharacterID::GokuNormal, 0},
                 {"pulse", kFirst, 26, CharacterID::IronmanGodKiller, 2},
                 {"long beam", kSecond, 1, CharacterID::VegetaNormal, 0}};
    Begin();
    for (const auto& one : cases) {
        SCOPED_TRACE(one.beam);
        OnEachSide([&](const Caster owner) {
            owner.Self().charID = one.form;
            // The family is derived from the form so that the two agree when the beam is aimed.
            owner.Self().character = Forms::Family(one.form);
            // Three above the owner, the beam's own view of the foe differs from its owner's. With
            // a foe 8 away on the level, it would look about 21 degrees downward where the owner
            // looks straight ahead.
            const Vec2 at = owner.Position() + Vec2{0, 3};
            const Ref<GameObject> beam = Charge(owner, one.list, one.index, at);
            const Vec2 origin =
                one.isFromOverhead ? owner.At(AnchorRole::Power2) : owner.Position();
            const float aim = AngleOf(owner.FoePosition() - origin);
            // The difference is taken as the shortest turn, so that 180 and -180 count as the same
            // aim.
            EXPECT_NEAR(std::abs(DeltaAngle(beam->localRotation, aim)), 0, one.spread + 0.01f);
            Pool::Recycle(beam);
        });
    }
}

TEST_F(Skills, BeamsFiredFromAboveTheHeadStillStrikeTheFoeOnEitherSide) {
    const struct {
        const char* beam;
        const TemplateList& list;
        int index;
    } cases[] = {{"wave", kFirst, 0}, {"pulse", kFirst, 26}, {"long beam", kSecond, 1}};
    Begin();
    for (const auto& one : cases) {
        for (const float heroX : {-4.f, 4.f}) {
            for (const float foeY : {0.f, 3.f}) {
                SCOPED_TRACE(testing::Message()
                             << one.beam << " from " << heroX << ", foe at " << foeY);
                Reset(heroX, -heroX);
                // Raising the foe by 3 for half of the rounds makes the aim change in height as
                // well as in side.
                foe().SetPosition(foe().Position() + Vec2{0, foeY});
                const Ref<GameObject> beam =
                    Charge(kHero, one.list, one.index, kHero.At(AnchorRole::Power2));
                Wait(1);
                Lifetime(ActionSkill(*beam));
                // The question is whether the beam reaches the foe, not how often, so one hit or
                // more will do. A beam may already have hit during the second in which it was
                // held.
                EXPECT_GE(HitsBy(kHero), 1);
            }
        }
    }
}

TEST_F(Skills, ABeamsHitBoxIsPushedOutWithItsGrowthAndStopsAtItsLimit) {
    Begin();
    Reset(-12, 8);
    const Ref<GameObject> wave = Fire(kHero, kFirst, 0, hero().Position());
    const auto& box = *wave->GetComponent<BoxCollider>();
    const Vec2 size = box.size;
    Wait(0.5f);
    // The box is moved and not stretched: its offset ends between 15.5 and 16.7 while its size
    // stays as it was. The space near the owner is thus left behind, and a foe put at -6, only 6
    // from the beam's start at -12, is not struck.
    EXPECT_GE(box.offset.x, 15.5f);
    EXPECT_LT(box.offset.x, 15.5f + 1.2f);
    EXPECT_EQ(box.size, size);
    // What it has passed is out of its reach.
    foe().SetPosition({-6, Field::kStandingY});
    Lifetime(wave);
    EXPECT_EQ(HitsBy(kHero), 0);
}

TEST_F(Skills, TheLongBeamIsArmedTheMomentItIsFired) {
    Begin();
    OnEachSide([&](const Caster owner) {
        const Ref<GameObject> beam = Charge(owner, kSecond, 1, owner.FoePosition());
        Steps(2);
        // The beam lies on the foe but is not fired yet. A hit here would make the count after the
        // firing worthless, so the test stops.
        ASSERT_EQ(HitsBy(owner), 0);
        ActionSkill(*beam);
        // Fired in the middle of a step, it must not wait for the next one.
        EXPECT_TRUE(beam->GetComponent<Collider>()->Enabled());
        Steps(1);
        EXPECT_EQ(HitsBy(owner), 1);
        Pool::Recycle(beam);
    });
}

TEST_F(Skills, AThrownWeaponSpinsInTheWayTheHerosSideGivesIt) {
    struct Case {
        float heroX, foeX;
        Caster owner;
        /// +1 for a forward turn.
        float way;
    };
    // With both fighters at 2 the weapon turns as it does for a hero on the right. The opponent's
    // weapon has the opposite sign in each of the three layouts.
    const Case cases[] = {
        {-4, 4, kHero, 1}, {4, -4, kHero, -1}, {2, 2, kHero, -1},
        {-4, 4, kFoe, -1}, {4, -4, kFoe, 1},   {2, 2, kFoe, 1},
    };
    Begin();
    for (const Case& one : cases) {
        SCOPED_TRACE(testing::Message() << EnumName(one.owner.Side()) << " at hero " << one.heroX
                                        << ", opponent " << one.foeX);
        Reset(one.heroX, one.foeX);
        const Ref<GameObject> weapon = Charge(one.owner, kSecond, 28, one.owner.Position());
        Wait(1);
        // Multiplying by the way folds both directions into one check: a turn of -1500 with a way
        // of -1 gives 1500. The turn has to add up past a full circle, so it must not be wrapped.
        EXPECT_GT(weapon->localRotation * one.way, 1000.f);
        Pool::Recycle(weapon);
    }
}

TEST_F(Skills, TheHerosCageOpensByItselfForASecondAndTheOpponentsWaitsToBeFired) {
    Begin();
    Reset();
    const Ref<GameObject> cage = Charge(kHero, kFirst, kCage, foe().Position());
    const GameObject& cuts = Part(*cage, "objLight");
    float elapsed = 0;
    for (const auto [at, isOpen] :
         {std::pair{0.35f, false}, {0.45f, true}, {1.35f, true}, {1.45f, false}}) {
        // The times count from the set-up, and exchange hands back the previous one, so the waits
        // are only the differences: 0.35, 0.1, 0.9 and 0.1.
        Wait(at - std::exchange(elapsed, at));
        EXPECT_EQ(cuts.ActiveSelf(), isOpen) << at;
        // The one hit comes with the opening, and the count stays at one although the cage remains
        // open on the foe for about a second.
        EXPECT_EQ(HitsBy(kHero), at < 0.4f ? 0 : 1) << at;
    }
    Pool::Recycle(cage);

    const Ref<GameObject> opponents = Charge(kFoe, kFirst, kCage, hero().Position());
    // A second is well past the moment at which the hero's cage opened by itself, so the zero
    // shows that this one is waiting.
    Wait(1);
    EXPECT_EQ(HitsBy(kFoe), 0);
    ActionSkill(*opponents);
    Wait(0.3f);
    EXPECT_EQ(HitsBy(kFoe), 1);
}

TEST_F(Skills, ARankedHitAddsItsMultipleToTheComboAndEndsTheOtherSides) {
    Begin(GameMode::Pvp);
    // The count follows the multiple but stays between bounds: 0.5 still adds 1, 2.5 adds 2, and
    // 500 adds only 100.
    for (const auto [multiple, count] : {std::pair{0.5f, 1}, {2.5f, 2}, {500.f, 100}}) {
        Reset();
        Fight().countHitDameEnemy = 0;
        // It starts at 7 so that its fall to 0 can be seen when the other side lands a hit.
        Fight().countHitDamePlayer = 7;
        InitSkill(SkillSpawner::Spawn(kFoe, kQuick, 0, hero().Position()), kFoe,
                  {.damage = multiple, .isDestroyWhenHit = true, .isHitFalling = false});
        Steps(2);
        EXPECT_EQ(Fight().countHitDameEnemy, count);
        EXPECT_EQ(Fight().countHitDamePlayer, 0);
    }
}

TEST_F(Skills, WhatFliesStraightDownStillEnds) {
    Begin();
    Reset();
    const Vec2 above = foe().Position() + Vec2{0, 8};
    // The limit of 5 lies below the 10 that Lifetime waits for, so a shot that never ended would
    // fail here and not hang the test.
    EXPECT_LT(Lifetime(Fire(kHero, kQuick, 0, above)), 5);
    Reset();
    EXPECT_LT(Lifetime(Fire(kHero, kSecond, 0, above + Vec2{1, 0})), 5);
}

TEST_F(Skills, AWaveFromBeyondTheEdgeReachesAFoeAtTheWall) {
    Begin();
    Reset(10, 16);
    // The wave starts 10 beyond the foe, at x = 26, and so has to come inward to reach it.
    Lifetime(Fire(kHero, kSecond, 45, foe().Position() + Vec2{10, 0}));
    EXPECT_EQ(HitsBy(kHero), 1);
}

TEST_F(Skills, BeamsSwordsAndCarriedStrikesReachAcrossTheWidestGapOnEitherSide) {
    Begin();
    // The fighters stand 17 apart, with the hero first on the left and then on the right.
    for (const float heroX : {-8.5f, 8.5f}) {
        Reset(heroX, -heroX);
        Lifetime(Fire(kHero, kFirst, 0));
        EXPECT_EQ(HitsBy(kHero), 1) << "beam from " << heroX;

        Reset(heroX, -heroX);
        const Ref<GameObject> sword = Charge(kHero, kSecond, 7, kHero.At(AnchorRole::Power2));
        // Set after Charge, so it replaces whatever turn the set-up gave the sword.
        sword->localRotation = 90;
        Wait(1);
        Lifetime(ActionSkill(*sword));
        EXPECT_EQ(HitsBy(kHero), 1) << "sword from " << heroX;
    }
}

TEST_F(Skills, ACarriedStrikeKeepsItsOwnShapeWhereverTheFoeStands) {
    Begin();
    // The three places put the foe close on the left, far on the right, and near but 6 higher. A
    // strike that stretched or turned towards its foe would differ between them.
    for (const Vec2 foeAt : {Vec2{-2, 0}, Vec2{12, 0}, Vec2{3, 6}}) {
        SCOPED_TRACE(testing::Message() << foeAt.x << "," << foeAt.y);
        Reset(0, foeAt.x);
        foe().SetPosition(foe().Position() + Vec2{0, foeAt.y});
        const Ref<GameObject> fist =
            SkillSpawner::Carry(kHero, SkillSpawner::Carried::Fist, AnchorRole::Power1);
        const auto& box = *fist->GetComponent<BoxCollider>();
        // Taken before InitSkill, so that a change made by the set-up would show as well as one
        // made in the steps after it.
        const Vec2 size = box.size, offset = box.offset;
        const float turn = fist->localRotation;
        InitSkill(*fist, kHero, {.damage = 1});
        Wait(0.3f);
        EXPECT_EQ(box.size, size);
        EXPECT_EQ(box.offset, offset);
        EXPECT_EQ(fist->localRotation, turn);
        Pool::Recycle(fist);
    }
}

TEST_F(Skills, ACarriedStrikeIsArmedFromTheMomentItIsSetUp) {
    Begin();
    OnEachSide([&](const Caster owner) {
        const Ref<GameObject> fist =
            SkillSpawner::Carry(owner, SkillSpawner::Carried::Fist, AnchorRole::Power1);
        InitSkill(*fist, owner, {.damage = 1});
        // No step lies between the set-up and this check, so InitSkill itself has to enable the
        // collider.
        EXPECT_TRUE(fist->GetComponent<Collider>()->Enabled());
        Pool::Recycle(fist);
    });
}

TEST_F(Skills, AMissileLaunchedAwayFromItsFoeTurnsAndHits) {
    Begin();
    // The foe stands to the right, so these headings send the missile up, down and straight away
    // from it.
    for (const float heading : {90.f, -90.f, 180.f}) {
        Reset();
        GameObject& object = SkillSpawner::Spawn(kHero, kSecond, 29, kHero.At(AnchorRole::Power2));
        auto& missile = *object.GetComponent<FindAndKillEnemy>();
        // Heading and speed are put on the spawned component before the set-up, so the missile
        // starts out with them.
        missile.gocbay = heading;
        missile.velo = 20;
        // There is no ActionSkill here: the missile flies from its set-up on.
        Lifetime(InitSkill(object, kHero, {.damage = 1, .isDestroyWhenHit = true}));
        EXPECT_EQ(HitsBy(kHero), 1) << heading;
    }
}

TEST_F(Skills, AMissileTakesTheGlowAndParticlesOfTheLookItIsGiven) {
    Begin();
    // The glow in the markup differs from both materials, so finding red or gold later proves that
    // SetColor put it there. Material and particle are paired by index.
    auto& missile = Blueprint::FromText(
                        R"(<object class="FindAndKillEnemy" materials="#FFB81F #F5365C">)"
                        R"(<Effect glow="#3DE8FF"/><object id="particle"/><object id="particle"/>)"
                        R"(</object>)")
                        .Instantiate<FindAndKillEnemy>();
    const auto& effect = *missile.Object().GetComponent<Effect>();
    // The glow is read from what the effect passes on to a fresh Surroundings, so the check sees
    // the effect's own result and not a value kept by the missile.
    const auto bright = [&] {
        Surroundings around;
        effect.Enter(around);
        return around.tones[Tone::Bright];
    };
    const auto shown = [&](int index) {
        return missile.Object().Children()[static_cast<std::size_t>(index)]->ActiveSelf();
    };
    missile.SetColor(1);
    EXPECT_EQ(bright(), Colors::kRed);
    EXPECT_FALSE(shown(0));
    EXPECT_TRUE(shown(1));
    missile.SetColor(0);
    EXPECT_EQ(bright(), Colors::kGold);
    EXPECT_TRUE(shown(0));
    EXPECT_FALSE(shown(1));
    // A look it does not have changes nothing.
    missile.SetColor(2);
    EXPECT_EQ(bright(), Colors::kGold);
    EXPECT_TRUE(shown(0));
    missile.Object().Destroy();
}

TEST_F(Skills, ATurningRainWeaponPointsAtItsTargetAndLeansItsLookToItsSide) {
    Begin();
    Reset(-4, 4);
    const Blueprint turning = Blueprint::FromText(
        R"(<object class="SkillSword2ThorBonus" isRotation="true"><object/></object>)");
    GameObject& object = turning.Instantiate();
    InitSkill(object, kHero, {.damage = 1});
    auto& weapon = *object.GetComponent<SkillSword2ThorBonus>();
    GameObject& look = *object.Children().front();
    ActionSkill(object);
    EXPECT_FLOAT_EQ(look.localRotation, 45);
    // The owner stands at -4; one level with its target leans its look away.
    for (const auto [target, turn, lean] : {std::tuple{Vec2{1, 0}, 0.f, 45.f},
                                            {Vec2{0, 3}, 36.87f, 45.f},
                                            {Vec2{-4, 5}, 90.f, -45.f},
                                            {Vec2{-4, -5}, -90.f, -45.f},
                                            {Vec2{-9, 0}, -180.f, -45.f}}) {
        object.SetPosition({-4, 0});
        // Turns are measured from (-4, 0). The target (0, 3) lies 4 to the right and 3 up, which
        // gives 36.87 degrees, and (-9, 0) lies due left and gives -180, not 180. The lean depends
        // only on whether the target is right of the owner.
        weapon.OnRotation(target);
        EXPECT_NEAR(object.localRotation, turn, 0.01f) << target.x << "," << target.y;
        EXPECT_FLOAT_EQ(look.localRotation, lean) << target.x << "," << target.y;
    }
    object.Destroy();
}

TEST_F(Skills, AMissileWhoseFoeLeavesItsBoundFliesOnAtItsLastVelocity) {
    Begin();
    Reset(0, 6);
    GameObject& object = SkillSpawner::Spawn(kHero, kFirst, kLurker, kHero.At(AnchorRole::Power2));
    auto& missile = *object.GetComponent<FindAndKillEnemy>();
    // The missile climbs at first while its foe is to the right, so it is still flying when the
    // foe is moved.
    missile.gocbay = 90;
    missile.velo = 6;
    const Ref<GameObject> launched = InitSkill(object, kHero, {.damage = 1});
    Wait(0.3f);
    foe().SetPosition({12, foe().Position().y});
    Steps(1);
    std::vector<Vec2> track;
    for (int sample = 0; sample < 3; ++sample) {
        track.push_back(launched->Position());
        Wait(0.2f);
    }
    // Three places taken 0.2 seconds apart give two moves. If the moves are equal, neither speed
    // nor direction has changed, and at speed 6 each is about 1.2 long.
    const Vec2 first = track[1] - track[0], second = track[2] - track[1];
    EXPECT_NEAR(glm::length(first), 6 * 0.2f, 0.15f);
    EXPECT_NEAR(glm::distance(first, second), 0, 0.02f);
}

TEST_F(Skills, ALiveBulletLeavesItsCrackleOnTheFoeHoweverItEnds) {
    Begin();
    for (const bool isSpentByAHit : {false, true}) {
        SCOPED_TRACE(isSpentByAHit ? "spent by a hit" : "to its last shock");
        Reset();
        // The crackle is attached to the foe as a child, so the number of children tells whether
        // it is there. It is read after Reset, once the last round's crackle has gone.
        const int before = foe().Object().ChildCount();
        GameObject& bullet = SkillSpawner::Spawn(kHero, kFirst, kLiveBullet, kHero.Position());
        Lifetime(ActionSkill(
            InitSkill(bullet, kHero,
                      {.damage = 1, .isDestroyWhenHit = isSpentByAHit, .isHitFalling = false})));
        Steps(1);
        EXPECT_EQ(foe().Object().ChildCount(), before + 1);
        // The crackle takes itself away again, so the count must fall back to what it was before
        // the bullet.
        Wait(2.2f);
        EXPECT_EQ(foe().Object().ChildCount(), before);
    }

    SCOPED_TRACE("removed before it was fired");
    Reset();
    const int before = foe().Object().ChildCount();
    // Taken back unfired, the bullet still leaves one crackle, so leaving it belongs to the
    // bullet's end and not to a hit.
    Pool::Recycle(Charge(kHero, kFirst, kLiveBullet, kHero.Position()));
    Steps(1);
    EXPECT_EQ(foe().Object().ChildCount(), before + 1);
}

TEST_F(Skills, ARobotDoubleStandsWhereItIsPutUnlessThatIsInTheFloor) {
    // Its feet are 0.88 below its centre: the three places of a call from the floor, and one in it.
    const struct {
        float y;
        bool isInTheFloor;
    } cases[] = {{-2.22f, false}, {-4.6f, false}, {-6.36f, true}, {Field::kFloorY, true}};
    Begin();
    Reset();
    for (const auto& one : cases) {
        SCOPED_TRACE(one.y);
        const Ref<GameObject> robot = SkillSpawner::Spawn(kHero, kSecond, 37, Vec2{0, one.y});
        // With the centre at -4.6 the feet are at -5.48 and the robot stays exactly where it was
        // put. With the centre at -6.36 they would be at -7.24, so it is lifted until they rest on
        // the floor.
        const float feet = robot->GetComponent<Collider>()->Bounds().Min().y;
        EXPECT_EQ(robot->Position().x, 0);
        if (one.isInTheFloor) {
            EXPECT_NEAR(feet, Field::kFloorY, 1e-4f);
        } else {
            EXPECT_EQ(robot->Position().y, one.y);
        }
        robot->Destroy();
    }
}

TEST_F(Skills, TheVolleyOfBallsFliesAtItsFoeFromEitherSide) {
    Begin();
    for (const float heroX : {-4.f, 4.f}) {
        SCOPED_TRACE(testing::Message() << "hero at " << heroX);
        // The outer loop swaps the fighters and this call swaps the owner, which makes four uses
        // in all.
        OnEachSide(heroX, -heroX, [&](const Caster owner) {
            Lifetime(Fire(owner, kFirst, 28, owner.At(AnchorRole::Power1)));
            EXPECT_GE(HitsBy(owner), 1);
        });
    }
}

TEST_F(Skills, AVolleyTurnsAtItsFoeUnmirroredFromEitherSide) {
    Begin();
    for (const float heroX : {-4.f, 4.f}) {
        SCOPED_TRACE(heroX);
        Reset(heroX, -heroX);
        const Ref<GameObject> volley = Charge(kHero, kFirst, 28, kHero.At(AnchorRole::Power1));
        // Taken before the firing, so that a volley turned by a negative scale would be told apart
        // from one turned by its rotation.
        const Vec2 scale = volley->localScale;
        ActionSkill(*volley);
        EXPECT_EQ(volley->localScale, scale);
        // Only the sideways part of the direction is checked. A tolerance of 0.1 leaves room for a
        // tilt of about 26 degrees up or down.
        EXPECT_NEAR(Direction(volley->localRotation).x, heroX < 0 ? 1 : -1, 0.1f);
        Pool::Recycle(volley);
    }
}

TEST_F(Skills, AVolleyHeldOnItsFoeStrikesItWithEveryBallBeforeItIsFired) {
    Begin();
    OnEachSide([&](const Caster owner) {
        const Ref<GameObject> volley = Charge(owner, kFirst, 28, owner.FoePosition());
        Wait(0.5f);
        // Held on the foe without being fired, the volley lands four hits, one for each ball.
        EXPECT_EQ(HitsBy(owner), 4);
        Pool::Recycle(volley);
    });
}

TEST_F(Skills, OnlyAReefBladesSecondPartIsTurnedToTheFoesSide) {
    Begin();
    const Blueprint sword = Blueprint::FromText(
        R"(<object class="SkillSword"><BoxCollider size="1 1"/><object id="blade"/>)"
        R"(<object id="swing" active="false"/></object>)");
    struct Case {
        Caster owner;
        Characters family;
        float heroX, facing;
    };
    for (const auto& [owner, family, heroX, facing] : {
             // For the first family the facing is the sign of the way from owner to foe: an
             // opponent with the hero at 4 stands at -4 itself and looks right, so it gets 1. For
             // Goku it stays 1 even where the owner looks left.
             Case{kHero, Characters::GaraThieuNien, 4, -1},
             {kHero, Characters::GaraThieuNien, -4, 1},
             {kFoe, Characters::GaraThieuNien, 4, 1},
             {kFoe, Characters::GaraThieuNien, -4, -1},
             {kHero, Characters::Goku, 4, 1},
             {kFoe, Characters::Goku, -4, 1},
         }) {
        SCOPED_TRACE(testing::Message()
                     << EnumName(owner.Side()) << " " << EnumName(family) << " hero at " << heroX);
        Reset(heroX, -heroX);
        owner.Self().character = family;
        GameObject& object = sword.Instantiate();
        InitSkill(object, owner, {.damage = 1});
        ActionSkill(object);
        EXPECT_EQ(Part(object, "swing").localScale, Vec2(facing, 1));
        EXPECT_EQ(Part(object, "blade").localScale, Vec2(1, 1));
        object.Destroy();
    }
}

TEST_F(Skills, AVolleysBallPassesItsRiseSmoothlyAndClimbsOnBeyondIt) {
    Begin();
    Reset();
    const Blueprint volley =
        Blueprint::FromText(R"(<object class="SkillMultiBall" arrPosY="0.06" speed="0.3">)"
                            R"(<circle id="arrobjSkill" radius="0.1"/></object>)");
    GameObject& object = volley.Instantiate();
    object.SetPosition(hero().Position());
    InitSkill(object, kHero, {.damage = 1});
    ActionSkill(object);
    const GameObject& ball = *object.Children().front();
    // The rise key is passed 0.2 s after the firing.
    float atKey = 0, highest = 0;
    for (float age = 0; age < 1; age += Time::Delta()) {
        // Overwritten until the age passes 0.2, so it ends as the height at the rise key. Both
        // heights are read before the step, which lets the first reading show where the ball was
        // as it was fired.
        if (age <= 0.2f) atKey = ball.localPosition.y;
        highest = std::max(highest, ball.localPosition.y);
        Steps(1);
    }
    EXPECT_GT(atKey, 0);
    // The ball has to climb more than 0.01 above its height at the key, so one that stopped there
    // would fail.
    EXPECT_GT(highest, atKey + 0.01f);
    object.Destroy();
}

TEST_F(Skills, AThrownWeaponTurnsToEitherFighterOnRequest) {
    Begin();
    Reset(-4, 4);
    const Ref<GameObject> weapon = Charge(kHero, kSecond, 28, Vec2{0, Field::kStandingY});
    auto& rotation = *weapon->GetComponent<SkillsRotation>();
    Wait(2.1f);
    // The weapon stands at x = 0 between the two, so the foe at 4 is at 0 degrees and the hero at
    // -4 is at -180. Later the foe is moved straight above it, which gives 90.
    rotation.GetAngleWithEnemy(true);
    EXPECT_NEAR(weapon->localRotation, 0, 0.01f);
    rotation.GetAngleWithPlayer(true);
    EXPECT_NEAR(weapon->localRotation, -180, 0.01f);
    foe().SetPosition({0, Field::kStandingY + 4});
    rotation.GetAngleWithEnemy(true);
    EXPECT_NEAR(weapon->localRotation, 90, 0.01f);
    // With false the weapon is levelled to 0 and not pointed at the hero, which would have been
    // -180 again.
    rotation.GetAngleWithPlayer(false);
    EXPECT_EQ(weapon->localRotation, 0);
    Pool::Recycle(weapon);
}

TEST_F(Skills, AThrownWeaponShowsOnlyTheLookItIsGiven) {
    Begin();
    const Blueprint weapon = Blueprint::FromText(
        R"(<object class="SkillsRotation"><object id="Type"/><object id="Type"/></object>)");
    GameObject& object = weapon.Instantiate();
    const auto& rotation = *object.GetComponent<SkillsRotation>();
    const auto shown = [&] {
        return std::pair{object.Children()[0]->ActiveSelf(), object.Children()[1]->ActiveSelf()};
    };
    // The looks that do not exist, 2 and -1, come straight after look 1. The second picture has to
    // stay, which a fall back to look 0 would not do. Look 0 at the end shows that switching still
    // works.
    for (const auto [look, first, second] :
         {std::tuple{1, false, true}, {2, false, true}, {-1, false, true}, {0, true, false}}) {
        rotation.SetImage(look);
        EXPECT_EQ(shown(), std::pair(first, second)) << look;
    }
    object.Destroy();
}

TEST_F(Skills, ASummonedCopyFacesItsTargetByTheSideItStandsOn) {
    // The size of the width is kept and its sign is chosen anew: -0.8 at x = -2 becomes 0.8. A
    // copy exactly at its target counts as standing on the right, so 0.8 at 0 becomes -0.8.
    const struct {
        float scaleX, x;
        float facing;
    } cases[] = {{0.8f, 2, -0.8f}, {0.8f, -2, 0.8f}, {-0.8f, -2, 0.8f}, {0.8f, 0, -0.8f}};
    Begin();
    Reset();
    for (const auto& one : cases) {
        const Ref<GameObject> copy = SkillSpawner::Spawn(kHero, kSecond, 37, {one.x, 0});
        copy->localScale.x = one.scaleX;
        const Vec2 scale = copy->GetComponent<IronManCallRobot>()->CheckPosition({0, 0});
        EXPECT_EQ(scale, Vec2(one.facing, copy->localScale.y)) << one.scaleX << " at " << one.x;
        copy->Destroy();
    }
}

TEST_F(Skills, ACopysDropFallsOntoTheOpponentAndGoes) {
    Begin();
    Reset(-4, 4);
    const Ref<GameObject> copy = SkillSpawner::Spawn(kHero, kSecond, 37, hero().Position());
    auto& figure = *copy->GetComponent<IronManCallRobot>();
    figure.StartSequence(figure.Thor());
    // Counted from the start of the sequence, the copy has not moved at 0.65 seconds, is high
    // above the opponent at 0.75, is down on it at 1.05 and is gone by 1.6.
    Wait(0.65f);
    EXPECT_EQ(copy->Position(), hero().Position());
    Wait(0.1f);
    EXPECT_NEAR(copy->Position().x, 4, 0.01f);
    EXPECT_GT(copy->Position().y, foe().Position().y + 10);
    Wait(0.3f);
    EXPECT_EQ(copy->Position(), foe().Position());
    Wait(0.55f);
    EXPECT_FALSE(copy);
}

TEST_F(Skills, OnlyTheHerosTeammateThrowsTheSmallBall) {
    Begin();
    OnEachSide([&](const Caster owner) {
        GameObject& ball = SkillSpawner::Spawn(owner, kSecond, 4, owner.At(AnchorRole::Power2));
        // The flag is set before the set-up, and for both sides alike.
        ball.GetComponent<UltimateJiren>()->isForCharHelp = true;
        InitSkill(ball, owner, {.damage = 1});
        Wait(1.2f);
        // The same flag leads to two sizes: the hero's ball reaches 1.5 and the opponent's reaches
        // 4.
        EXPECT_FLOAT_EQ(ball.localScale.x, owner.IsHero() ? 1.5f : 4) << EnumName(owner.Side());
        ball.Destroy();
    });
}

TEST_F(Skills, AHeavyBallBurstInPlaceEndsItsOpponentsSecondPowerAndGoes) {
    Begin();
    OnEachSide([&](const Caster owner) {
        // The foe is put into its second power in both rounds, whoever owns the ball, so that
        // ending it and leaving it can both be seen.
        foe().IsOnSkillPower2 = true;
        foe().SetState(AIState::SkillPower2State);
        // The hand effects are switched on first, since the check below asks whether they have
        // gone out.
        owner.ShowHands();
        const Ref<GameObject> ball = Charge(owner, kSecond, 4, owner.At(AnchorRole::Power2));
        auto& heavy = *ball->GetComponent<UltimateJiren>();
        // The sequence is started directly and the ball is not fired, so it bursts where it is.
        heavy.StartSequence(heavy.IEStartAction());
        Steps(1);
        EXPECT_TRUE(ball->GetComponent<Collider>()->Enabled());
        Wait(0.45f);
        // With the hero as owner, the foe's power and state and the hero's hand effect stay as
        // they were set. With the opponent as owner, the power is cleared, the state becomes
        // ResetAI and the hand effect goes out.
        EXPECT_EQ(foe().IsOnSkillPower2, owner.IsHero());
        EXPECT_EQ(foe().State() == AIState::ResetAI, !owner.IsHero());
        EXPECT_EQ(owner.Self().Effect(FighterEffect::HandL).ActiveSelf(), owner.IsHero());
        Wait(1.1f);
        EXPECT_FALSE(ball);
    });
}

TEST_F(Skills, OnlyAGokuPutsOutItsBallsGatheringAsItThrowsIt) {
    Begin();
    for (const auto& [family, isShown] : {std::pair{Characters::Goku, false},
                                          {Characters::Vegeta, true},
                                          {Characters::Broly, true}}) {
        SCOPED_TRACE(EnumName(family));
        Reset();
        hero().character = family;
        const Ref<GameObject> ball = Charge(kHero, kSecond, 0, kHero.Position());
        ActionSkill(*ball);
        // The gathering lies two levels below the body's parent, in the body's first child, and
        // Part searches one level at a time.
        const GameObject& look = *Part(*ball, "body").Children().front();
        EXPECT_EQ(Part(look, "gathering").ActiveSelf(), isShown);
        ball->Destroy();
    }
}

TEST_F(Skills, AThrownBallKeepsItsBodyWhereItsTemplatePutsIt) {
    Begin();
    Reset();
    const Blueprint ball = Blueprint::FromText(
        R"(<object class="UltimateGoku" speed="17"><object id="body" position="0.5 1.8">)"
        R"(<circle id="hitBox" radius="1" enabled="false"><ChildCollision/></circle>)"
        R"(</object></object>)");
    GameObject& object = ball.Instantiate();
    object.SetPosition(hero().Position());
    InitSkill(object, kHero, {.damage = 1});
    ActionSkill(object);
    Wait(0.3f);
    // The ball has flown for 0.3 seconds by now. The object as a whole must do the moving, and its
    // body must keep its offset exactly.
    EXPECT_EQ(Part(object, "body").localPosition, Vec2(0.5f, 1.8f));
    object.Destroy();
}

TEST_F(Skills, ADragonStartsTurnedAsItsTemplateHasIt) {
    const Ref<GameObject> dragon = DragonAt(Vec2{0, 0});
    EXPECT_EQ(dragon->localRotation, 0);
    dragon->Destroy();
}

TEST_F(Skills, ADragonsFirstTurnIsTowardTheFieldsOriginBeforeItsFirstHopPoint) {
    const Ref<GameObject> dragon = DragonAt(Vec2{5, 3});
    ActionSkill(*dragon);
    // The dragon starts up and to the right of the origin, and one step is enough for the turn to
    // have begun.
    Steps(1);
    EXPECT_LT(dragon->localRotation, -5) << "its hop point is still the origin, down and left";
    dragon->Destroy();
}

TEST_F(Skills, ADragonTurnsAsItFliesButIsNeverMirrored) {
    const Ref<GameObject> dragon = DragonAt(Vec2{0, 0});
    ActionSkill(*dragon);
    bool pointedLeft = false;
    for (float age = 0; age < 1 && dragon; age += Time::Delta()) {
        pointedLeft |= Direction(dragon->localRotation).x < 0;
        // A part that was mirrored to keep it upright would show a negative height here.
        for (const auto& part : dragon->Children()) EXPECT_GT(part->localScale.y, 0);
        Steps(1);
    }
    // Without having pointed left at least once, the dragon would have had no occasion to be
    // mirrored, and the checks in the loop would prove nothing.
    EXPECT_TRUE(pointedLeft);
    if (dragon) dragon->Destroy();
}

TEST_F(Skills, ANestsCreaturesOutliveItAndEachHitsOnce) {
    Begin();
    Reset();
    const Ref<GameObject> nest = SkillSpawner::Spawn(kHero, kFirst, 57, hero().Position());
    // The creatures are counted while the nest still has them, because the nest itself is gone by
    // the time of the checks.
    const int creatures = static_cast<int>(nest->GetComponentsInChildren<DragonSkillShot>().size());
    // The nest takes its set-up through its own component, and this call also sends the creatures
    // out: no firing follows.
    nest->GetComponent<SkillsPowerSnake>()->InitSkill(kHero, {.damage = 1, .isHitFalling = false});
    Wait(3);
    EXPECT_FALSE(nest);
    EXPECT_FALSE(World::Find<DragonSkillShot>());
    EXPECT_EQ(HitsBy(kHero), creatures);
}

TEST_F(Skills, OnlyShotsMissilesBulletsAndCreaturesSoundAsTheyAreFired) {
    const struct {
        const char* kind;
        const TemplateList& list;
        int index;
        bool sounds;
    } cases[] = {{"shot", kSecond, 45, true},
                 {"missile", kFirst, kLurker, true},
                 {"live bullet", kFirst, kLiveBullet, true},
                 {"dragon", kSecond, kDragon, true},
                 {"wave", kFirst, 0, false},
                 {"spinner", kSecond, 28, false},
                 {"ball", kSecond, 0, false},
                 {"blast", kSecond, kBlast, false},
                 {"volley", kFirst, 28, false},
                 {"aimed light", kFirst, kAimedLight, false}};
    // Skill sounds do not play while this is off, so the comparison below would find nothing.
    VariableSystem::IsSound = true;
    Begin();
    for (const auto& one : cases) {
        SCOPED_TRACE(one.kind);
        Reset();
        const Ref<GameObject> object = Charge(kHero, one.list, one.index, hero().Position());
        const auto playing = [&] {
            return std::ranges::count_if(
                object->GetComponentsInChildren<AudioSource>(),
                [](const AudioSource* source) { return source->IsPlaying(); });
        };
        // Something may already be playing from the set-up, so the firing is judged by the
        // increase. Both counts are taken within one step.
        const auto before = playing();
        ActionSkill(*object);
        EXPECT_EQ(playing() > before, one.sounds);
        object->Destroy();
    }
}

TEST_F(Skills, AFallingWeaponAndTheSwallowingBlastAddNoSoundAsTheyFlyOrHold) {
    // The pin falls with its wake, the blast holds with its storm: neither brings a sound.
    const struct {
        const char* kind;
        int index;
        std::ptrdiff_t sounds;
    } cases[] = {{"falling pin", 27, 0}, {"swallowing blast", kBlast, 1}};
    VariableSystem::IsSound = true;
    Begin();
    for (const auto& one : cases) {
        SCOPED_TRACE(one.kind);
        Reset();
        const Ref<GameObject> object = Fire(kHero, kSecond, one.index);
        std::ptrdiff_t most = 0;
        for (int step = 0; step < 90 && object; ++step) {
            // Keeps the largest number of sources heard at once, so a sound that starts and stops
            // again within the 90 steps is still caught.
            most =
                std::max(most, std::ranges::count_if(
                                   object->GetComponentsInChildren<AudioSource>(),
                                   [](const AudioSource* source) { return source->IsPlaying(); }));
            Steps(1);
        }
        EXPECT_LE(most, one.sounds);
        if (object) object->Destroy();
    }
}

TEST_F(Skills, ADragonIsSilentWhileTheSoundIsOff) {
    for (const bool isOn : {false, true}) {
        // The switch is set before the fight begins and before the dragon is fired, so the whole
        // round runs under it.
        VariableSystem::IsSound = isOn;
        Begin();
        EXPECT_EQ(Fire(kHero, kSecond, 9)->GetComponentInChildren<AudioSource>()->IsPlaying(),
                  isOn);
    }
}

TEST_F(Skills, AHoldEndsWithItsObjectHoweverThatEnds) {
    Begin();
    for (const int index : {kBlast, kRing}) {
        for (const bool isRecycled : {false, true}) {
            Reset();
            const Ref<GameObject> object = Fire(kHero, kSecond, index);
            // The hero vanishing marks the start of the hold. The test stops if that does not
            // come, since there would be nothing to give back.
            ASSERT_TRUE(Eventually([] { return !hero().skeletonRig->visible; }, 2));
            EXPECT_TRUE(IsHeld());
            EXPECT_TRUE(foe().isFeeze);
            isRecycled ? Pool::Recycle(object) : object->Destroy();
            // A destroyed object is left as it is until its step ends, so what it held is looked
            // at only after some steps.
            Steps(2);
            ExpectAllGivenBack();
        }
    }
}

TEST_F(Skills, AHoldEndsWithTheUseThatTookItThoughItsObjectGoesOn) {
    struct Case {
        const char* ending;
        std::function<void(GameObject& ring)> end;
    };
    const Case cases[] = {
        {"the object is disabled", [](GameObject& ring) { SkillOf(ring).SetEnabled(false); }},
        {"the match is over", [](GameObject&) { Fight().isEndMatch = true; }},
    };
    Begin();
    for (const Case& one : cases) {
        SCOPED_TRACE(one.ending);
        Reset();
        // Clears what an earlier row may have set, so that each ring starts in a running match.
        Fight().isEndMatch = false;
        const Ref<GameObject> ring = Fire(kHero, kSecond, kRing);
        ASSERT_TRUE(Eventually([] { return !hero().skeletonRig->visible; }, 2));
        EXPECT_TRUE(IsHeld());
        one.end(*ring);
        Steps(2);
        // The ring still exists, so the hold was ended by the use and not by the object's own end.
        EXPECT_TRUE(ring);
        ExpectAllGivenBack();
        // Nor does the ring take anything again in the steps that it has left.
        Eventually([&] { return !ring; }, 5);
        ExpectAllGivenBack();
    }
}

TEST_F(Skills, ARingWhoseBeamsCannotGrowIsRefused) {
    // The values are texts because they are put into the markup. The 2.2 builds, while 0 and -2.2
    // are refused at Instantiate, before such a ring can get into a fight.
    for (const auto& [crease, isBuilt] : {std::pair{"2.2", true}, {"0", false}, {"-2.2", false}}) {
        SCOPED_TRACE(crease);
        const Blueprint ring = Blueprint::FromText(
            fmt::format(R"(<object class="UltimateThanos69" valueCrease="{}"><object id="centre"/>
                <line id="lineRenderers" repeat="8"/><circle id="collider2Ds" repeat="8"/></object>)",
                        crease));
        if (isBuilt) {
            EXPECT_NO_THROW(ring.Instantiate());
        } else {
            EXPECT_THROW(ring.Instantiate(), AssetError);
        }
    }
}

TEST_F(Skills, ASwallowingBlastDrawsItsCoreOntoItselfTheMomentItHolds) {
    Begin();
    Reset();
    const Ref<GameObject> blast = Fire(kHero, kSecond, kBlast);
    ASSERT_TRUE(Eventually([] { return IsHeld(); }, 3));
    // The wait above ends as soon as the hold shows, so the core must already be at the blast's
    // centre by then.
    EXPECT_EQ(Part(*blast, "objCollider").localPosition, Vec2(0, 0));
    // The blast is run to its end so that its hold is over when the test leaves.
    Lifetime(blast);
}

TEST_F(Skills, LeavingTheSceneDuringAHoldIsHarmless) {
    Begin();
    Reset();
    Fire(kHero, kSecond, kBlast);
    Fire(kFoe, kFirst, 21);
    Wait(1);
    // A new fight begins while the blast and the live bullet are both still in use. What they do
    // as they go must not reach the controls, fighters or flag of the new one.
    Begin();
    ExpectAllGivenBack();
}

TEST_F(Skills, ARefusedBlastClearsTheFlagSoThatTheNextFliesAlongsideTheFirst) {
    Begin();
    Reset();
    // The first blast raises the flag. The second finds it raised, ends at once and clears it. The
    // third then finds it clear and flies, although the first is still in the air.
    const Ref<GameObject> first = Fire(kHero, kSecond, kBlast);
    EXPECT_LT(Lifetime(Fire(kFoe, kSecond, kBlast)), 0.05f);
    EXPECT_FALSE(Fight().isUltimateThanos68);
    const Ref<GameObject> third = Fire(kFoe, kSecond, kBlast);
    Steps(2);
    EXPECT_TRUE(third);
    EXPECT_TRUE(Fight().isUltimateThanos68);
    // The first blast keeps its full life of about 4.15 seconds, undisturbed by the two that came
    // after it.
    EXPECT_NEAR(Lifetime(first), 4.15f, 0.15f);
    Lifetime(third);
    ExpectAllGivenBack();
}

TEST_F(Skills, OverlappingHoldsEndWithTheLast) {
    Begin();
    // The two holds lock the same controls through separate objects. A plain on and off switch
    // would fail here, as the first Release would open what the second still needs.
    FightHold first{hero(), kHero}, second{hero(), kHero};
    first.LockControls();
    second.LockControls();
    first.Release();
    EXPECT_TRUE(IsHeld());
    second.Release();
    ExpectAllGivenBack();
}

TEST_F(Skills, AnOpponentsArsenalFreezesItOnlyWhileTheArsenalExists) {
    Begin();
    Reset();
    const Ref<GameObject> arsenal = SkillSpawner::Spawn(kFoe, kFirst, kArsenal, {});
    // The arsenal is started through its own Action and not through InitSkill and ActionSkill.
    // With the opponent as caster, the fighter that is frozen is the opponent itself.
    arsenal->GetComponent<GreatSkillThanos69>()->Action(kFoe);
    Wait(1.5f);
    EXPECT_TRUE(foe().isFeeze);
    EXPECT_GT(HitsBy(kFoe), 0);
    Pool::Recycle(arsenal);
    Steps(2);
    EXPECT_FALSE(foe().isFeeze);
}

TEST_F(Skills, AHerosArsenalGivesBackTheControlsAsItLeavesUnlessAHoldKeepsThem) {
    Begin();
    for (const bool isHeldElsewhere : {false, true}) {
        SCOPED_TRACE(isHeldElsewhere);
        Reset();
        // An empty optional stands for the round in which nothing else holds the controls.
        std::optional<FightHold> other;
        if (isHeldElsewhere) other.emplace(hero(), kHero).LockControls();
        // Touch is switched off directly, with no hold behind it. The arsenal has to switch it on
        // again as it leaves, unless the other hold is still there.
        Fight().canvasGroup->touchable = false;
        const Ref<GameObject> arsenal = SkillSpawner::Spawn(kHero, kFirst, kArsenal, {});
        arsenal->GetComponent<GreatSkillThanos69>()->Action(kHero);
        Wait(3.7f);
        EXPECT_TRUE(IsHeld());
        // The arsenal is still there after 3.7 seconds with the controls held, and has to be gone
        // soon afterwards.
        ASSERT_TRUE(Eventually([&] { return !arsenal; }, 2));
        EXPECT_EQ(IsHeld(), isHeldElsewhere);
        other.reset();
        // Leaves the controls open for what runs next, whichever way the round ended.
        Fight().canvasGroup->touchable = true;
    }
}
}  // namespace

namespace {
TEST_F(Skills, ARisingShotRisesAlongItsOwnUpAndEndsBeyondTheBoundThatWayLies) {
    Begin();
    for (const auto [turn, bound] : {std::pair{0.f, 20.f}, {180.f, -20.f}}) {
        Reset();
        const Ref<GameObject> shot = Fire(kHero, kSecond, kRising, foe().Position());
        // Turned only after the firing, so the shot has to go by its present turn and not by one
        // it took at the start. Half a turn makes its own up point down, towards -20.
        shot->localRotation = turn;
        float last = 0;
        while (shot) {
            last = shot->Position().y;
            Steps(1);
        }
        EXPECT_NEAR(last, bound, 1) << turn;
    }
    // One that turned could rise across the field for good.
    const Blueprint turning = Blueprint::FromText(
        R"(<object class="SkillsMovement" isMoveUp="true" speed="20" isRotation="true"/>)");
    EXPECT_THROW(turning.Instantiate(), AssetError);
}

TEST_F(Skills, AFlippingShotOrBulletIsUpsideDownOnlyWhenTheHeroStandsRightOfItsFoe) {
    Begin();
    const Blueprint shot = Blueprint::FromText(
        R"(<object class="SkillsMovement" isCheckChangeScale="true" scale="1.5"/>)");
    const Blueprint bullet = Blueprint::FromText(
        R"(<object class="BatmanLightning" isCheckChangeScale="true" scale="1.5">)"
        R"(<object id="lines"/></object>)");
    struct Case {
        const Blueprint* kind;
        Caster owner;
        float heroX, foeX, height;
    };
    for (const auto& [kind, owner, heroX, foeX, height] : {
             // The height becomes negative in the rows where the hero owns the object and stands
             // right of its foe. Fighters at one place do not count as that, nor does an
             // opponent's object flip. The size of 1.5 is kept in both directions.
             Case{&shot, kHero, 4, -4, -1.5f},
             {&shot, kHero, -4, 4, 1.5f},
             {&shot, kHero, 0, 0, 1.5f},
             {&shot, kFoe, 4, -4, 1.5f},
             {&bullet, kHero, 4, -4, -1.5f},
             {&bullet, kHero, -4, 4, 1.5f},
             {&bullet, kFoe, 4, -4, 1.5f},
         }) {
        Reset(heroX, foeX);
        GameObject& object = kind->Instantiate();
        InitSkill(object, owner, {.damage = 1});
        EXPECT_FLOAT_EQ(object.localScale.y, height) << heroX << " " << owner.IsHero();
        EXPECT_FLOAT_EQ(object.localScale.x, 1.5f);
        object.Destroy();
    }
}

TEST_F(Skills, ATurningShotFacesItsFoesOwnPlaceAndIsNeverMirroredForIt) {
    Begin();
    // The speed is so small that the shot hardly moves in three steps, and the angle to its target
    // stays what the table gives.
    const Blueprint shot = Blueprint::FromText(
        R"(<object class="SkillsMovement" isMoveNormal="true" speed="0.01" isRotation="true"/>)");
    struct Case {
        Caster owner;
        float heroX;
        /// Where it is put, from its target.
        Vec2 offset;
        float turn;
    };
    for (const auto& [owner, heroX, offset, turn] : {
             // One right of its target and one below it, the shot has to look up and to the left.
             // That is 135 degrees, which it reaches as -225. Straight left comes out as -180, and
             // below its target it looks up at 90.
             Case{kHero, -4, {1, -1}, -225},
             {kHero, -4, {-3, 0}, 0},
             {kHero, 4, {3, 0}, -180},
             {kFoe, -4, {3, 0}, -180},
             {kFoe, -4, {0, -2}, 90},
         }) {
        Reset(heroX, -heroX);
        GameObject& object = shot.Instantiate();
        object.SetPosition(owner.FoePosition() + offset);
        InitSkill(object, owner, {.damage = 1});
        Steps(3);
        EXPECT_NEAR(object.localRotation, turn, 0.01f) << offset.x << "," << offset.y;
        EXPECT_FLOAT_EQ(object.localScale.y, 1) << offset.x << "," << offset.y;
        object.Destroy();
    }
}

TEST_F(Skills, OnlyTheNarutoNormalFormSwapsItsShotsChargeForItsShowAndOnlyTheHerosAtSetUp) {
    Begin();
    const Blueprint shot =
        Blueprint::FromText(R"(<object class="SkillsMovement"><object id="objChargeSkill"/>)"
                            R"(<object id="objSkillShow"/></object>)");
    // Both parts are compared as one value, so a swap that shows one and forgets to hide the other
    // fails.
    struct Shown {
        bool charge, show;
        bool operator==(const Shown&) const = default;
    };
    struct Case {
        Caster owner;
        CharacterID form;
        Shown atSetUp, fired;
    };
    using enum CharacterID;
    for (const auto& [owner, form, atSetUp, fired] : {
             // The hero's NarutoNormal shot shows only its charge when set up and only its show
             // once fired. The opponent's has both on until it is fired. For DarkNarutoNormal both
             // stay on throughout.
             Case{kHero, NarutoNormal, {true, false}, {false, true}},
             {kHero, DarkNarutoNormal, {true, true}, {true, true}},
             {kFoe, NarutoNormal, {true, true}, {false, true}},
         }) {
        SCOPED_TRACE(testing::Message() << EnumName(owner.Side()) << " " << EnumName(form));
        Reset();
        owner.Self().charID = form;
        GameObject& object = shot.Instantiate();
        const auto shown = [&] {
            return Shown{Part(object, "objChargeSkill").ActiveSelf(),
                         Part(object, "objSkillShow").ActiveSelf()};
        };
        InitSkill(object, owner, {.damage = 1});
        EXPECT_TRUE(shown() == atSetUp);
        ActionSkill(object);
        EXPECT_TRUE(shown() == fired);
        object.Destroy();
    }
}

TEST_F(Skills, AWeaponKeepsTheTurnItsTemplateGaveItUnlessItTurnsAsItIsFired) {
    Begin();
    struct Case {
        const char* kind;
        CharacterID form;
    };
    using enum CharacterID;
    // The first class appears twice because its flight depends on the form: the next test shows
    // NarutoSixPathsSaga drawing a time of its own.
    for (const auto& [kind, form] : {Case{"SkillSword2ThorBonus", GokuNormal},
                                     {"SkillSword2ThorBonus", NarutoSixPathsSaga},
                                     {"UltimateSpider", GokuNormal},
                                     {"SkillThanosGreat69Child", GokuNormal}}) {
        SCOPED_TRACE(testing::Message() << kind << " " << EnumName(form));
        Reset();
        hero().charID = form;
        const Blueprint weapon = Blueprint::FromText(fmt::format(
            R"(<object class="{}" rotation="30"><CircleCollider radius="0.5"/></object>)", kind));
        GameObject& object = weapon.Instantiate();
        object.SetPosition(hero().Position() + Vec2{0, 3});
        InitSkill(object, kHero, {.damage = 1});
        EXPECT_FLOAT_EQ(object.localRotation, 30);
        ActionSkill(object);
        Wait(0.7f);
        // An unchanged turn on an inactive object would say nothing about its flight, so the
        // weapon must still be active here.
        ASSERT_TRUE(object.ActiveSelf());
        EXPECT_FLOAT_EQ(object.localRotation, 30);
        object.Destroy();
    }
}

TEST_F(Skills, AWeaponThrownByHandDrawsAFlightTimeOfItsOwn) {
    Begin();
    Reset();
    hero().charID = CharacterID::NarutoSixPathsSaga;
    // Opens up the inherited Plan so that the flight time can be read without flying the weapon
    // and measuring it.
    struct Probe : SkillSword2ThorBonus {
        Flight Planned() const { return Plan(); }
    };
    const Blueprint empty = Blueprint::FromText("<object/>");
    GameObject& object = empty.Instantiate();
    const auto& probe = object.AddComponent<Probe>();
    InitSkill(object, kHero, {.damage = 1});
    // The same seed is used twice. The first run is consumed by Plan, and the second repeats its
    // draws by hand, so the expected time can be worked out.
    Random::Seed(7);
    const float seconds = probe.Planned().seconds;
    // The sweep's offset and time come first; the hand's own time follows them.
    Random::Seed(7);
    // The value is dropped, but it has to be drawn to bring the generator to the point that Plan
    // reaches.
    Random::Range(-3.f, 3.f);
    const float swept = Random::Range(0.4f, 0.6f);
    const float own = Random::Range(0.4f, 0.6f);
    // If the two draws were equal, the next check could not tell which of them had been used.
    ASSERT_NE(own, swept);
    // The flight lasts three times the hand's own draw: a draw of 0.5 gives 1.5 seconds.
    EXPECT_FLOAT_EQ(seconds, own * 3);
    object.Destroy();
}

TEST_F(Skills, ATurningBulletFacesItsFoeAndOnlyOneHerosUltimateIsTurnedOverFromTheRight) {
    Begin();
    struct Case {
        bool isUltimate;
        int played;
        Caster owner;
        float heroX;
        float turn, height;
    };
    for (const auto& [isUltimate, played, owner, heroX, turn, height] : {
             // The height turns negative where three things meet: the ultimate flag, 67 as the
             // selected id, and an owner right of its target. The second row lacks the side, the
             // fourth the id and the last the flag. The turn does not depend on flag or id.
             Case{true, 67, kHero, 4, -180, -1},
             {true, 67, kHero, -4, 0, 1},
             {true, 67, kFoe, -4, -180, -1},
             {true, 3, kHero, 4, -180, 1},
             {false, 67, kHero, 4, -180, 1},
         }) {
        SCOPED_TRACE(testing::Message() << isUltimate << " " << played << " "
                                        << EnumName(owner.Side()) << " hero at " << heroX);
        Reset(heroX, -heroX);
        VariableSystem::IDSelected = played;
        const Blueprint bullet = Blueprint::FromText(fmt::format(
            R"(<object class="BatmanLightning" isRotation="true" isUltimateDeadPool="{}">)"
            R"(<object id="lines"/></object>)",
            isUltimate));
        GameObject& object = bullet.Instantiate();
        object.SetPosition(owner.Position());
        InitSkill(object, owner, {.damage = 1});
        EXPECT_NEAR(object.localRotation, turn, 0.01f);
        EXPECT_FLOAT_EQ(object.localScale.y, height);
        object.Destroy();
    }
}

TEST_F(Skills, ACreatureOfAGroupGoesBackToThePoolAfterItsDiveAndALoneOneIsDestroyed) {
    Begin();
    Reset();
    const Ref<GameObject> lone = Charge(kHero, kSecond, kDragon);
    // The recorder goes on before the firing, so that it cannot miss the end.
    const auto loneEnd = Farewell::On(*lone);
    ActionSkill(*lone);
    const Ref<GameObject> nest = SkillSpawner::Spawn(kHero, kFirst, kNest, hero().Position());
    std::vector<std::shared_ptr<const Farewell::Seen>> groupEnds;
    // The creatures are reached through the nest while it still has them. Each gets its own
    // record, which stays readable after both are gone.
    for (auto* creature : nest->GetComponentsInChildren<DragonSkillShot2>()) {
        groupEnds.push_back(Farewell::On(creature->Object()));
    }
    // With no creatures the loop at the end would pass without checking anything.
    ASSERT_FALSE(groupEnds.empty());
    nest->GetComponent<SkillsPowerSnake>()->InitSkill(kHero, {.damage = 1, .isHitFalling = false});
    Wait(3);
    EXPECT_TRUE(loneEnd->isGone);
    EXPECT_FALSE(loneEnd->wasHidden);
    for (const auto& end : groupEnds) {
        EXPECT_TRUE(end->isGone);
        EXPECT_TRUE(end->wasHidden);
    }
}

TEST_F(Skills, ABlastThatMissesIsDestroyedAndOneThatHeldTheFightGoesBackToThePool) {
    Begin();
    for (const bool isMissed : {false, true}) {
        SCOPED_TRACE(isMissed ? "missed" : "held");
        Reset(-4, 4);
        // The blast starts between the hero at -4 and the foe at 4, level with the foe, and so
        // sets out to the right. A foe moved to -9 is then behind it.
        const Ref<GameObject> blast = Charge(kHero, kSecond, kBlast, Vec2{-2, foe().Position().y});
        const auto end = Farewell::On(*blast);
        ActionSkill(*blast);
        // It keeps the way it set out on, away from a foe that is no longer there.
        if (isMissed) foe().SetPosition({-9, foe().Position().y});
        Lifetime(blast);
        EXPECT_TRUE(end->isGone);
        // A blast that hit is hidden by the pool as it goes, and one that missed is destroyed
        // while still shown.
        EXPECT_EQ(end->wasHidden, !isMissed);
        EXPECT_EQ(HitsBy(kHero), isMissed ? 0 : 1);
        ExpectAllGivenBack();
    }
}

TEST_F(Skills, ABlastsStrikeLetsItsOwnerBeTouchedAgainUnlessAnotherHoldKeepsItUntouchable) {
    Begin();
    for (const bool isKeptByAHold : {false, true}) {
        SCOPED_TRACE(isKeptByAHold ? "kept by a hold" : "switched off");
        Reset();
        FightHold other{hero(), kHero};
        if (isKeptByAHold) {
            other.MakeUntouchable(hero());
        } else {
            // The collider is switched off directly, with no hold behind it, so nothing but the
            // blast's strike is left to switch it on again.
            hero().boxCollider2D->SetEnabled(false);
        }
        Lifetime(Fire(kHero, kSecond, kBlast));
        EXPECT_EQ(HitsBy(kHero), 1);
        // After the strike the hero can be touched again in the second case only. The hold keeps
        // its claim until Release gives it up below.
        EXPECT_EQ(hero().boxCollider2D->Enabled(), !isKeptByAHold);
        other.Release();
        EXPECT_TRUE(hero().boxCollider2D->Enabled());
    }
}

TEST_F(Skills, ARingIsTurnedFromItsOwnerToItsTargetAndItsBeamsRunIntoItOnEitherSide) {
    Begin();
    for (const float heroX : {-4.f, 4.f}) {
        SCOPED_TRACE(testing::Message() << "hero at " << heroX);
        OnEachSide(heroX, -heroX, [&](const Caster owner) {
            const Ref<GameObject> ring = Charge(owner, kSecond, kRing);
            const float facing = owner.FoePosition().x > owner.Position().x ? 1.f : -1.f;
            EXPECT_NEAR(Direction(ring->Rotation()).x, facing, 1e-3f);
            const std::vector<Line*> beams = ring->GetComponentsInChildren<Line>();
            ASSERT_EQ(beams.size(), 8u);
            for (size_t k = 0; k < beams.size(); ++k) {
                const GameObject& beam = beams[k]->Object();
                // Eight beams at 45 degrees each fill the circle, so beam 3 is at 135. These are
                // angles in the world, which must come out the same although the ring itself is
                // turned left or right.
                EXPECT_NEAR(DeltaAngle(beam.Rotation(), 45.f * static_cast<float>(k)), 0, 0.01f);
                // The beam's run is taken through its full transform, so a mirrored or turned
                // parent is accounted for. A dot product above 0.999 with the way to the centre
                // allows less than 3 degrees of error.
                const Vec2 run = beam.WorldTransform().ApplyToVector({-1, 0});
                const Vec2 inward = ring->Position() - beam.Position();
                EXPECT_GT(glm::dot(Normalized(run), Normalized(inward)), 0.999f) << k;
            }
            Pool::Recycle(ring);
        });
    }
}

TEST_F(Skills, ARingsBeamsNarrowByHalfAUnitAtBothEnds) {
    // The start is 2 wide and the end 1, so narrowing both by the same amount can be told apart
    // from scaling them.
    const Blueprint tapered = Blueprint::FromText(
        R"(<object class="UltimateThanos69"><object id="centre"/>
            <line id="lineRenderers" width="2 1" repeat="8"/>
            <circle id="collider2Ds" radius="0.6" enabled="false" repeat="8"><ChildCollision/></circle>
        </object>)");
    Begin();
    Reset();
    const Ref<GameObject> ring = Pool::Spawn(tapered, foe().Position());
    ActionSkill(InitSkill(*ring, kHero, {.damage = 1}));
    const std::vector<Line*> beams = ring->GetComponentsInChildren<Line>();
    ASSERT_TRUE(Eventually([&] { return beams.back()->endWidth <= 0; }, 5));
    for (const Line* beam : beams) {
        // When the ends have gone from 1 to 0, the starts have gone from 2 to 1. An exact 0 also
        // shows that the width does not run on below it.
        EXPECT_EQ(beam->endWidth, 0);
        EXPECT_EQ(beam->startWidth, 1);
    }
    Lifetime(ring);
    ExpectAllGivenBack();
}

TEST_F(Skills, AFlipBookShowsItsFirstSevenFramesAndThenNothing) {
    const std::vector<std::string> frames{"skills/button",   "skills/peal",  "skills/coil",
                                          "skills/orbits",   "skills/briar", "effects/net",
                                          "effects/needles", "skills/moon",  "skills/sickle"};
    std::string names;
    for (const std::string& frame : frames) names += frame + " ";
    const Blueprint nine = Blueprint::FromText(
        fmt::format(R"(<sprite class="SkillChumToNhen" frequency="0.5" allSprite="{}"/>)", names));
    Begin();
    const Ref<GameObject> book = Pool::Spawn(nine, {});
    book->GetComponent<SkillChumToNhen>()->Run();
    const Sprite& sprite = *book->GetComponent<Sprite>();
    // Frames last 0.5 seconds, so starting a quarter in puts each sample in the middle of a frame,
    // at 0.25, 0.75 and so on, away from the changes.
    Wait(0.25f);
    for (size_t frame = 0; frame < 9; ++frame) {
        // Nine pictures are given and the first seven are shown. The last two samples must find
        // empty art, not the two pictures left over.
        EXPECT_EQ(sprite.GetArt(), frame < 7 ? Art(frames[frame]) : Art()) << frame;
        Wait(0.5f);
    }
    Pool::Recycle(book);

    const Blueprint tooShort = Blueprint::FromText(
        R"(<sprite class="SkillChumToNhen" allSprite="skills/moon skills/sickle"/>)");
    EXPECT_THROW(tooShort.Instantiate(), AssetError);
}

TEST_F(Skills, TheAimedLightIsLevelledAsItGoes) {
    Begin();
    Reset();
    // Three to the left of the foe and three below it, the light has to point up at 45 degrees.
    const Ref<GameObject> light = Charge(kHero, kFirst, kAimedLight, foe().Position() - Vec2{3, 3});
    const auto end = Farewell::On(*light);
    ActionSkill(*light);
    Steps(2);
    EXPECT_NEAR(light->localRotation, 45, 1);
    Lifetime(light);
    EXPECT_TRUE(end->isGone);
    // The light is gone by now, so its last turn comes from the record made as it was disabled. It
    // was 45 in flight and is 0 at the end.
    EXPECT_EQ(end->rotation, 0);
}
}  // namespace
