#pragma once

#include <vector>

#include "engine/draw/effect.h"

/// A strip through indexed points: `<line points="0 0 8 0" width="1">`. It holds the course alone;
/// the `<strand>` elements below it paint it, and its `<cap>` elements ride on it.
class Line : public Effect {
public:
    int PointCount() const { return static_cast<int>(points.size()); }
    Vec2 Point(int index) const { return points.at(static_cast<std::size_t>(index)); }
    /// Adds points up to `index` if there are fewer.
    void SetPoint(int index, Vec2 point);
    void SetWidth(float width) { startWidth = endWidth = width; }
    /// The points in the object's own space, whichever space they are given in.
    std::vector<Vec2> LocalPoints() const;

    void Bind(Binder& layout) override;

    float startWidth = 1;
    float endWidth = 1;
    bool useWorldSpace = false;

private:
    std::vector<Vec2> points{{0, 0}, {0, 0}};
};

/// Carries its children on one end of the line above it, turned along it and scaled by its width:
/// `<cap at="end">`. The end cap is hidden while the line has no length.
class LineCap : public DrawGroup {
public:
    void Bind(Binder& layout) override;
    void Enter(Surroundings& around) const override;

private:
    bool isAtEnd = false;
};
