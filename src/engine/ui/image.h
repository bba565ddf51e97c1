#pragma once

#include <optional>
#include <string_view>

#include "engine/base/color.h"
#include "engine/draw/art.h"
#include "engine/ui/widget.h"

/// <image> and <panel>: a picture, or a plain colour. It swallows the touches that land on it.
class Image : public Widget {
public:
    enum class Fit { Contain, Cover, Stretch };
    /// The side from which `fillAmount` grows; the radial ones start at the top.
    enum class Fill { Left, Right, Top, Bottom, Clockwise, Anticlockwise };

    Image();

    /// "icons/coin", painted in this image's `main` and `trim`. An empty name shows nothing.
    void SetSprite(std::string_view name);
    void SetSprite(Art picture);
    Art Sprite() const { return art; }
    /// Repaints the picture's main colour, with its light and shade: a button, a frame, a badge.
    void SetMain(Color mainColor);
    std::optional<Color> Main() const { return main; }

    bool ShowsAnything() const { return (art || isPlainColor) && color.a > 0; }
    /// Whether what lies under it is out of sight where it is drawn at full strength: it is
    /// neither light added on top nor see-through.
    bool HidesWhatIsUnder() const { return ShowsAnything() && !additive && color.a >= 0.9f; }

    void SetColor(Color tint) { color = tint; }
    void SetFill(float amount) { fillAmount = Clamp01(amount); }

    /// Multiplies the picture, but not the children.
    Color color;
    /// Shown as if clamped to 0..1.
    float fillAmount = 1;
    /// Draws it and all below it without colours: locked, claimed, sold out.
    bool grey = false;

protected:
    void Bind(Binder& layout) override;
    Vec2 OwnSize(Vec2 room) override;
    void Paint(Painter& painter, bool greyed) override;
    bool LooksDisabled() const override { return grey; }

private:
    Palette Paints() const;
    void PaintSliced(Painter& painter, Art picture) const;
    void PaintShaped(Painter& painter, Art picture) const;

    Art art;
    std::optional<Color> main;
    std::optional<Color> trim;
    /// The colour of a bar's empty part.
    std::optional<Color> track;
    Fit fit = Fit::Contain;
    Fill fill = Fill::Left;
    float slice = 0;
    /// How large the sliced edges are drawn, or else the radius at which the corners are cut.
    std::optional<float> corner;
    bool isPlainColor = false;
    bool additive = false;
};

bool ParseText(std::string_view text, Image::Fit& value);
bool ParseText(std::string_view text, Image::Fill& value);
