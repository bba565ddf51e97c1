#pragma once

#include "engine/base/math.h"
#include "engine/scene/component.h"

/// A window on the world.
struct View {
    /// From world units to `area`, which is y down and shows all of `height` and of `width`.
    Affine Onto(Rect area) const;
    /// What `area` shows from bottom to top: `height`, or more where the area is too narrow for
    /// `width`.
    float HeightIn(Rect area) const;

    Vec2 centre{};
    float height = 1;
    float turn = 0;
    /// The least that it shows across; 0 lets the area's shape decide.
    float width = 0;
};

/// What part of the world is shown: `<camera fov="60" leastWidth="0"/>`. It looks at its
/// object's position and turns with it. Without one, the world is drawn around the origin at 60
/// degrees.
class Camera : public Component {
public:
    /// The camera enabled last, or none.
    static Camera* Main();

    /// World units from the bottom of the view to its top: 20 tan(fov / 2).
    static float HeightAt(float degrees);
    float ViewHeight() const { return HeightAt(fieldOfView); }
    View CurrentView() const;

    static constexpr float kUsualFieldOfView = 60;
    float fieldOfView = kUsualFieldOfView;
    /// World units that the usual field of view shows across at the least, however narrow the
    /// screen; other fields of view show the same share of it. 0 for no such floor.
    float leastWidth = 0;
    /// Added to the view alone, in world units and degrees: the object stays where it is.
    Vec2 shakeOffset{};
    float shakeTurn = 0;

protected:
    void Bind(Binder& layout) override;
    void OnEnable() override;
    void OnDisable() override;
};
