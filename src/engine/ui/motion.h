#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/math.h"
#include "engine/scene/component.h"

class Widget;

/// What motions add to a widget, on top of its object's transform.
struct WidgetPose {
    Vec2 offset{};
    float scale = 1;
    float turn = 0;
    float alpha = 1;
    /// How far a streak of light has crossed it; it shows between 0 and 1.
    float shine = 0;
};

/// A small animation as data. Each track is a list of values spread evenly over `time`.
struct MotionClip {
    enum class Curve { Smooth, Linear, In, Out };

    /// One of assets/motions.xml, or none.
    static const MotionClip* Find(std::string_view name);
    void Apply(float progress, WidgetPose& pose) const;
    /// The strength that its fade leaves on average over a round of a loop, rest included.
    float AverageFade() const;

    std::vector<float> moveX, moveY, grow, turn, fade, shine;
    float time = 0.25f;
    /// Between two values of a track.
    Curve curve = Curve::Smooth;
    bool loop = false;
    /// A pause between two rounds of a loop.
    float rest = 0;
};

bool ParseText(std::string_view text, MotionClip::Curve& value);

/// <motion>: plays a clip on the widget that it belongs to or lies under, in real time, so also
/// while the game is paused. It holds its first pose during its delay and its last when done.
/// Touches see the widget where the motion will leave it; they ignore the `motion` attribute's.
class Motion : public Component {
public:
    /// Work on every motion of that name on `object` and below it.
    static void Restart(GameObject& object, std::string_view name);
    static void Rewind(GameObject& object, std::string_view name);
    static void Stop(GameObject& object, std::string_view name);
    static bool IsPlaying(GameObject& object, std::string_view name);

    void Restart();
    /// Holds the first pose.
    void Rewind();
    /// Takes its pose away.
    void Stop() { state = State::Stopped; }
    bool IsPlaying() const;

    /// Adds its pose of this moment, or the one that it will come to rest in.
    void Apply(WidgetPose& pose, bool settled) const;
    /// What a looping fade leaves of the widget's strength on average; 1 for any other motion.
    float LoopedAlpha() const;

    std::string name;
    MotionClip clip;
    float delay = 0;
    /// Whether it starts by itself each time it is shown.
    bool onShow = false;

protected:
    void Bind(Binder& layout) override;
    void OnEnable() override;
    void OnDisable() override { Stop(); }

private:
    enum class State { Stopped, Rewound, Started };

    float Elapsed() const;

    State state = State::Stopped;
    bool movesTouches = false;
    std::int64_t startFrame = 0;
};
