/*
 * Tests objects and their components from awake to destroy, pooling, building from XML text, and
 * signals. The small components below are registered so that the XML can name them; their Bind
 * methods tie attributes, ids and handler names to members. Tests build from a Blueprint, let the
 * world take steps, then compare members or the text gathered in one shared string. That string is
 * emptied for each test and by each read, so an expected text holds just what happened since the
 * read before.
 */
#include "engine/assets/assets.h"
#include "engine/scene/binder.h"
#include "engine/scene/pool.h"
#include "engine/time/tween.h"
#include "support/world_test.h"

namespace {
std::string trace;

/// Writes its life into `trace`.
class Witness : public Component {
    // The object's name goes first, so that witnesses in one tree can be told apart. The space
    // after each event is part of the expected texts.
    void Note(const char* event) { trace += Object().name + "." + event + " "; }
    void Awake() override { Note("awake"); }
    void OnEnable() override { Note("enable"); }
    void Start() override { Note("start"); }
    void Update() override { Note("update"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
};
REGISTER_COMPONENT(Witness);

class Knob : public Component {
public:
    void Bind(Binder& layout) override { layout.Event("onTurn", onTurn); }
    LayoutEvent onTurn;
};
REGISTER_ELEMENT("knob", Knob);

class Radio : public Component {
public:
    // The strings here are the names the XML must use: `station` as an attribute, `knobs` as an
    // id, and `Tune` as the value of an event attribute. Several elements may carry the id
    // `knobs`, since the field is a list.
    void Bind(Binder& layout) override {
        layout.Value("station", station);
        layout.Field("knobs", knobs);
        layout.Handler("Tune", &Radio::Tune);
    }
    void Tune(int to) { station = to; }

    int station = 0;
    std::vector<Ref<Knob>> knobs;
};
REGISTER_COMPONENT(Radio);

/// Reads one attribute as two kinds of number.
class Dial : public Component {
public:
    void Bind(Binder& layout) override {
        layout.Value("mark", whole);
        layout.Value("mark", exact);
    }
    int whole = 0;
    float exact = 0;
};
REGISTER_COMPONENT(Dial);

/// Reads two names that share a place in the sketch of an element's names.
class Twins : public Component {
public:
    void Bind(Binder& layout) override {
        layout.Value("mark", mark);
        layout.Value("my", my);
    }
    int mark = 0, my = 0;
};
REGISTER_COMPONENT(Twins);
// Stops the build if the two names cease to share a slot, because the test that uses Twins would
// then pass without meeting a collision.
static_assert(BuildNotes::NameSlot("mark") == BuildNotes::NameSlot("my"));

class Scene : public WorldTest {
protected:
    Scene() { trace.clear(); }
    static std::string Taken() { return std::exchange(trace, {}); }
};
}  // namespace

TEST_F(Scene, ComponentsLiveThroughTheirStepsInOrder) {
    const Ref<GameObject> a = Blueprint::FromText(R"(
        <object name="a" class="Witness">
          <object name="b" class="Witness"/>
          <object name="c" class="Witness" active="false"/>
        </object>)")
                                  .Instantiate();
    // The whole tree awakes before anything in it is enabled. The inactive `c` gets neither call,
    // and no start comes before the first step.
    EXPECT_EQ(Taken(), "a.awake b.awake a.enable b.enable ");
    Steps(1);
    EXPECT_EQ(Taken(), "a.start b.start a.update b.update ");

    a->Find("b")->SetActive(false);
    a->Find("c")->SetActive(true);
    // Destroy only marks the tree: hiding `b` and showing `c` are noted at once, but the
    // destruction leaves no note yet and the reference still holds.
    a->Destroy();
    EXPECT_EQ(Taken(), "b.disable c.awake c.enable ");
    EXPECT_TRUE(a);
    Steps(1);
    // The step still starts `c` and updates the doomed objects, and only then takes them down. `b`
    // was disabled earlier, so it gets a destroy without a second disable.
    EXPECT_EQ(Taken(),
              "c.start a.update c.update a.disable c.disable a.destroy b.destroy c.destroy ");
    EXPECT_FALSE(a);
    // Using a reference to a destroyed object throws instead of touching dead memory.
    EXPECT_THROW(a->SetActive(true), std::logic_error);
}

TEST_F(Scene, OnlyMarkedObjectsOutliveTheScene) {
    const Ref<GameObject> parent = GameObject::Create();
    const Ref<GameObject> kept = GameObject::Create("kept", parent.Get());
    // The mark is on the child alone. It has to outlive its unmarked parent, not go down with it.
    kept->DontDestroyOnLoad();
    world.ClearScene();
    EXPECT_FALSE(parent);
    EXPECT_TRUE(kept);
}

TEST_F(Scene, ReparentingUnderAFlippedParentKeepsTheWorldTransform) {
    GameObject& parent = GameObject::Create();
    parent.localPosition = {3, 1};
    parent.localRotation = 90;
    // The negative x scale mirrors the parent's space, so the child's new local values cannot be
    // found by subtracting angles alone. The test point {1, 2} lies off both axes, so a wrong turn
    // or a lost mirror would move it.
    parent.localScale = {-2, 2};
    GameObject& child = GameObject::Create();
    child.localPosition = {5, 5};
    child.localRotation = 30;
    const Vec2 tip = child.WorldTransform().Apply({1, 2});
    child.SetParent(&parent);
    EXPECT_LT(glm::distance(child.WorldTransform().Apply({1, 2}), tip), 1e-4f);
}

TEST_F(Scene, ALateReturnLeavesTheNextHandOutAlone) {
    const Blueprint shot = Blueprint::FromText(R"(<object scale="2"/>)");
    const Ref<GameObject> first = Pool::Spawn(shot, {1, 0});
    // This tween and the timer below are both still pending when the object is given back after 5
    // steps. Neither may act on whoever gets the object next, hence the FAIL in the callback.
    Tween::Scale(*first, 9.f, 1).OnComplete(*first, [] { FAIL(); });
    Pool::RecycleAfter(first, 0.5f);
    Steps(5);
    Pool::Recycle(first);
    // Giving the same object back twice must have no further effect.
    Pool::Recycle(first);
    const Ref<GameObject> second = Pool::Spawn(shot, {2, 0});
    // Two seconds pass both the 0.5 s timer and the 1 s tween. The recycle that follows uses the
    // old reference, which must not take `second` away even if both stand for the same pooled
    // object.
    Wait(2);
    Pool::Recycle(first);
    Steps(1);
    ASSERT_TRUE(second);
    // The blueprint's own scale, not 9 or a value on the way there.
    EXPECT_EQ(second->localScale.x, 2);

    const Ref<GameObject> destroyed = Pool::Spawn(shot, {3, 0});
    Pool::RecycleAfter(destroyed, 0.5f);
    // Destroyed before its timer is due, so the timer must cope with an object that is gone.
    destroyed->Destroy();
    Wait(1);
    EXPECT_FALSE(destroyed);
    EXPECT_TRUE(second);
}

TEST_F(Scene, AnIdAndAHandlerBelongToTheNearestClass) {
    // `$n` counts the repeats from 1, so the second outer knob carries the argument 2. The inner
    // knob has no argument and hands on the number it is raised with.
    auto& radio = Blueprint::FromText(R"(
        <object class="Radio" station="7">
          <knob id="knobs" repeat="2" onTurn="Tune" arg="$n"/>
          <object class="Radio"><knob id="knobs" onTurn="Tune"/></object>
        </object>)")
                      .Instantiate<Radio>();
    // The two repeated knobs are children 0 and 1, which puts the inner Radio at 2.
    Radio& inner = *radio.Object().Child(2).GetComponent<Radio>();
    EXPECT_EQ(radio.station, 7);
    // Two and not three: the inner knob has the same id but goes to the inner Radio.
    ASSERT_EQ(radio.knobs.size(), 2U);
    radio.knobs[1]->onTurn.Raise();
    inner.knobs[0]->onTurn.Raise({.number = 5});
    EXPECT_EQ(radio.station, 2);
    EXPECT_EQ(inner.station, 5);
}

TEST_F(Scene, AnElementBuiltAgainAndAgainReadsWhatItsOwnTextSays) {
    // Built often, a plan keeps what its attributes parsed to. A copy whose text was changed after
    // that, and the second kind read from one text, must each be parsed afresh.
    const Blueprint dial = Blueprint::FromText(R"(<object class="Dial" mark="7" position="1 2"/>)");
    // Builds the plan six times and checks every copy, so that the first build and the later ones
    // must agree.
    const auto check = [](const Blueprint& plan, int mark, Vec2 position) {
        for (int build = 0; build < 6; ++build) {
            GameObject& object = plan.Instantiate();
            EXPECT_EQ(object.GetComponent<Dial>()->whole, mark) << "build " << build;
            EXPECT_EQ(object.GetComponent<Dial>()->exact, static_cast<float>(mark));
            EXPECT_EQ(object.localPosition, position);
            object.Destroy();
        }
    };
    check(dial, 7, {1, 2});
    // Copied after six builds, so the edits below are made to a node that has already been built
    // often.
    auto changed = std::make_shared<BlueprintNode>(dial.Root());
    for (BlueprintNode::Attribute& attribute : changed->attributes) {
        if (attribute.name == "mark") attribute.value = "9";
        if (attribute.name == "position") attribute.value = "3 4";
    }
    check(Blueprint(changed), 9, {3, 4});
    // The edits to the copy must not reach the plan it was taken from.
    check(dial, 7, {1, 2});
}

TEST_F(Scene, ACopyOfAnElementBuiltOftenMakesWhatItsOwnAttributesSay) {
    // The first builds note which names the element has and which classes it makes. A copy that
    // gained a name or changed its class must not be built from those notes.
    const Blueprint dial = Blueprint::FromText(R"(<object class="Dial" position="1 2"/>)");
    for (int build = 0; build < 6; ++build) {
        // There is no `mark` attribute, so the member keeps its default.
        EXPECT_EQ(dial.Instantiate<Dial>().whole, 0);
        Steps(1);
    }
    auto marked = std::make_shared<BlueprintNode>(dial.Root());
    marked->attributes.push_back({"mark", "9"});
    EXPECT_EQ(Blueprint(marked).Instantiate<Dial>().whole, 9);

    auto witness = std::make_shared<BlueprintNode>(dial.Root());
    // Replaces the whole list, so neither the Dial class nor the position may show up in the new
    // object.
    witness->attributes = {{"class", "Witness"}, {"name", "w"}};
    const GameObject& object = Blueprint(witness).Instantiate();
    EXPECT_FALSE(object.GetComponent<Dial>());
    EXPECT_EQ(Taken(), "w.awake w.enable ");
    EXPECT_EQ(dial.Instantiate().localPosition, Vec2(1, 2));
}

TEST_F(Scene, NamesThatShareAPlaceInTheSketchAreToldApart) {
    // When only one name is given, the shared place is taken all the same. The other member must
    // stay 0 and not pick up its neighbour's text.
    const std::tuple<const char*, int, int> cases[] = {
        {R"(<object class="Twins" mark="1" my="2"/>)", 1, 2},
        {R"(<object class="Twins" my="3"/>)", 0, 3},
        {R"(<object class="Twins" mark="4"/>)", 4, 0},
    };
    for (const auto& [text, mark, my] : cases) {
        const Blueprint plan = Blueprint::FromText(text);
        for (int build = 0; build < 3; ++build) {
            const Twins& twins = plan.Instantiate<Twins>();
            EXPECT_EQ(twins.mark, mark) << text;
            EXPECT_EQ(twins.my, my) << text;
        }
    }
}

TEST_F(Scene, ANameWithoutAPartnerGivesItsLine) {
    const std::pair<const char*, const char*> cases[] = {
        {R"(<knob id="knobs"/><knob id="dial"/>)", ":2: no field is bound to the id 'dial'"},
        {R"(<knob id="knobs" onTurn="Mute"/>)", ":2: no handler 'Mute'"},
        {R"(<knob id="knobs" colour="red"/>)", ":2: <knob> has no attribute 'colour'"},
        {R"(<knob id="knobs" scale="big"/>)", ":2: bad value 'big' for scale"},
        {R"(<object id="knobs"/>)", ":2: this element is no"},
        {R"(<dial/>)", ":2: no element or class 'dial'"},
        {R"(<knob name="$who"/>)", ":2: no parameter 'who'"},
        {R"(<include src="no/such/part"/>)", ":2: no file 'no/such/part.xml' to include"},
        {R"(<knob/>)", ":1: no element has the id 'knobs'"},
    };
    for (const auto& [body, message] : cases) {
        try {
            Blueprint::FromText(fmt::format("<object class='Radio'>\n{}</object>", body))
                .Instantiate();
            ADD_FAILURE() << body;
        } catch (const AssetError& error) {
            EXPECT_TRUE(Contains(error.what(), message)) << error.what();
        }
    }
    Steps(1);
    // After a step, none of the failed builds has left an object behind.
    EXPECT_EQ(World::Root().ChildCount(), 0);
}

TEST_F(Scene, ListenersMayComeGoAndThrowWhileASignalIsRaised) {
    Signal<> signal;
    const Tracked first, second;
    auto third = std::make_unique<Tracked>();
    // Changes the signal in every way while it is being raised: it removes itself, ends a later
    // listener's owner, adds a listener and throws.
    signal.Connect(first, [&] {
        signal.Disconnect(first);
        third.reset();
        signal.Connect(second, [] { trace += "late "; });
        throw std::runtime_error("oops");
    });
    signal.Connect(*third, [] { trace += "gone "; });
    signal.Connect(second, [] { trace += "kept "; });
    signal.Emit();
    signal.Emit();
    // The first Emit gives one `kept`: the destroyed owner's listener is skipped and the new one
    // waits for the next Emit. The second gives `kept late`.
    EXPECT_EQ(Taken(), "kept kept late ");
    // The exception is recorded and does not stop the other listeners. There is just one, as the
    // thrower had disconnected itself.
    EXPECT_EQ(TakeErrors().size(), 1U);
}
