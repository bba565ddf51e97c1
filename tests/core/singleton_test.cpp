/*
 * Runs five singleton bases and the localization table through the same situations: a second copy,
 * a cleared scene, and a request when none exists. TwoCopies plays one scenario for a given type
 * and returns an Outcome of four flags, so a whole policy is compared as one value. The empty
 * structs give each base a type, and with it an instance, of its own.
 */
#include "core/singleton.h"

#include "core/lazy_singletons.h"
#include "core/text/localization_manager.h"
#include "support/world_test.h"

namespace {

using namespace VKSDK::Singleton;

struct Plain : Core::Singleton<Plain> {};
struct Lazy : Core::Model::Singleton<Lazy> {};
struct Persistent : PSDK_PersistentSingleton<Persistent> {};
struct Humble : PSDK_PersistentHumbleSingleton<Humble> {};
struct Latest : PSDK_Singleton<Latest> {};

class SingletonTest : public WorldTest {
protected:
    struct Outcome {
        bool firstLives, secondLives, firstIsInstance, outlivesScene;
        bool operator==(const Outcome&) const = default;
    };

    template <class T>
    Outcome TwoCopies() {
        // Refs are kept across the steps, so a copy destroyed by its base reads as false below.
        const Ref<T> first = GameObject::Create().AddComponent<T>();
        Steps(1);
        const Ref<T> second = GameObject::Create().AddComponent<T>();
        Steps(1);
        // Taken before the clearing, since asking again afterwards could create a fresh object, as
        // Lazy does, and hide the loss of the old one.
        const Ref<T> instance = T::Instance();
        Outcome outcome{!!first, !!second, instance == first};
        world.ClearScene();
        outcome.outlivesScene = !!instance;
        return outcome;
    }
};

TEST_F(SingletonTest, EachKindHasItsOwnWayWithASecondCopy) {
    EXPECT_EQ(TwoCopies<Plain>(), (Outcome{true, false, true, false}));
    EXPECT_EQ(TwoCopies<Lazy>(), (Outcome{true, true, true, false}));
    EXPECT_EQ(TwoCopies<Persistent>(), (Outcome{true, false, true, true}));
    // Here the newer copy wins and the older dies, while Latest below moves the instance but
    // leaves both alive.
    EXPECT_EQ(TwoCopies<Humble>(), (Outcome{false, true, false, true}));
    EXPECT_EQ(TwoCopies<Latest>(), (Outcome{true, true, false, false}));
    EXPECT_EQ(TwoCopies<LocalizationManager>(), (Outcome{true, false, true, true}));
    EXPECT_EQ(&LocalizationManager::getRunner(), LocalizationManager::Instance().Get());
}

TEST_F(SingletonTest, OnlyALazyOneIsCreatedOnDemand) {
    EXPECT_FALSE(Plain::Instance());
    const Ref<Lazy> created = Lazy::Instance();
    world.ClearScene();
    ASSERT_TRUE(created);
    // The object made on demand survived the clearing, unlike the hand-added Lazy in TwoCopies, so
    // a second call finds it and the root keeps one child.
    EXPECT_EQ(Lazy::Instance(), created);
    EXPECT_EQ(World::Root().ChildCount(), 1);
}

TEST_F(SingletonTest, ThePlainReadFollowsTheSlotThroughARegistrationAndADestruction) {
    EXPECT_EQ(Plain::Current(), nullptr);
    const Ref<Plain> first = GameObject::Create().AddComponent<Plain>();
    EXPECT_EQ(Plain::Current(), first.Get());
    world.ClearScene();
    EXPECT_EQ(Plain::Current(), nullptr);
    // The next scene's copy takes the slot, at whatever address it was made.
    const Ref<Plain> next = GameObject::Create().AddComponent<Plain>();
    ASSERT_TRUE(next);
    EXPECT_EQ(Plain::Current(), next.Get());
    EXPECT_EQ(Plain::Current(), Plain::Instance().Get());
}

TEST_F(SingletonTest, OnlyTheModelNamesTheObjectItCreates) {
    EXPECT_EQ(Lazy::Instance()->Object().name, "(singleton) " + TypeName(typeid(Lazy)));
    EXPECT_EQ(Persistent::Instance()->Object().name, "");
    EXPECT_EQ(Humble::Instance()->Object().name, "");
    EXPECT_EQ(Latest::Instance()->Object().name, "");
}

}  // namespace
