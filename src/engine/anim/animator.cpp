/*
 * Runs a graph of animation states and builds it from layout elements. While the layout is bound,
 * variants and transitions add themselves to their states, and each condition keeps pointers to
 * the animator's parameters. `Animate` then tests the current state's transitions, clears the
 * triggers and either enters another state or refreshes a looping clip. `Enter` is the one way to
 * change state, and it tells the behaviours of the exit and the entry. Parameter places must never
 * move or vanish, because conditions, triggers and the lookup cache all point at them.
 */
#include "engine/anim/animator.h"

#include <algorithm>

#include "engine/anim/skeleton.h"
#include "engine/base/log.h"
#include "engine/scene/binder.h"

namespace {
// The dereference relies on `Fail` not returning.
Animator& EnclosingAnimator(const Component& part, Binder& layout) {
    auto* animator = part.Object().GetComponentInParent<Animator>();
    if (!animator) layout.Fail("this belongs inside an <animator>");
    return *animator;
}

// Without a `when` the condition stays empty, so it always holds.
AnimatorCondition ReadCondition(const Component& part, Binder& layout) {
    AnimatorCondition condition;
    const std::string* text = layout.Attribute("when");
    if (text && !condition.Read(*text, EnclosingAnimator(part, layout))) {
        layout.Fail("bad condition '" + *text + "'");
    }
    return condition;
}

// Null if nothing has that name, or if what has it is not a state.
AnimatorState* FindState(const Animator& animator, std::string_view name) {
    const GameObject* object = animator.Object().Find(name);
    return object ? object->GetComponent<AnimatorState>() : nullptr;
}
}  // namespace

/// `<Variant>`: adds itself to its state.
class AnimatorVariant : public Component {
    void Bind(Binder& layout) override {
        auto* state = GetComponent<AnimatorState>();
        const std::string* clip = layout.Attribute("clip");
        if (!state || !clip) layout.Fail("a variant belongs in a <state> and needs a clip");
        state->variants.push_back({*clip, ReadCondition(*this, layout)});
    }
};

/// `<To>`: adds itself to the states that it leaves.
class AnimatorTransition : public Component {
    void Bind(Binder& layout) override {
        // All states must exist by now, since a transition may name one that is written after it.
        const Animator& animator = EnclosingAnimator(*this, layout);
        const auto stateNamed = [&](const std::string& name) {
            AnimatorState* state = FindState(animator, name);
            if (!state) layout.Fail("no state '" + name + "'");
            return state;
        };
        std::string target;
        layout.Value("state", target);
        AnimatorState::Transition transition{stateNamed(target), ReadCondition(*this, layout)};
        layout.Value("atEnd", transition.atEnd);
        // Inside a state, the transition leaves that state alone.
        if (auto* own = GetComponent<AnimatorState>())
            return own->transitions.push_back(transition);

        std::vector<AnimatorState*> sources = Object().GetComponentsInChildren<AnimatorState>();
        std::vector<std::string> excepted;
        layout.Value("except", excepted);
        // The target is excepted too. Otherwise a condition that goes on holding, such as `isDie`,
        // would enter the state afresh at every step and restart its clip.
        excepted.push_back(target);
        // A misspelt name in `except` fails the layout here instead of being passed over.
        for (const std::string& name : excepted) std::erase(sources, stateNamed(name));
        for (AnimatorState* source : sources) source->transitions.push_back(transition);
    }
};

REGISTER_ELEMENT("animator", Animator);
REGISTER_ELEMENT("state", AnimatorState);
REGISTER_ELEMENT("Variant", AnimatorVariant);
REGISTER_ELEMENT("To", AnimatorTransition);

// Each word becomes one term: `!isHit` tests for equal to 0, `Attack1` for unequal to 0, and
// `attackCount=1` splits at the sign into name and number. Asking for the parameter creates it at
// 0 if need be, so a condition can be read before anything sets its values. False means that a
// number could not be parsed.
bool AnimatorCondition::Read(std::string_view text, Animator& animator) {
    for (const std::string_view word : Words(text)) {
        if (word.starts_with('!')) {
            terms.push_back({&animator.Parameter(word.substr(1)), Test::Equal, 0});
            continue;
        }
        // A bare name has no sign, so the position is capped at the word's length and the rest is
        // empty.
        const size_t at = std::min(word.find_first_of("!=>"), word.size());
        Term term{&animator.Parameter(word.substr(0, at)), Test::Unequal, 0};
        if (const std::string_view rest = word.substr(at); !rest.empty()) {
            const bool isUnequal = rest.starts_with("!=");
            if (!isUnequal) term.test = rest.starts_with('>') ? Test::Above : Test::Equal;
            if (!ParseText(rest.substr(isUnequal ? 2 : 1), term.value)) return false;
        }
        terms.push_back(term);
    }
    return true;
}

bool AnimatorCondition::Holds() const {
    return std::ranges::all_of(terms, [](const Term& term) {
        if (term.test == Test::Above) return *term.parameter > term.value;
        // One comparison serves both tests. With a value of 2, `attackCount=1` gives false against
        // true and fails, while `idCharge!=0` gives false against false and holds.
        return (*term.parameter == term.value) == (term.test == Test::Equal);
    });
}

