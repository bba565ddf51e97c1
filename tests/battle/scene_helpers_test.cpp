/*
 * Checks small scene components one at a time on objects made in the test, some of them from
 * inline markup, with no fight loaded. WorldTest supplies the world, and Steps and Wait run the
 * components' updates.
 */
#include "battle/visuals/scene_helpers.h"

#include "engine/anim/animator.h"
#include "engine/anim/skeleton.h"
#include "engine/scene/blueprint.h"
#include "engine/scene/pool.h"
#include "support/world_test.h"

namespace {

using SceneHelpers = WorldTest;

TEST_F(SceneHelpers, AnimationEventsSendAnimatorsBackToTheirClips) {
    GameObject& card = Blueprint::FromText(R"(
        <animator class="AnimEvent" strAnimDefault="rest">
          <state name="pop"/><state name="rest"/><state name="animIdleCard"/>
        </animator>)")
                           .Instantiate();
    Animator& animator = *card.GetComponent<Animator>();
    // Another state is played first, so that the return to the default one can be seen.
    animator.Play("pop");
    card.GetComponent<AnimEvent>()->EndScaleHit();
    EXPECT_EQ(animator.StateName(), "rest");

    ChangeAnimEvent& idle = GameObject::Create().AddComponent<ChangeAnimEvent>();
    idle.anim = &animator;
    idle.OnChangeIdle();
    EXPECT_EQ(animator.StateName(), "animIdleCard");
}

TEST_F(SceneHelpers, ALayerFollowsItsParentsSidewaysMovesByItsShare) {
    GameObject& parent = GameObject::Create();
    parent.SetPosition({4, 0});
    BackgroundInfity& layer = GameObject::Create().AddComponent<BackgroundInfity>();
    layer.transParent = &parent;
    layer.multiplier = {0.5f, 1};
    Steps(1);
    // The parent stands at 4 and the share is 0.5, so the layer moves to 2. The next move of 2
    // adds 1 and gives 3, while the parent's rise of 3 is ignored even with a vertical share of 1.
    EXPECT_FLOAT_EQ(layer.Object().Position().x, 2) << "the first step takes the whole way";
    parent.SetPosition({6, 3});
    Steps(1);
    EXPECT_FLOAT_EQ(layer.Object().Position().x, 3);
    EXPECT_FLOAT_EQ(layer.Object().Position().y, 0);
}

TEST_F(SceneHelpers, AnEffectGoesBackToThePoolAfterItsTime) {
    const Blueprint spark = Blueprint::FromText(R"(<group class="DestroyEff" time="0.5"/>)");
    // A Ref is tested for null as well as for activity, so the checks below accept an object that
    // was either put away or destroyed.
    const Ref<GameObject> shown = &Pool::Spawn(spark, {});
    Wait(0.4f);
    EXPECT_TRUE(shown && shown->ActiveSelf());
    // 0.6 seconds in all, just past the effect's 0.5.
    Wait(0.2f);
    EXPECT_FALSE(shown && shown->ActiveSelf());

    const Ref<GameObject> at =
        &Pool::Spawn(Blueprint::FromText(R"(<group class="DestroyEff"/>)"), {});
    Steps(2);
    EXPECT_FALSE(at && at->ActiveSelf()) << "with no time, on the next step";
}

TEST_F(SceneHelpers, SetAnimationPlaysOnTheObjectsSkeleton) {
    GameObject& fighter = GameObject::Create();
    const Skeleton& skeleton = fighter.AddComponent<Skeleton>();
    EXPECT_EQ(&SkeletonHelpers::SetAnimation(fighter, "punch_a", false), &fighter);
    EXPECT_EQ(skeleton.CurrentClip(), "punch_a");
}

}  // namespace
