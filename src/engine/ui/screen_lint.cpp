#include "engine/ui/screen_lint.h"

#include <algorithm>
#include <span>

#include <fmt/format.h>

#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/placement.h"
#include "engine/ui/scroll_list.h"
#include "engine/ui/text.h"
#include "engine/ui/type/paragraph.h"

namespace {

/// The touch area of a button this large still grows to a thumb's size around it.
constexpr float kSmallestButton = 40;
constexpr float kTolerance = 2;

using Faults = std::vector<std::string>;

std::string Quoted(Text& text) {
    return fmt::format("\"{}\"", ReplaceAll(Utf8::Prefix(text.GetText(), 40), "\n", " "));
}

std::string NameOf(Button& button) {
    if (!button.Object().id.empty()) return button.Object().id;
    return button.Events().empty() ? button.Object().name : button.Events()[0]->HandlerName();
}

bool Holds(const Rect& outer, const Rect& inner) {
    const Rect lenient = outer.Grown(kTolerance);
    return lenient.Contains(inner.Min()) && lenient.Contains(inner.Max());
}

/// Whether `area` lies in view, or can be scrolled there.
bool CanBeSeen(Widget& widget, Rect area) {
    for (Widget* above = &widget; above;
         above = above->sortOrder ? nullptr : above->ParentWidget()) {
        if (!above->clip) continue;
        const Rect window = above->ScreenRect();
        if (const auto* list = dynamic_cast<ScrollList*>(above)) {
            if (list->Axis() == 0) area = {window.x, area.y, 0, area.h};
            if (list->Axis() == 1) area = {area.x, window.y, area.w, 0};
        }
        if (!Holds(window, area)) return false;
    }
    return Holds({0, 0, Canvas::Size().x, Canvas::Size().y}, area);
}

/// What a motion has carried off or faded out is not meant to be read.
bool IsPutAway(Widget& widget) {
    const Placement placed = Placement::Of(widget);
    return placed.alpha <= 0 || placed.transform.Determinant() == 0 || placed.movedAway;
}

void LintText(Text& text, Faults& faults) {
    if (const std::string key = text.MissingKey(); !key.empty()) {
        faults.push_back("no text has the key " + key);
    }
    if (text.GetText().empty() || IsPutAway(text)) return;
    const Rect letters = text.LettersOnScreen();
    const Paragraph& paragraph = text.Typeset();
    if (!paragraph.MissingGlyphs().empty()) {
        faults.push_back(
            fmt::format("no font has {} of {}", paragraph.MissingGlyphs(), Quoted(text)));
    }
    for (const Paragraph::Piece& piece : paragraph.Pieces()) {
        if (piece.icon.empty() || Art::Exists("icons/" + piece.icon)) continue;
        faults.push_back("there is no icon " + piece.icon);
    }
    if (!paragraph.Fits()) {
        const Rect box = text.LayoutRect();
        faults.push_back(
            fmt::format("{} does not fit its {:.0f}x{:.0f}", Quoted(text), box.w, box.h));
    } else if (!CanBeSeen(text, letters)) {
        faults.push_back(Quoted(text) + " is cut off");
    }
}

void LintButton(Button& button, Faults& faults) {
    if (IsPutAway(button)) return;
    const Rect area = button.ScreenRect();
    const bool isCatcher = Holds(area, {0, 0, Canvas::Size().x, Canvas::Size().y});
    if (std::min(area.w, area.h) < kSmallestButton) {
        faults.push_back(
            fmt::format("the button {} is only {:.0f}x{:.0f}", NameOf(button), area.w, area.h));
    } else if (!isCatcher && !CanBeSeen(button, area)) {
        faults.push_back(fmt::format("the button {} is off the screen or cut", NameOf(button)));
    }
}

/// A text under a panel, a dimming or a stamp is meant to be out of sight.
bool IsCovered(const Rect& letters, std::span<const Placement> later) {
    return std::ranges::any_of(later, [&](const Placement& placed) {
        const auto* image = dynamic_cast<Image*>(placed.widget);
        return image && image->swallowsTouches && image->ShowsAnything() && placed.alpha > 0 &&
               Holds(placed.Bounds().Intersection(placed.clip), letters);
    });
}

void LintOverlaps(GameObject& screen, Faults& faults) {
    struct Seen {
        Text* text;
        Rect letters;
        int order;
    };
    std::vector<Seen> seen;
    const std::vector<Placement> all = Placement::All(Placement::Moment::Settled);
    for (std::size_t i = 0; i < all.size(); ++i) {
        auto* text = dynamic_cast<Text*>(all[i].widget);
        if (!text || !text->Object().IsWithin(screen) || text->GetText().empty()) continue;
        if (all[i].alpha * text->color.a <= 0) continue;
        const Rect letters =
            text->LettersOnScreen().Intersection(all[i].clip).Grown(-kTolerance / 2);
        if (letters.Empty() || IsCovered(letters, std::span(all).subspan(i + 1))) continue;
        for (const Seen& other : seen) {
            if (other.order != all[i].order || !letters.Overlaps(other.letters)) continue;
            faults.push_back(fmt::format("{} overlaps {}", Quoted(*text), Quoted(*other.text)));
        }
        seen.push_back({text, letters, all[i].order});
    }
}

}  // namespace

std::vector<std::string> LintScreen(GameObject& screen) {
    Faults faults;
    for (Widget* widget : screen.GetComponentsInChildren<Widget>()) {
        if (!widget->IsRunning()) continue;
        if (auto* text = dynamic_cast<Text*>(widget)) LintText(*text, faults);
        if (auto* button = dynamic_cast<Button*>(widget)) LintButton(*button, faults);
    }
    LintOverlaps(screen, faults);
    std::ranges::sort(faults);
    faults.erase(std::ranges::unique(faults).begin(), faults.end());
    return faults;
}
