#include "engine/ui/screen_lint.h"

#include <algorithm>
#include <map>
#include <set>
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

/// A text under a panel, a dimming or a stamp is meant to be out of sight.
bool IsCovered(const Rect& letters, std::span<const Placement> later) {
    return std::ranges::any_of(later, [&](const Placement& placed) {
        if (!placed.widget || !placed.widget->swallowsTouches || placed.alpha <= 0) return false;
        const auto* image = dynamic_cast<Image*>(placed.widget);
        return image && image->ShowsAnything() &&
               Holds(placed.Bounds().Intersection(placed.clip), letters);
    });
}

class Lint {
public:
    std::vector<std::string> Run(GameObject& screen) {
        for (const Placement& placed : all) {
            if (placed.widget && placed.widget->clip) windows[placed.widget] = placed.Bounds();
        }
        for (std::size_t i = 0; i < all.size(); ++i) {
            const Placement& placed = all[i];
            if (!placed.widget || !placed.widget->Object().IsWithin(screen)) continue;
            // What a motion has carried off or faded out is not meant to be read.
            if (placed.alpha <= 0 || placed.transform.Determinant() == 0 || placed.movedAway)
                continue;
            if (auto* text = dynamic_cast<Text*>(placed.widget)) CheckText(*text, i);
            if (auto* button = dynamic_cast<Button*>(placed.widget))
                CheckButton(*button, placed.Bounds());
        }
        return {faults.begin(), faults.end()};
    }

private:
    struct Seen {
        Text* text;
        Rect letters;
        int order;
    };

    template <class... Args>
    void Fault(fmt::format_string<Args...> format, Args&&... args) {
        faults.insert(fmt::format(format, std::forward<Args>(args)...));
    }

    /// Whether `area` lies in view, or can be scrolled there.
    bool CanBeSeen(Widget& widget, Rect area) const {
        for (Widget* above = &widget; above;
             above = above->sortOrder ? nullptr : above->ParentWidget()) {
            if (!above->clip) continue;
            const Rect window = windows.at(above);
            if (const auto* list = dynamic_cast<ScrollList*>(above)) {
                if (list->Axis() == 0) area = {window.x, area.y, 0, area.h};
                if (list->Axis() == 1) area = {area.x, window.y, area.w, 0};
            }
            if (!Holds(window, area)) return false;
        }
        return Holds(canvas, area);
    }

    void CheckButton(Button& button, const Rect& area) {
        const bool isCatcher = Holds(area, canvas);
        if (std::min(area.w, area.h) < kSmallestButton) {
            Fault("the button {} is only {:.0f}x{:.0f}", NameOf(button), area.w, area.h);
        } else if (!isCatcher && !CanBeSeen(button, area)) {
            Fault("the button {} is off the screen or cut", NameOf(button));
        }
    }

    void CheckText(Text& text, std::size_t index) {
        if (const std::string key = text.MissingKey(); !key.empty())
            Fault("no text has the key {}", key);
        if (text.GetText().empty() || text.color.a <= 0) return;
        const Rect letters = all[index].transform.Bounds(text.Letters());
        const Paragraph& paragraph = text.Typeset();
        if (!paragraph.MissingGlyphs().empty()) {
            Fault("no font has {} of {}", paragraph.MissingGlyphs(), Quoted(text));
        }
        for (const Paragraph::Piece& piece : paragraph.Pieces()) {
            if (piece.icon.empty() || Art::Exists("icons/" + piece.icon)) continue;
            Fault("there is no icon {}", piece.icon);
        }
        if (!paragraph.Fits()) {
            const Rect box = all[index].Bounds();
            Fault("{} does not fit its {:.0f}x{:.0f}", Quoted(text), box.w, box.h);
        } else if (!CanBeSeen(text, letters)) {
            Fault("{} is cut off", Quoted(text));
        }
        CheckOverlap(text, letters.Intersection(all[index].clip).Grown(-kTolerance / 2), index);
    }

    void CheckOverlap(Text& text, const Rect& letters, std::size_t index) {
        if (letters.Empty() || IsCovered(letters, std::span(all).subspan(index + 1))) return;
        for (const Seen& other : seen) {
            if (other.order != all[index].order || !letters.Overlaps(other.letters)) continue;
            Fault("{} overlaps {}", Quoted(text), Quoted(*other.text));
        }
        seen.push_back({&text, letters, all[index].order});
    }

    const Rect canvas{0, 0, Canvas::Size().x, Canvas::Size().y};
    const std::vector<Placement> all =
        Placement::All(Placement::Moment::Settled, Placement::Reach::ScrolledAwayToo);
    std::map<const Widget*, Rect> windows;
    std::vector<Seen> seen;
    std::set<std::string> faults;
};

}  // namespace

std::vector<std::string> LintScreen(GameObject& screen) {
    return Lint().Run(screen);
}
