/*
 * Checks when colliders report that they begin and cease to touch. The fixture puts a box 1 wide
 * and 2 high at the origin and gives it a Feeler, which writes each enter and exit with the
 * other's tag into one string. A test then moves, hides, reparents or reshapes other objects,
 * steps the world and compares that string, so a missing, doubled or misplaced event shows.
 */
#include <functional>

#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/binder.h"
#include "engine/time/tween.h"
#include "support/world_test.h"

namespace {
/// Writes "+tag" for each enter and "-tag" for each exit.
class Feeler : public Component {
public:
    void OnCollisionEnter(const Collision& contact) override {
        felt += "+" + contact.other.tag;
        point = contact.point;
        // Hides the other object from inside the callback, while the contacts of the step are
        // still being told.
        if (destroysOther) contact.other.SetActive(false);
    }
    void OnCollisionExit(const Collision& contact) override { felt += "-" + contact.other.tag; }

    std::string felt;
    Vec2 point{};
    bool destroysOther = false;
};

class Contacts : public WorldTest {
protected:
    static GameObject& Make(std::string_view xml) { return Blueprint::FromText(xml).Instantiate(); }

    // Frozen on both axes, so it moves only when a test sets its position. It must stay declared
    // before feeler, which is attached to it as the fixture is built.
    GameObject& body =
        Make(R"(<box size="1 2"><Rigidbody2D freezeX="true" freezeY="true"/></box>)");
    Feeler& feeler = body.AddComponent<Feeler>();
};
}  // namespace

TEST_F(Contacts, FrozenBodiesMovedByTransformTouchOnceAndAreNotPushed) {
    GameObject& foe =
        Make(R"(<box tag="foe" position="5 0"><Rigidbody2D freezeX="true" freezeY="true"/></box>)");
    Steps(2);
    foe.localPosition.x = 0.8f;
    Steps(5);
    EXPECT_EQ(feeler.felt, "+foe");
    // The point lies on the body's right side, half its width from the centre.
    EXPECT_EQ(feeler.point, Vec2(0.5f, 0));
    EXPECT_EQ(foe.localPosition.x, 0.8f);
    foe.localPosition.x = 3;
    Steps(1);
    EXPECT_EQ(feeler.felt, "+foe-foe");
}

TEST_F(Contacts, AHitBoxShownWhileItOverlapsEntersAfreshAndFollowsAFlip) {
    // The flip brings the fist onto the body: 2 + 1 * -2 = 0. Unflipped, it would lie at 4 and
    // miss.
    GameObject& foe = Make(R"(
        <object position="2 0" scale="-2 1"><circle tag="fist" position="1 0" active="false"/></object>)");
    GameObject& fist = foe.Child(0);
    Steps(1);
    fist.SetActive(true);
    Steps(2);
    // Hidden and shown with no step between, it must still give an exit and a fresh enter.
    fist.SetActive(false);
    fist.SetActive(true);
    Steps(2);
    EXPECT_EQ(feeler.felt, "+fist-fist+fist");
}

TEST_F(Contacts, ADashIsSeenAndATeleportIsNot) {
    GameObject& blade = Make(R"(<box tag="blade" size="0.1" position="-10.8 0"/>)");
    Steps(1);
    // That is 20 units in 0.2 s, so a single step can carry a blade 0.1 wide right past the body.
    // The way between two steps has to count.
    Tween::MoveX(blade, 9.2f, 0.2f).SetEase(Ease::Linear);
    Wait(0.5f);
    EXPECT_EQ(feeler.felt, "+blade-blade");
    // Going from 9.2 to -4 crosses the body as well, but a leap of 13.2 in one step counts as a
    // teleport and touches nothing on its way.
    blade.localPosition.x = -4;
    Steps(2);
    EXPECT_EQ(feeler.felt, "+blade-blade");
}

TEST_F(Contacts, AShotThatAnEarlierContactEndedHitsNothingElse) {
    // The shot lies between the two and within reach of both. The body hears of it first and hides
    // it, so the second must hear nothing, while the body still gets its exit.
    feeler.destroysOther = true;
    const Feeler& second = Make(R"(<box position="1.2 0"/>)").AddComponent<Feeler>();
    Make(R"(<box tag="shot" position="0.6 0"/>)");
    Steps(2);
    EXPECT_EQ(feeler.felt, "+shot-shot");
    EXPECT_EQ(second.felt, "");
}

TEST_F(Contacts, AFallingBodyStopsOnTheGround) {
    Make(R"(<box tag="Ground" solid="true" size="40 1" position="0 -5.5"/>)");
    Rigidbody2D& rigidbody = *body.GetComponent<Rigidbody2D>();
    rigidbody.gravityScale = 30;
    rigidbody.freezeY = false;
    Wait(1);
    // The ground's top is at -5.5 + 0.5 = -5, and a body 2 high rests with its centre 1 above
    // that.
    EXPECT_NEAR(body.localPosition.y, -4, 0.01);
    EXPECT_EQ(feeler.felt, "+Ground");
}

