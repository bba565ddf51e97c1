/*
 * Checks the scenery of the story's chapters: as many lands as chapters, each with four readable
 * sky colours, at least one landmark and pictures that can be found.
 */
#include "data/modes/story.h"
#include "engine/base/color.h"
#include "engine/base/parse.h"
#include "modes/story/chapter_land.h"
#include "playtest/content/content_check.h"

namespace {

void CheckLands() {
    const int chapters = static_cast<int>(SagaChoose::All().size());
    // The expected count comes from the chapter table, so a new chapter also needs a land.
    EachRow("chapter_lands", LandData::All(), chapters, [](const LandData& land, int) {
        Require(land.sky.size() == 4, "a sky has four colours");
        for (const std::string& tone : land.sky)
            Require(Parse<Color>(tone).has_value(), "'{}' is no colour", tone);
        Require(!land.landmarks.empty(), "it has no landmark");
        RequirePicture(land.ridge);
        // Light is optional, and the list of props may be empty; the ridge and a landmark are not.
        if (!land.light.empty()) RequirePicture(land.light);
        for (const std::string& picture : land.landmarks) RequirePicture(picture);
        for (const std::string& picture : land.props) RequirePicture(picture);
    });
}

const Register<ContentCheck> checks{{"lands", CheckLands}};

}  // namespace
