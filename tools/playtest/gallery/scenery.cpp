// The gallery's sheets of effects, arenas and icons.

#include "engine/assets/assets.h"
#include "engine/draw/arena.h"
#include "engine/draw/line.h"
#include "engine/scene/blueprint.h"
#include "playtest/driver.h"
#include "playtest/gallery/sheet.h"
#include "playtest/registry.h"
#include "playtest/report.h"

namespace {
// The names keep their folder, as in "arenas/dusk", which is the form that Blueprint::Load takes.
// The ending is cut by length alone, so each listed name has to end in it.
std::vector<std::string> NamesIn(std::string_view folder, std::string_view ending) {
    std::vector<std::string> names = Assets::List(folder, ending);
    for (std::string& name : names) name.resize(name.size() - ending.size());
    return names;
}

// Without a slash, rfind gives npos, and adding 1 wraps it to 0, so the whole name comes back. The
// result points into the argument and must not outlive it.
std::string_view LastWord(std::string_view name) {
    return name.substr(name.rfind('/') + 1);
}

/// Each blueprint under a holder of its own, so that it can be drawn alone.
std::vector<Ref<GameObject>> Build(const std::vector<std::string>& names) {
    std::vector<Ref<GameObject>> holders;
    for (const std::string& name : names) {
        // The holder bears the blueprint's name, which is how the failures in ShowEffects say
        // which effect they mean.
        holders.emplace_back(GameObject::Create(name));
        Blueprint::Load(name).Instantiate(holders.back().Get());
    }
    return holders;
}

bool PaintsAnything(Renderer& renderer, const GameObject& holder, const View& view) {
    Painter& painter = renderer.BeginFrame();
    DrawList(holder, view, painter.VisibleArea()).Draw(painter);
    // A change of clip sends off what still waits in the batch.
    painter.Clip({0, 0, 1, 1});
    const int before = renderer.Statistics().drawCalls;
    painter.Fill({0, 0, 1, 1}, Colors::kInk);
    return renderer.Statistics().drawCalls > before;
}

// One kind of effect: where its blueprints lie, how its sheet is laid out and how it is looked at.
// The moments are counted from the first step and must rise, since the game can only be stepped
// forward.
struct EffectSheet {
    const char* folder;
    int columns, rows;
    View view;
    /// The ages, in steps, at which a sheet is drawn.
    std::vector<int> moments;
    // If set, each holder must have lost its children by the end of the wait that follows the last
    // moment.
    bool removesItself = false;
};

void ShowEffects(Driver& driver, const EffectSheet& kind) {
    Renderer& renderer = driver.TheRenderer();
    const auto names = NamesIn(fmt::format("effects/{}", kind.folder), ".xml");
    const auto holders = Build(names);
    const auto arena = Build({"arenas/dusk"}).front();
    const View arenaView{{0, -3.4f}, 8};
    int age = 0;
    for (const int moment : kind.moments) {
        // The exchange stores the new age and gives back the old one, so only the gap is stepped:
        // moments 4 and 14 step 4 and then 10.
        driver.Step(moment - std::exchange(age, moment));
        const Sheet sheet{fmt::format("{}-at-{}", kind.folder, moment), kind.columns, kind.rows};
        sheet.Draw(renderer, static_cast<int>(names.size()), [&](Painter& painter, int i) {
            View view = kind.view;
            // An effect whose first child is a line is centred halfway to the line's last point,
            // and its view widened to at least 11 units. In a cell of 320 by 216 that makes the
            // height 7.4 where 5.4 was given. Child(0) is read at every moment, so a moment has to
            // come before the effect removes itself.
            if (const auto* line = holders[i]->Child(0).GetComponent<Line>()) {
                view.centre = line->Point(line->PointCount() - 1) / 2.f;
                view.height = std::max(view.height, 11 * sheet.Cell().h / sheet.Cell().w);
            }
            // All cells share one arena, drawn first so that the effect lies over it.
            DrawList(*arena, arenaView, sheet.Cell()).Draw(painter);
            DrawList(*holders[i], view, sheet.Cell()).Draw(painter);
            sheet.Caption(painter, LastWord(names[i]));
        });
        // PaintsAnything begins a frame of its own, so it is called once the sheet's pages have
        // been read back, not from within the paint callback.
        for (const auto& holder : holders) {
            if (moment == kind.moments.front() && !PaintsAnything(renderer, *holder, kind.view)) {
                Report::Fail(holder->name + " shows nothing");
            }
        }
    }
    driver.Wait(1);
    for (const auto& holder : holders) {
        if (kind.removesItself && holder->ChildCount() > 0) Report::Fail(holder->name + " stays");
    }
    // Added and not set, because ShowEffects runs once for each kind and the figure is their sum.
    Report::Add("effects", static_cast<double>(names.size()));
}

void ShowAllEffects(Driver& driver) {
    const EffectSheet kinds[] = {{"shapes", 6, 5, {{-0.6f, 0.5f}, 5.4f}, {12}},
                                 {"hits", 6, 4, {{}, 5.4f}, {4, 14}, true},
                                 {"fighter", 4, 2, {{0, 0.6f}, 7}, {8}},
                                 {"auras", 6, 3, {{0, 0.8f}, 6.4f}, {40}}};
    for (const EffectSheet& kind : kinds) ShowEffects(driver, kind);
}

/// Each arena as a fight begins, and then from the corners of the camera's range, every
/// other one darkened as for a power.
void ShowArenas(Driver& driver) {
    const auto names = NamesIn("arenas", ".xml");
    const auto holders = Build(names);
    const int count = static_cast<int>(names.size());
    driver.Step();
    const Sheet usual{"arenas", 2, 2};
    usual.Draw(driver.TheRenderer(), count, [&](Painter& painter, int i) {
        DrawList(*holders[i], {kRestingViewCentre, Camera::HeightAt(60)}, usual.Cell())
            .Draw(painter);
        usual.Caption(painter, LastWord(names[i]));
    });

    // One view for each column of the second sheet, so their number has to match its columns.
    const View views[] = {{{0, 0}, Camera::HeightAt(60)},
                          {{-17, -4.4f}, Camera::HeightAt(60)},
                          {{17, 6}, Camera::HeightAt(60)},
                          {{9, -4.4f}, Camera::HeightAt(30)}};
    // Darkened only now that the first sheet is finished, so that sheet shows every arena in its
    // usual light.
    for (int i = 1; i < count; i += 2) holders[i]->Child(0).GetComponent<Arena>()->SetDrama(true);
    driver.Wait(1);
    const Sheet range{"arena-range", 4, 5};
    // One row an arena: picture 6 is arena 1 in view 2.
    range.Draw(driver.TheRenderer(), count * range.columns, [&](Painter& painter, int i) {
        DrawList(*holders[i / range.columns], views[i % range.columns], range.Cell()).Draw(painter);
    });
    Report::Set("arenas", count);
}

void ShowIcons(Driver& driver) {
    const auto names = NamesIn("art/icons", ".svg");
    const Sheet sheet{"icons", 16, 8};
    sheet.Draw(driver.TheRenderer(), static_cast<int>(names.size()), [&](Painter& painter, int i) {
        // The listing gives "art/icons/..." while Art is named from within that folder, so the
        // prefix comes off here.
        const Art icon(names[i].substr(std::string_view("art/").size()));
        const Vec2 size = icon.Bounds().Size();
        const float side = sheet.Cell().w - 16;
        painter.Fill(sheet.Cell(), Color::Hex(0x332A7A));
        // The longer side is scaled to 104 in a cell of 120 by 135, so a 64 by 32 icon becomes 104
        // by 52. Half the width serves for both coordinates of the centre, which keeps the icon
        // between 8 and 112 and clear of the caption's strip at 115.
        painter.Draw(
            icon, Rect::Around(Vec2(sheet.Cell().w / 2), size * (side / std::max(size.x, size.y))));
        sheet.Caption(painter, LastWord(names[i]));
    });
    Report::Set("icons", static_cast<double>(names.size()));
}

const Register<GallerySection> sections{
    {"effects", ShowAllEffects}, {"arenas", ShowArenas}, {"icons", ShowIcons}};
}  // namespace
