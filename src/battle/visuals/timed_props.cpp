// Small components for templates that act by themselves each time they are shown.
#include "engine/anim/skeleton.h"
#include "engine/audio/audio_source.h"
#include "engine/base/random.h"
#include "engine/scene/binder.h"

/// Loops `animIdle` on the skeleton at or below it, and plays `animChange` after `timeChange`.
class ChangeSkeletonAnimation : public Component {
    void Bind(Binder& layout) override {
        layout.Value("animIdle", animIdle);
        layout.Value("animChange", animChange);
        layout.Value("timeChange", timeChange);
    }

    void OnEnable() override {
        const Ref<Skeleton> skeleton = Object().GetComponentInChildren<Skeleton>();
        skeleton->Play(animIdle);
        After(timeChange, [this, skeleton] { skeleton->Play(animChange, false); });
    }

    std::string animIdle, animChange;
    float timeChange = 0;
};

/// Fireworks, on a `<sound>`: one named "Phao_phut" is a rocket's single whistle, and one named
/// "Phao_hoa" goes on bursting at uneven times.
class effectsound : public Component {
    void OnEnable() override {
        if (Object().name == "Phao_phut") GetComponent<AudioSource>()->Play();
        if (Object().name == "Phao_hoa") StartSequence(Burst());
    }

    Sequence Burst() {
        co_await Seconds{1};
        for (;;) {
            playSound();
            co_await Seconds{0.3f};
        }
    }

    void playSound() {
        After(Random::Looks().Range(0.3f, 0.7f), [this] { GetComponent<AudioSource>()->Play(); });
    }
};

REGISTER_COMPONENT(ChangeSkeletonAnimation);
REGISTER_COMPONENT(effectsound);
