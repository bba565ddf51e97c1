#pragma once

#include <vector>

#include "engine/draw/draw_list.h"
#include "engine/draw/motion.h"

/// What sprites, particles and strands have in common: a picture, the coats in which it is
/// painted, an age and a seed.
class Visual : public Drawable {
public:
    void SetArt(Art value) { art = value; }
    Art GetArt() const { return art; }

    void Bind(Binder& layout) override;
    void OnEnable() override { Restart(); }

protected:
    void Restart();
    /// Game seconds since it was shown.
    float Age() const { return static_cast<float>(Time::Now() - shownAt); }
    /// The picture with the surrounding tones put in for its placeholders.
    Art TonedArt();
    /// Sets the coat's blend and gives its colour.
    Color Dip(Painter& painter, const Coat& coat) const;

    std::vector<Coat> coats{Coat{}};
    std::uint32_t seed = 0;

private:
    Art art;
    double shownAt = 0;
    Art toned, tonedFrom;
    Tones tonedWith;
};

/// Triangles being put together for `Painter::DrawMesh`.
struct Mesh {
    /// The corners go round the quad.
    void AddQuad(const Vertex& a, const Vertex& b, const Vertex& c, const Vertex& d);
    void AddTriangle(const Vertex& a, const Vertex& b, const Vertex& c);

    std::vector<Vertex> vertices;
    std::vector<int> indices;
};
