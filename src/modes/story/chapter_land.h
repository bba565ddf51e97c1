#pragma once

#include <string>
#include <vector>

#include "engine/draw/art.h"
#include "engine/ui/widget.h"

/// How one chapter of the story map is dressed: a row of `tables/chapter_lands.json`.
struct LandData {
    std::vector<std::string> sky;  ///< four colours, from the top to the horizon
    std::string ridge;             ///< repeats along the horizon
    std::string light;             ///< a sun or a moon, if any
    std::vector<std::string> landmarks;
    std::vector<std::string> props;  ///< stand beside the road
    float bends = 3;                 ///< full swings of the road
    bool starry = false;

    static const std::vector<LandData>& All();
};

/// `<land>`: the country through which a chapter's road winds, as wide as the road is long. The
/// layers behind it lag as it scrolls. Points are measured from its bottom left corner, y down.
class ChapterLand : public Widget {
public:
    /// The road has `stops` levels, and is lit as far as stop `reached`, from 0.
    void Show(const LandData& land, int stops, int reached);

    /// Where the road passes a stop; fractions lie between two.
    Vec2 RoadAt(float stop) const;

private:
    struct Standing {
        Art art;
        Vec2 foot;
        Vec2 scale;
    };

    void Paint(Painter& painter, bool grey) override;
    void PaintSky(Painter& painter, Rect view) const;
    void PaintGround(Painter& painter, Rect view) const;
    void PaintRoad(Painter& painter, Rect view) const;
    void PlaceScenery(const LandData& land, const Palette& palette);
    float RoadHeight(float x) const;
    static void PaintAll(Painter& painter, const std::vector<Standing>& things);

    Color top, upper, lower, horizon;
    Art ridge, light, cloud, stars;
    std::vector<Standing> landmarks, farProps, nearProps;
    float length = 0;
    float bends = 0;
    float litLength = 0;
};
