// The gallery's sheets of fighters, portraits and clips.

#include "data/heroes/forms.h"
#include "engine/anim/figure.h"
#include "engine/anim/portrait.h"
#include "engine/base/parse.h"
#include "playtest/driver.h"
#include "playtest/gallery/sheet.h"
#include "playtest/registry.h"
#include "playtest/report.h"

namespace {
// A look whose name parses as a number is a form, so "27" is captioned with the number and the
// form's name, while "giant_1" stays as it is.
std::string Label(const std::string& look) {
    const std::optional<int> form = Parse<int>(look);
    return form ? look + " " + Forms::Name(static_cast<CharacterID>(*form)) : look;
}

// The glow is asked for at twice the cell's size, so it spills over the edges. It relies on the
// clip that Sheet::Draw sets to stay out of the neighbouring cells.
void DrawBackdrop(Painter& painter, Rect cell, Color color) {
    painter.Fill(cell, Lerp(color, ShadeOf(color), 0.5f));
    painter.Draw(Art("effects/glow"), Rect::Around(cell.Centre(), cell.Size() * 2.f), color);
}

void ShowFighters(Driver& driver) {
    const std::vector<std::string> names = Look::Names();
    const Sheet sheet{"fighters", 10, 4};
    sheet.Draw(driver.TheRenderer(), static_cast<int>(names.size()), [&](Painter& painter, int i) {
        Performer performer;
        performer.SetLook(names[i]);
        performer.Play("stance", true, 0);
        const Look& look = performer.CurrentLook();
        DrawBackdrop(painter, sheet.Cell(), look.backdrop);
        // At 10 by 4 a cell is 192 by 270, so the figure gets a box of 184 by 250 that ends 14
        // above the bottom. The caption is painted afterwards, because its strip of 20 overlaps
        // that box.
        Figure::DrawFitted(painter, {4, 6, sheet.Cell().w - 8, sheet.Cell().h - 20}, performer,
                           look.dark);
        sheet.Caption(painter, Label(names[i]));
        // Counts only looks with a number for a name, so other looks get a cell but do not raise
        // "forms".
        if (Parse<int>(names[i])) Report::Add("forms");
    });
}

void ShowPortraits(Driver& driver) {
    const std::vector<std::string> names = Look::Names();
    const Sheet sheet{"portraits", 16, 9};
    sheet.Draw(driver.TheRenderer(), static_cast<int>(names.size()), [&](Painter& painter, int i) {
        Portrait::DrawBust(painter, sheet.Cell().Size(), Look::Named(names[i]), {});
        sheet.Caption(painter, Label(names[i]));
    });
}

/// A row for each clip. The frames lie closer together at the start, where most happens.
void ShowClipsOf(Driver& driver, const std::string& look) {
    const std::vector<Clip>& clips = Clip::All();
    const Sheet sheet{"clips-" + look, 10, 6};
    // One row a clip: picture 23 is clip 2 at column 3. The division below by one less than the
    // columns needs at least two of them.
    const int frames = static_cast<int>(clips.size()) * sheet.columns;
    sheet.Draw(driver.TheRenderer(), frames, [&](Painter& painter, int i) {
        const Clip& clip = clips[i / sheet.columns];
        const float share = static_cast<float>(i % sheet.columns) / (sheet.columns - 1.f);
        // The power keeps both ends: column 0 is time 0 and column 9 the clip's full length.
        // Between them it pulls frames forward, so column 1 falls at about 5% of the clip instead
        // of 11%.
        const float time = clip.Length() * std::pow(share, 1.35f);
        Performer performer;
        performer.SetLook(look);
        performer.Play(clip.name, false, 0);
        // Each cell has a performer of its own that advances from the start in one go, so no frame
        // depends on the cells painted before it.
        performer.Advance(time);

        const Rect cell = sheet.Cell();
        const float ground = cell.h - 20;
        DrawBackdrop(painter, cell, Color::Hex(0x8C7CFF));
        painter.Fill({0, ground, cell.w, cell.h}, Colors::kInk.WithAlpha(0.3f));
        sheet.Caption(painter, fmt::format("{} {:.2f}", clip.name, time));
        // Dividing by the look's size brings large and small looks to a like height in the cell.
        const float scale = 0.48f / performer.CurrentLook().size;
        painter.Transform(Affine::Trs({cell.w * 0.46f, ground}, 0, Vec2(scale)));
        performer.DrawBody(painter);
    });
}

void ShowClips(Driver& driver) {
    // Bare-handed, armed and caped, and a beast.
    for (const char* look : {"0", "27", "giant_1"}) ShowClipsOf(driver, look);
    // Set once here and not added to in ShowClipsOf, which goes through the same clips for each
    // look.
    Report::Set("clips", static_cast<double>(Clip::All().size()));
}

const Register<GallerySection> sections{
    {"fighters", ShowFighters}, {"portraits", ShowPortraits}, {"clips", ShowClips}};
}  // namespace
