#pragma once

#include <vector>

#include "engine/draw/visual.h"
#include "engine/draw/wake.h"

/// Paints the line above it with a picture that is stretched or repeated along it. The sizes of
/// its coats are multiples of the line's width. It can taper, weave, or crackle like lightning.
class Strand : public Visual {
public:
    void Bind(Binder& layout) override;
    void Draw(Painter& painter) override;

protected:
    void BindPaint(Binder& layout);
    /// `course` is in the object's space; `widths` are those at its start and its end.
    void DrawAlong(Painter& painter, const std::vector<Vec2>& course, Vec2 widths);

private:
    struct Rib {
        Vec2 centre;
        /// To the left edge, for a coat of size 1.
        Vec2 side;
        float distance;
    };

    std::vector<Rib> Ribs(const std::vector<Vec2>& course, Vec2 widths) const;
    float Swerve(float distance, float length, float width, int rib) const;
    Mesh Skin(const std::vector<Rib>& ribs, float size, Color color) const;

    /// World units that one repeat of the picture covers; 0 stretches it over the whole.
    float tile = 0;
    float scroll = 0;
    /// World units over which the start and the end come to a point.
    Vec2 taper{};
    /// Its height in widths, and its length in world units.
    Vec2 wave{0, 1};
    float waveSpeed = 0;
    float phase = 0;
    float jitter = 0;
    /// The share by which the width throbs.
    float throb = 0;
};

/// A strand along the way that its object has come: `<trail seconds="0.2" width="0.6 0"/>`.
class Trail : public Strand {
public:
    void Bind(Binder& layout) override;
    void OnEnable() override;
    void Draw(Painter& painter) override;

private:
    void LateUpdate() override { wake.Record(Object()); }

    float seconds = 0.2f;
    Vec2 width{0.5f, 0};
    Wake wake;
};