TEST_F(Contacts, ShapesWhoseBoxesOverlapTouchOnlyWhereTheyReallyMeet) {
    // The body is a 1 by 2 box around the origin; each shape's upright box reaches over its corner.
    const struct {
        // The body's corner is at (0.5, 1). A circle at (0.95, 1.35) is 0.57 away from it, more
        // than its radius of 0.5, while one at (0.8, 1.2) is 0.36 away and touches.
        const char* shape;
        bool touches;
    } cases[] = {
        {R"(<box size="1 1" rotation="45" position="1.15 1.15"/>)", false},
        {R"(<box size="1 1" rotation="45" position="0.9 0.9"/>)", true},
        {R"(<circle radius="0.5" position="0.95 1.35"/>)", false},
        {R"(<circle radius="0.5" position="0.8 1.2"/>)", true},
        // A box's skin reaches a hundredth past its sides; a circle has none.
        {R"(<box size="1 1" position="1.015 0"/>)", true},
        {R"(<box size="1 1" position="1.025 0"/>)", false},
        {R"(<box size="1 1" rotation="90" position="0 1.515"/>)", true},
        {R"(<circle radius="0.5" position="1.005 0"/>)", true},
        {R"(<circle radius="0.5" position="1.015 0"/>)", false},
    };
    // Two boxes add their skins: a gap of 0.015 is within 0.02 and touches, 0.025 is not. Against
    // a circle only the body's 0.01 counts, so 0.005 touches and 0.015 does not.
    for (const auto& [shape, touches] : cases) {
        GameObject& other = Make(shape);
        other.tag = "x";
        Steps(2);
        EXPECT_EQ(feeler.felt, touches ? "+x" : "") << shape;
        other.Destroy();
        Steps(1);
        // Emptied only after the step that follows Destroy, so that an exit is not carried into
        // the next case.
        feeler.felt.clear();
    }
}

TEST_F(Contacts, ContactsThatLastAreToldOnceWhileOthersComeAndGo) {
    GameObject& a = Make(R"(<box tag="a" position="0.9 0.5"/>)");
    GameObject& b = Make(R"(<box tag="b" position="-0.9 0"/>)");
    GameObject& c = Make(R"(<circle tag="c" position="0 1.2"/>)");
    Steps(2);
    b.localPosition.x = -3;
    Steps(2);
    Make(R"(<box tag="d" position="0 -1.2"/>)");
    Steps(1);
    a.SetActive(false);
    // A small shift that keeps c in touch must add nothing to the text.
    c.localPosition.x = 0.1f;
    Steps(1);
    b.localPosition.x = -0.9f;
    Steps(2);
    EXPECT_EQ(feeler.felt, "+a+b+c-b+d-a+b");
    // Moving the body itself ends the rest. The exits come in the order the shapes were made, not
    // the order they last touched.
    body.localPosition.y = 10;
    Steps(1);
    EXPECT_EQ(feeler.felt, "+a+b+c-b+d-a+b-b-c-d");
}

TEST_F(Contacts, APartThatIsLetGoTouchesWhatItWasPartOf) {
    GameObject& part = Make(R"(<box tag="x" position="0.5 0"/>)");
    part.SetParent(&body);
    Steps(2);
    EXPECT_EQ(feeler.felt, "");
    // Nothing moves here. A child is not reported to its parent however much they overlap, so
    // letting it go begins a contact and taking it back ends one.
    part.SetParent(nullptr);
    Steps(2);
    EXPECT_EQ(feeler.felt, "+x");
    part.SetParent(&body);
    Steps(1);
    EXPECT_EQ(feeler.felt, "+x-x");
}

TEST_F(Contacts, AShapeThatChangesInPlaceIsSeenAtOnce) {
    // A flat bar just above the body; its object stays where it is throughout.
    GameObject& bar = Make(R"(<box tag="x" size="2.4 0.2" position="0 1.6"/>)");
    auto& box = *bar.GetComponent<BoxCollider>();
    Steps(2);
    const struct {
        // The bar's lower side is at 1.5, above the body's top at 1. Each change alone brings it
        // below 1: growing to 1.5 high puts it at 0.85, scaling by 7 at 0.9, and turning at 0.4.
        const char* change;
        std::function<void(bool)> make;
    } cases[] = {
        {"grows", [&](bool on) { box.size.y = on ? 1.5f : 0.2f; }},
        {"shifts", [&](bool on) { box.offset.y = on ? -1.f : 0.f; }},
        {"scales", [&](bool on) { bar.localScale.y = on ? 7.f : 1.f; }},
        {"turns", [&](bool on) { bar.localRotation = on ? 90.f : 0.f; }},
    };
    for (const auto& [change, make] : cases) {
        make(true);
        Steps(2);
        make(false);
        Steps(2);
        EXPECT_EQ(feeler.felt, "+x-x") << change;
        feeler.felt.clear();
    }
}

TEST_F(Contacts, AJumpThroughABodyTouchesItForOneStep) {
    GameObject& blade = Make(R"(<box tag="blade" size="0.1" position="-1.5 0"/>)");
    Steps(1);
    // At neither end does the blade overlap the body. A leap of 3 is still followed along its way,
    // unlike the teleport above, so it gives an enter now and an exit a step later.
    blade.localPosition.x = 1.5f;
    Steps(1);
    EXPECT_EQ(feeler.felt, "+blade");
    Steps(2);
    EXPECT_EQ(feeler.felt, "+blade-blade");
}
