/*
 * Draws a box as a plain colour, a sliced picture or a whole one, over an optional track, and
 * shows only as much of it as the fill amount allows. `Bind` reads the attributes, and `Paint`
 * picks the way to draw from them each time. Straight fills shrink a rectangle, while radial fills
 * and cut corners of whole pictures become a fan of triangles around a centre. The main and trim
 * colours belong to the picture itself, so a new main colour needs the picture again with a new
 * palette.
 */
#include "engine/ui/image.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/draw/painter.h"
#include "engine/scene/binder.h"

REGISTER_ELEMENT("image", Image);
REGISTER_ELEMENT("panel", Image);

namespace {

constexpr float kTrackRim = 3;

// Tints one shared picture and scales its corners to the radius wanted: 11 draws them at 11 / 22,
// half their size. A radius of zero or less needs no picture.
void FillRounded(Painter& painter, const Rect& area, float radius, Color color) {
    constexpr float kWellRadius = 22;
    static const Art well("ui/well");
    if (radius <= 0) return painter.Fill(area, color);
    painter.DrawNineSlice(well, area,
                          {kWellRadius + 2, kWellRadius + 2, kWellRadius + 2, kWellRadius + 2},
                          color, radius / kWellRadius);
}

bool IsRadial(Image::Fill fill) {
    return fill == Image::Fill::Clockwise || fill == Image::Fill::Anticlockwise;
}

/// The part of `area` that a bar covers.
Rect Filled(Rect area, Image::Fill from, float amount) {
    const bool sideways = from == Image::Fill::Left || from == Image::Fill::Right;
    // The start moves while the size is still the full one: a width of 200 at 0.25 from the right
    // starts 150 further on and is then cut to 50.
    if (from == Image::Fill::Right) area.x += area.w * (1 - amount);
    if (from == Image::Fill::Bottom) area.y += area.h * (1 - amount);
    (sideways ? area.w : area.h) *= amount;
    return area;
}

std::vector<Vec2> RoundedRim(const Rect& area, float radius) {
    constexpr int kStepsPerCorner = 6;
    // More than half the shorter side would make `reach` negative: an area of 100 by 40 holds a
    // radius of 30 down to 20.
    radius = std::min({radius, area.w / 2, area.h / 2});
    const Vec2 reach = area.Size() / 2.f - radius;
    std::vector<Vec2> rim;
    for (int corner = 0; corner < 4; ++corner) {
        const float start = 90.f * static_cast<float>(corner);
        // The diagonal of each quarter has the signs of its corner, which turn `reach` into the
        // centre of that corner's arc.
        const Vec2 centre = area.Centre() + glm::sign(Direction(start + 45)) * reach;
        for (int step = 0; step <= kStepsPerCorner; ++step) {
            const float angle = start + 90.f * static_cast<float>(step) / kStepsPerCorner;
            rim.push_back(centre + Direction(angle) * radius);
        }
    }
    // `DrawFan` joins only neighbouring points, so the first one is repeated to close the outline.
    rim.push_back(rim.front());
    return rim;
}

/// The edge of `area` from the top round through `degrees`; steps of 45 meet all its corners.
std::vector<Vec2> SweptRim(const Rect& area, float degrees) {
    std::vector<Vec2> rim;
    // The last step is cut short to end exactly at the angle: 100 degrees takes three steps and
    // gives points at 0, 45, 90 and 100.
    for (int step = 0; step <= CeilToInt(std::abs(degrees) / 45); ++step) {
        const float swept = std::min(45.f * static_cast<float>(step), std::abs(degrees));
        const Vec2 ray = Direction(std::copysign(swept, degrees) - 90);
        // Stretches the ray to the edge of a square from -1 to 1, which half the area's size then
        // scales to the area. So the 45 degree ray ends in a corner even if the area is oblong.
        const float toEdge = 1 / std::max(std::abs(ray.x), std::abs(ray.y));
        rim.push_back(area.Centre() + ray * toEdge * area.Size() / 2.f);
    }
    return rim;
}

/// Draws what lies between `centre` and `rim` of a picture that would cover `whole`.
void DrawFan(Painter& painter, Art art, const Rect& whole, Vec2 centre,
             const std::vector<Vec2>& rim, Color color) {
    const auto vertex = [&](Vec2 at) {
        // Measured against `whole` and not the visible part, so that cutting the picture neither
        // shifts nor stretches it.
        return Vertex{at, (at - whole.Min()) / whole.Size(), color};
    };
    std::vector<Vertex> vertices{vertex(centre)};
    std::vector<int> indices;
    for (const Vec2 point : rim) {
        const int last = static_cast<int>(vertices.size());
        vertices.push_back(vertex(point));
        // Vertex 0 is the centre. The first rim point has no neighbour yet; the next ones add (0,
        // 1, 2), (0, 2, 3) and so on.
        if (last > 1) indices.insert(indices.end(), {0, last - 1, last});
    }
    painter.DrawMesh(art, whole.Size(), vertices, indices);
}

}  // namespace

bool ParseText(std::string_view text, Image::Fit& value) {
    return ParseKeyword(text, "contain cover stretch", value);
}

bool ParseText(std::string_view text, Image::Fill& value) {
    return ParseKeyword(text, "left right top bottom clockwise anticlockwise", value);
}

Image::Image() {
    swallowsTouches = true;
    shrinks = false;
}

