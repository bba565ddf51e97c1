#pragma once

#include <string>
#include <string_view>

#include "engine/base/math.h"
#include "engine/draw/painter.h"
#include "engine/ui/widget.h"

struct Look;

/// `<portrait look="0" size="96 96" radius="12"/>`: a fighter's bust on its lit backdrop. It is
/// painted when first seen and then kept as one texture. `flip="true"` faces it left, and
/// `backdrop="false"` leaves the bust alone.
class Portrait : public Widget {
public:
    void SetLook(std::string_view name);
    void SetLook(int form) { SetLook(std::to_string(form)); }
    /// A locked hero is grey and dim.
    void SetLocked(bool value) { locked = value; }
    /// The bust in solid black on its own backdrop, for a hero that is not owned yet.
    void SetSilhouette(bool value) { silhouette = value; }

    struct Style {
        bool backdrop = true;
        bool grey = false;
        bool flip = false;
        bool silhouette = false;
        bool operator==(const Style&) const = default;
    };
    /// Paints the bust over a box of that size at the origin, and beyond it: clip or crop it.
    static void DrawBust(Painter& painter, Vec2 size, const Look& look, Style style);

    bool flipX = false;

protected:
    void Bind(Binder& layout) override;
    void Paint(Painter& painter, bool grey) override;

private:
    /// A name, not a Look: a long list assembles only the fighters that scroll into view.
    std::string lookName = "0";
    bool locked = false;
    bool silhouette = false;
    bool backdrop = true;
    float radius = 10;
    Texture painted;
    Style paintedStyle;
};
