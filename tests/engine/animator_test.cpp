/*
 * Runs an Animator over a small graph of states and checks which states it enters and how it keeps
 * its parameters. Usher sits on two of the states and adds to one shared trace as they are entered
 * and left, so a whole run can be compared as a single text. Parameters only steer the graph when
 * time advances, so the state tests set them, step, and then look.
 */
#include "engine/anim/animator.h"

#include "engine/scene/binder.h"
#include "support/world_test.h"

namespace {
// Shared by all Ushers and living longer than a test, so the fixture clears it before each one.
std::string trace;

class Usher : public StateBehaviour {
    void OnStateEnter(Animator&) override { trace += "+" + Object().name; }
    void OnStateExit(Animator&) override { trace += "-" + Object().name; }
};
REGISTER_COMPONENT(Usher);

class Graph : public WorldTest {
protected:
    Graph() { trace.clear(); }

    // The transition outside the states applies from any state but release. Without that exception
    // a release begun while isCharge is still true would go straight back to charge.
    Animator& animator = Blueprint::FromText(R"(
        <animator>
          <To state="charge" when="isCharge" except="release"/>
          <state name="idle"><To state="flinch" when="Damage count!=2"/></state>
          <state name="charge" class="Usher"><To state="release" when="isRelease"/></state>
          <state name="release" class="Usher" seconds="0.5"><To state="idle" atEnd="true"/></state>
          <state name="flinch"/>
        </animator>)")
                             .Instantiate<Animator>();
};
}  // namespace

TEST_F(Graph, EachStateIsEnteredAndLeftExactlyOnce) {
    animator.SetBool("unknown", true);
    animator.SetBool("isCharge", true);
    // isCharge stays true for all ten steps, yet the trace may show only one "+charge": a state is
    // not entered again from itself.
    Steps(10);
    animator.SetBool("isRelease", true);
    Steps(10);
    // Lowered before release ends, or idle would lead back into charge.
    animator.SetBool("isCharge", false);
    EXPECT_EQ(trace, "+charge-charge+release");
    // Release lasts 0.5 s and then leaves by its atEnd transition. Idle has no Usher, so the trace
    // gains only the exit.
    Wait(1);
    EXPECT_EQ(trace, "+charge-charge+release-release");
    EXPECT_EQ(animator.StateName(), "idle");
}

TEST_F(Graph, HidingLeavesTheStateAndAnUnusedTriggerDoesNotStick) {
    animator.SetBool("isCharge", true);
    Steps(2);
    // isCharge is not lowered, yet charge is not entered again below, so hiding and showing must
    // reset the parameters too.
    animator.SetActive(false);
    animator.SetActive(true);
    animator.SetFloat("count", 2);
    // With count at 2 the condition blocks the flinch, and the trigger is spent in the next step.
    // It must not fire later, when count drops to 0.
    animator.SetTrigger("Damage");
    Steps(1);
    animator.SetFloat("count", 0);
    Steps(2);
    EXPECT_EQ(trace, "+charge-charge");
    EXPECT_EQ(animator.StateName(), "idle");
    animator.SetTrigger("Damage");
    Steps(1);
    EXPECT_EQ(animator.StateName(), "flinch");
}

TEST_F(Graph, EachParameterKeepsItsOwnValueWhateverOrderAndStringItIsNamedBy) {
    // The same run every step, then others: shifted, reversed, and names in passing strings.
    const std::vector<std::string> names{"isCharge", "isRelease", "Damage", "count", "unknown"};
    // The last round leaves 20 to 24 in the order of the names.
    for (int round = 0; round < 3; ++round) {
        for (std::size_t i = 0; i < names.size(); ++i) animator.SetFloat(names[i], 10 * round + i);
    }
    for (std::size_t i = names.size(); i-- > 0;) {
        EXPECT_EQ(animator.GetFloat(std::string(names[i])), 20 + i) << names[i];
    }
    // Only 70 names occur, so 70 to 99 overwrite p0 to p29: p5 ends at 75 while p69 keeps its 69.
    for (std::size_t i = 0; i < 100; ++i) animator.SetFloat(fmt::format("p{}", i % 70), i);
    EXPECT_EQ(animator.GetFloat("p5"), 75);
    EXPECT_EQ(animator.GetFloat("p69"), 69);
    EXPECT_EQ(animator.GetFloat("count"), 23);
    EXPECT_EQ(animator.GetFloat("isRelease"), 21);
}

TEST_F(Graph, AParameterStaysInItsPlaceAsOthersAreAdded) {
    // The reference must outlive 200 additions, so parameters cannot live in storage that moves as
    // it grows.
    float& isCharge = animator.ParameterPlace("isCharge");
    for (int i = 0; i < 200; ++i) animator.SetFloat(fmt::format("p{}", i), 1);
    isCharge = 1;
    EXPECT_TRUE(animator.GetBool("isCharge"));
    Steps(1);
    EXPECT_EQ(animator.StateName(), "charge");
}
