#pragma once

#include "skills/base_skill.h"

/// A summoned figure that hurts the foe who touches it. The copies of the tailed forms charge at
/// `Init`, strike at `Action` and then go; any other is animated and removed by its spawner.
class IronManCallRobot : public BaseSkill {
public:
    /// Plays a clip of the figure once.
    void Play(std::string_view clip) const;
    /// Its scale, mirrored to face a point: x is positive while it stands left of the point.
    Vec2 CheckPosition(Vec2 point) const;
    /// Mirrors the figure, muzzle and all, to face a point.
    void Face(Vec2 point) const { Object().localScale = CheckPosition(point); }
    /// A drop onto the opponent: 0.7 s on, it is put 15 above the opponent's fighter, falls onto it
    /// in 0.25 s and is gone 0.75 s later.
    Sequence Thor();
    /// Where its shots start, in the world.
    Vec2 Muzzle() const { return muzzle->Position(); }

protected:
    void Bind(Binder& layout) override;
    /// A figure put so low that it would stand sunk in the floor rises to stand on it; any other
    /// stays where its spawner puts it.
    void Awake() override;
    void OnInit() override;
    void OnAction() override;

private:
    bool IsShadowCopy() const;
    Sequence IEChangeAnim();

    Ref<Skeleton> figure;
    Ref<GameObject> muzzle;
    /// `Init` turns it to the foe.
    bool isCheckDirection = false;
};
