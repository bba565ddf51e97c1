/*
 * Gives drawables their shared attributes, age and seed, and resolves art and coats against the
 * tones around them; Mesh collects indexed triangles.
 */
#include "engine/draw/visual.h"

#include "engine/scene/binder.h"

void Visual::Bind(Binder& layout) {
    layout.Value("art", art);
    layout.Value("color", coats);
    if (coats.empty()) layout.Fail("'color' needs a colour");
    layout.Value("alpha", tint.a);
    layout.Value("order", order);
}

void Visual::Restart() {
    shownAt = Time::Now();
    seed = Dice::NewSeed();
}

Art Visual::TonedArt() {
    // The palette is applied again only when the art or the surrounding tones have changed since
    // the last call.
    if (tonedFrom != art || tonedWith != Around().tones) {
        tonedFrom = art;
        tonedWith = Around().tones;
        toned = art.With(tonedWith.ToPalette());
    }
    return toned;
}

Color Visual::Dip(Painter& painter, const Coat& coat) const {
    painter.SetBlend(coat.blend);
    return coat.In(Around().tones);
}

void Mesh::AddQuad(const Vertex& a, const Vertex& b, const Vertex& c, const Vertex& d) {
    const int first = static_cast<int>(vertices.size());
    vertices.insert(vertices.end(), {a, b, c, d});
    // With 4 vertices already there, this adds 4 5 6 and 4 6 7. Both triangles share the diagonal
    // from a to c.
    indices.insert(indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
}

void Mesh::AddTriangle(const Vertex& a, const Vertex& b, const Vertex& c) {
    const int first = static_cast<int>(vertices.size());
    vertices.insert(vertices.end(), {a, b, c});
    indices.insert(indices.end(), {first, first + 1, first + 2});
}
