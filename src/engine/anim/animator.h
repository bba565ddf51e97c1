#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/strings.h"
#include "engine/scene/component.h"

class Animator;
class Skeleton;

/// A test of an animator's parameters, all of whose terms must hold:
/// `when="Attack1 !isHit attackCount=1 idCharge!=0 Movement>0"`. An empty one always holds.
class AnimatorCondition {
public:
    bool Read(std::string_view text, Animator& animator);
    bool Holds() const;

private:
    enum class Test { Equal, Unequal, Above };
    struct Term {
        const float* parameter;
        Test test;
        float value;
    };
    std::vector<Term> terms;
};

/// Rules that hang on a state: put one inside a `<state>`, as `<OpenCollider index="0"/>`.
class StateBehaviour : public Component {
public:
    virtual void OnStateEnter(Animator&) {}
    virtual void OnStateExit(Animator&) {}
};

/// `<state name clip loop blend seconds>`. `seconds` is how long it takes to reach its end; the
/// default is its clip's length. The first `<Variant clip when/>` that holds replaces the clip.
class AnimatorState : public Component {
public:
    void Bind(Binder& layout) override;

private:
    friend class Animator;
    friend class AnimatorTransition;
    friend class AnimatorVariant;

    struct Variant {
        std::string clip;
        AnimatorCondition when;
    };
    struct Transition {
        AnimatorState* target;
        AnimatorCondition when;
        bool atEnd = false;
    };

    const std::string& CurrentClip() const;

    std::string clip;
    bool loop = true;
    float blend = 0.08f;
    std::optional<float> seconds;
    std::vector<Variant> variants;
    std::vector<Transition> transitions;
};

/// A graph of states, driven by parameters, that plays clips on the skeleton beside it:
///
///     <animator id="anim">
///       <To state="die" when="isDie"/>
///       <To state="hit" when="isHit !isDie" except="fall"/>
///       <state name="idle" clip="idle"><Variant clip="idle_air" when="!isOnGround"/></state>
///       <state name="hit" clip="hit" loop="false"><To state="idle" when="!isHit"/></state>
///     </animator>
///
/// It starts in its first state and takes at most one transition a step: the first that holds, in
/// document order. One written directly in the animator leaves every state but its own target and
/// those in `except`; `atEnd="true"` waits for the state's end. Each entry and exit is reported
/// once, exit first. Hiding leaves the running state and clears the parameters.
class Animator : public Component {
public:
    /// Writing a parameter that no condition reads is harmless.
    void SetFloat(std::string_view name, float value) { Parameter(name) = value; }
    void SetBool(std::string_view name, bool value) { Parameter(name) = value ? 1 : 0; }
    /// True for one step, used or not, so that it can never stick.
    void SetTrigger(std::string_view name);
    float GetFloat(std::string_view name) { return Parameter(name); }
    bool GetBool(std::string_view name) { return Parameter(name) != 0; }
    /// Where a parameter is kept, for a driver that sets the same ones every step. It stays there
    /// as long as the animator does.
    float& ParameterPlace(std::string_view name) { return Parameter(name); }

    /// Empty before the first step.
    std::string_view StateName() const;
    bool IsInState(std::string_view name) const { return StateName() == name; }
    /// Goes to that state at once, even from itself.
    void Play(std::string_view name);

    void OnDisable() override;

    /// 0 holds the graph and the skeleton.
    float speed = 1;

private:
    friend class AnimatorCondition;

    void Animate() override;
    float& Parameter(std::string_view name);
    bool HasEnded() const;
    void Enter(AnimatorState* next);
    void Report(AnimatorState& state, void (StateBehaviour::*event)(Animator&));
    void ShowClip(bool restart);

    StringMap<float> parameters;
    /// The parameters in the order in which they were last asked for by name: a driver sets the
    /// same ones in the same order every step, so the next name is nearly always the next here.
    struct Asked {
        const std::string* name;
        float* value;
    };
    static constexpr std::size_t kMostAsked = 64;
    std::vector<Asked> asked;
    std::size_t nextAsked = 0;
    std::vector<float*> triggers;
    Ref<AnimatorState> current;
    Ref<Skeleton> skeleton;
    std::string shownClip;
    float timeInState = 0;
};