void AnimatorState::Bind(Binder& layout) {
    layout.Value("clip", clip);
    layout.Value("loop", loop);
    layout.Value("blend", blend);
    layout.Value("seconds", seconds);
}

// The first variant that holds wins, so their order matters.
const std::string& AnimatorState::CurrentClip() const {
    for (const Variant& variant : variants) {
        if (variant.when.Holds()) return variant.clip;
    }
    return clip;
}

// Tries the cached order before the map, which saves the lookup when names are asked for in the
// same sequence as before. A name not yet known starts at 0.
float& Animator::Parameter(std::string_view name) {
    // Where the last one asked for was followed, or where a step's run of them begins again.
    for (const std::size_t at : {nextAsked, std::size_t{0}}) {
        if (at < asked.size() && *asked[at].name == name) {
            nextAsked = at + 1;
            return *asked[at].value;
        }
    }
    auto found = parameters.find(name);
    if (found == parameters.end()) found = parameters.emplace(std::string(name), 0.f).first;
    // The map's entries stay where they are as it grows, and none is ever taken out.
    const Asked entry{&found->first, &found->second};
    // The cache grows only at its end. Elsewhere a miss overwrites the entry at the cursor: with
    // A, B, C cached and B expected, asking for X replaces B.
    if (nextAsked == asked.size() && asked.size() < kMostAsked) {
        asked.push_back(entry);
    } else {
        // When all 64 entries are in use and the cursor is past the last, this wraps it to 0.
        nextAsked %= asked.size();
        asked[nextAsked] = entry;
    }
    return *asked[nextAsked++].value;
}

void Animator::SetTrigger(std::string_view name) {
    *triggers.emplace_back(&Parameter(name)) = 1;
}

std::string_view Animator::StateName() const {
    return current ? std::string_view(current->Object().name) : std::string_view();
}

// Throws for an unknown name. On an animator that is not running, the state is not kept, and the
// next `Animate` begins with the first one.
void Animator::Play(std::string_view name) {
    AnimatorState* state = FindState(*this, name);
    if (!state) throw std::invalid_argument("no state '" + std::string(name) + "'");
    Enter(state);
}

void Animator::OnDisable() {
    // When the fighter goes for good, so does all that a behaviour would want to tell.
    const GameObject* object = &Object();
    while (object && !object->IsDoomed()) object = object->Parent();
    if (!object) Enter(nullptr);
    // Values are zeroed and the entries kept, because conditions hold pointers to them.
    for (auto& [name, value] : parameters) value = 0;
}

void Animator::Animate() {
    if (!current) {
        // The skeleton is a sibling of the animator, so the search starts from their parent.
        const GameObject* holder = Object().Parent() ? Object().Parent() : &Object();
        skeleton = holder->GetComponentInChildren<Skeleton>();
        Enter(Object().GetComponentInChildren<AnimatorState>());
    }
    // Passed on before the early return, so that a speed of 0 stops the skeleton too. Triggers set
    // during the hold stay up until the graph moves again.
    if (skeleton) skeleton->speed = speed;
    if (!current || speed == 0) return;

    timeInState += Time::Delta() * speed;
    const auto& transitions = current->transitions;
    const auto taken = std::ranges::find_if(transitions, [this](const auto& transition) {
        return transition.when.Holds() && (!transition.atEnd || HasEnded());
    });
    // Cleared after the transitions were tested but before `Enter`, whose behaviours may set new
    // triggers that have to last until the next step.
    for (float* trigger : std::exchange(triggers, {})) *trigger = 0;
    if (taken != transitions.end()) {
        Enter(taken->target);
    } else if (current->loop) {
        // A looping state may change its variant while it runs; one that does not loop keeps the
        // clip it began with.
        ShowClip(false);
    }
}

// A state with neither `seconds` nor a clip has ended as soon as it is entered.
bool Animator::HasEnded() const {
    if (current->seconds) return timeInState >= *current->seconds;
    return shownClip.empty() || timeInState >= Skeleton::ClipLength(shownClip);
}

void Animator::Enter(AnimatorState* next) {
    // `current` is already null while the exit is told, so the same state cannot be reported as
    // left twice.
    if (const Ref<AnimatorState> left = std::exchange(current, nullptr)) {
        Report(*left, &StateBehaviour::OnStateExit);
    }
    if (!next || !IsRunning()) return;
    current = next;
    timeInState = 0;
    // Comes before the entry report, so behaviours find the new clip already started.
    ShowClip(true);
    Report(*next, &StateBehaviour::OnStateEnter);
}

void Animator::Report(AnimatorState& state, void (StateBehaviour::*event)(Animator&)) {
    for (StateBehaviour* behaviour : state.Object().GetComponentsInChildren<StateBehaviour>()) {
        Guarded(state.Object().name, [&] { (behaviour->*event)(*this); });
    }
}

void Animator::ShowClip(bool restart) {
    const std::string& clip = current->CurrentClip();
    // Without this check a looping clip would restart at every step.
    if (!restart && clip == shownClip) return;
    // Noted even when there is no skeleton or no clip, as `HasEnded` measures by it.
    shownClip = clip;
    if (skeleton && !clip.empty()) skeleton->Play(clip, current->loop, current->blend);
}