void Image::Bind(Binder& layout) {
    layout.Value("additive", additive);
    // Light that is only added gives up the constructor's default of swallowing touches.
    if (additive) swallowsTouches = false;
    Widget::Bind(layout);
    layout.Value("main", main);
    layout.Value("trim", trim);
    std::string source = art ? art.Name() : "";
    layout.Value("src", source);
    if (!source.empty() && !Art::Exists(source)) layout.Fail("no picture '" + source + "'");
    // `main` and `trim` must be read by now, because the picture is fetched in those colours.
    SetSprite(source);
    // Follows `SetSprite`, which clears the flag. A `color` without a picture fills the box; with
    // one it tints the picture.
    isPlainColor = layout.Value("color", color) && !art;
    layout.Value("fit", fit);
    layout.Value("slice", slice);
    layout.Value("corner", corner);
    layout.Value("fill", fill);
    layout.Value("amount", fillAmount);
    layout.Value("track", track);
    layout.Value("grey", grey);
}

Palette Image::Paints() const {
    Palette palette;
    if (main) palette.Main(*main);
    if (trim) palette.Trim(*trim);
    return palette;
}

void Image::SetSprite(std::string_view name) {
    SetSprite(Art(name, Paints()));
}

void Image::SetSprite(Art picture) {
    art = picture;
    isPlainColor = false;
}

void Image::SetMain(Color mainColor) {
    if (main == mainColor) return;
    main = mainColor;
    // Without a picture the colour is just kept, and `SetSprite` applies it to the next one set by
    // name.
    if (art) art = art.With(Paints());
}

Vec2 Image::OwnSize(Vec2 room) {
    // A sliced picture stretches to whatever box it gets, so it asks for no size.
    if (!art || slice > 0) return {};
    const Vec2 natural = art.Bounds().Size();
    const bool autoWidth = size.width.kind == Length::Kind::Auto;
    const bool autoHeight = size.height.kind == Length::Kind::Auto;
    if (autoWidth && autoHeight) return natural;
    // One automatic side follows the other by the picture's proportions: a picture of 200 by 100
    // in a room 50 high becomes 100 wide. The side that is not automatic is reported as 0.
    return {autoWidth ? natural.x * room.y / natural.y : 0,
            autoHeight ? natural.y * room.x / natural.x : 0};
}

void Image::Paint(Painter& painter, bool greyed) {
    if (Box().Empty()) return;
    // Comes before the returns for an invisible or empty fill, so an empty bar still shows its
    // track. The rim is added to the radius because the track runs outside the fill; half the
    // height caps it.
    if (track)
        FillRounded(painter, Box(), std::min(Box().h / 2, corner.value_or(slice) + kTrackRim),
                    *track);
    // Put as a negation, this also skips an amount that is not a number.
    if (color.a <= 0 || !(fillAmount > 0)) return;
    if (additive) painter.SetBlend(Blend::Add);
    if (isPlainColor) {
        FillRounded(painter, Filled(Box(), fill, Clamp01(fillAmount)), corner.value_or(0), color);
    } else if (art && slice > 0) {
        PaintSliced(painter, greyed ? art.Grey() : art);
    } else if (art) {
        PaintShaped(painter, greyed ? art.Grey() : art);
    }
}

/// A sliced bar grows shorter instead of being cut off, and so keeps its round end.
void Image::PaintSliced(Painter& painter, Art picture) const {
    // Over a track the bar is inset by the rim on every side, which leaves the track visible
    // around it.
    const Rect area = Filled(Box().Grown(track ? -kTrackRim : 0), fill, Clamp01(fillAmount));
    // A `slice` of 20 with a `corner` of 10 draws the edges at half size. `Paint` calls this only
    // with `slice` above zero, so the division holds.
    painter.DrawNineSlice(picture, area, {slice, slice, slice, slice}, color,
                          corner.value_or(slice) / slice);
}

void Image::PaintShaped(Painter& painter, Art picture) const {
    Rect whole = Box();
    if (fit != Fit::Stretch) {
        const Vec2 natural = picture.Bounds().Size();
        const Vec2 ratio = whole.Size() / natural;
        // For a picture of 200 by 100 in a box of 100 by 100 the ratios are 0.5 and 1. Contain
        // takes 0.5 and leaves gaps above and below; Cover takes 1 and hangs over at the sides,
        // which the intersection then cuts off.
        const float zoom =
            fit == Fit::Cover ? std::max(ratio.x, ratio.y) : std::min(ratio.x, ratio.y);
        whole = Rect::Around(whole.Centre(), natural * zoom);
    }
    Rect shown = whole.Intersection(Box());
    const float amount = Clamp01(fillAmount);
    if (IsRadial(fill) && amount < 1) {
        const float degrees = (fill == Fill::Clockwise ? 360.f : -360.f) * amount;
        return DrawFan(painter, picture, whole, shown.Centre(), SweptRim(shown, degrees), color);
    }
    // A radial fill gets here only when full, and then `Filled` changes nothing.
    shown = Filled(shown, fill, amount);
    if (corner) {
        return DrawFan(painter, picture, whole, shown.Centre(), RoundedRim(shown, *corner), color);
    }
    // Picks the visible part as fractions of the picture: if 200 units are cut to the middle 100,
    // it starts at 50 / 200 = 0.25 and spans 0.5.
    const Vec2 from = (shown.Min() - whole.Min()) / whole.Size();
    painter.Draw(picture, shown, {from.x, from.y, shown.w / whole.w, shown.h / whole.h}, color);
}
