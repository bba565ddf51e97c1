#include "engine/anim/animator.h"

#include "engine/scene/binder.h"
#include "support/world_test.h"

namespace {
std::string trace;

class Usher : public StateBehaviour {
    void OnStateEnter(Animator&) override { trace += "+" + Object().name; }
    void OnStateExit(Animator&) override { trace += "-" + Object().name; }
};
REGISTER_COMPONENT(Usher);

class Graph : public WorldTest {
protected:
    Graph() { trace.clear(); }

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
    Steps(10);
    animator.SetBool("isRelease", true);
    Steps(10);
    animator.SetBool("isCharge", false);
    EXPECT_EQ(trace, "+charge-charge+release");
    Wait(1);
    EXPECT_EQ(trace, "+charge-charge+release-release");
    EXPECT_EQ(animator.StateName(), "idle");
}

TEST_F(Graph, HidingLeavesTheStateAndAnUnusedTriggerDoesNotStick) {
    animator.SetBool("isCharge", true);
    Steps(2);
    animator.SetActive(false);
    animator.SetActive(true);
    animator.SetFloat("count", 2);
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
