/*
 * Runs the registered gallery sections, each in a job with its own game, and provides the grid in
 * which they draw. Sheet::Draw paints one page a frame, moves the origin to each cell in turn and
 * reads the page back as pixels. Those go to the caller, which may measure them, and to disk only
 * if an output folder is set. Caption places itself by the cell's own corner, so it belongs inside
 * a paint callback.
 */
#include "playtest/gallery/sheet.h"

#include "engine/ui/type/lettering.h"
#include "playtest/driver.h"
#include "playtest/options.h"
#include "playtest/process.h"
#include "playtest/registry.h"
#include "playtest/report.h"

namespace {
void RunGallery(const SweepOptions& options) {
    std::vector<GallerySection> sections = Registered<GallerySection>();
    // The name must match exactly. If nothing is left, the failure is reported and no job has
    // anything to run.
    if (options.Has("--only")) {
        std::erase_if(sections,
                      [&](const auto& one) { return one.name != options.Text("--only"); });
        if (sections.empty()) Report::Fail("no section is called " + options.Text("--only"));
    }
    FanOut(static_cast<int>(sections.size()), [&](int index) {
        const GallerySection& section = sections[index];
        Report::context = section.name;
        Report::repeat = runOptions.CommandLine("gallery --only " + section.name);
        // Set before the Driver is made, so that the game launches with a screen that holds a
        // whole page.
        runOptions.size = Sheet::kPageSize;
        Driver driver;
        driver.LaunchBare();
        section.run(driver);
    });
}

const Register<Sweep> sweep{{.name = "gallery",
                             .help = "Draws sheets of all the art and compares the silhouettes",
                             .options = {{"--only SECTION", "One kind of sheet, such as clips"}},
                             .run = RunGallery}};
}  // namespace

Vec2 Sheet::Corner(int index) const {
    // The row wraps at the page's end: on a 16 by 9 sheet index 150 is column 6 of row 0, on the
    // second page.
    return Vec2(index % columns, index / columns % rows) * Cell().Size();
}

std::vector<Pixels> Sheet::Draw(Renderer& renderer, int count,
                                const std::function<void(Painter&, int)>& paint) const {
    std::vector<Pixels> pages;
    for (int first = 0; first < count; first += columns * rows) {
        Painter& painter = renderer.BeginFrame();
        for (int index = first; index < std::min(count, first + columns * rows); ++index) {
            // The scope ends with the cell, so its transform and clip do not carry over into the
            // next one.
            const Painter::Scope scope(painter);
            painter.Transform(Affine::Translation(Corner(index)));
            painter.Clip(Cell().Grown(-1));
            paint(painter, index);
        }
        pages.push_back(renderer.ReadPixels());
        if (runOptions.out.empty()) continue;
        pages.back().SavePng(runOptions.OutPath(fmt::format("{}-{}.png", name, pages.size())));
    }
    return pages;
}

void Sheet::Caption(Painter& painter, std::string_view text) const {
    constexpr float kHeight = 20;
    const TextStyle style{.font = Font::Title, .size = 15, .minSize = 9, .outline = 0.12f};
    Paragraph paragraph(text, style);
    paragraph.Fit({Cell().w - 8, kHeight}, 0);
    const Lettering letters = Lettering::Make(painter, paragraph, style, Colors::kWhite, 1);
    const Painter::Scope scope(painter);
    painter.Transform(Affine::Translation({5, Cell().h - kHeight}));
    painter.Draw(letters.texture, letters.area);
}
