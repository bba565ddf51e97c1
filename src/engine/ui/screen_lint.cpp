#include "engine/ui/screen_lint.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <span>

#include <fmt/format.h>

#include "engine/draw/stage.h"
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
/// The theme's smallest styles, for captions and notes, are 16; a text may shrink a little below
/// that to fit its box, but not further.
constexpr float kSmallestReadable = 14;
/// A text that is, most of the time, fainter than this reads as switched off.
constexpr float kFaintest = 0.6f;
/// Two close buttons nearer than this look like one that is drawn twice.
constexpr float kCloseButtonsApart = 6;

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

/// What is drawn later and hides `area`, as a panel does; a dimming lets it show through.
bool IsHidden(const Rect& area, std::span<const Placement> later) {
    return std::ranges::any_of(later, [&](const Placement& placed) {
        const auto* image = dynamic_cast<Image*>(placed.widget);
        return image && placed.alpha >= 1 && image->HidesWhatIsUnder() &&
               Holds(placed.Bounds().Intersection(placed.clip), area);
    });
}

/// Whether all that comes before it is out of sight: an opaque picture or an arena over all the
/// canvas.
bool HidesAllBehind(const Placement& placed) {
    const auto* backdrop = dynamic_cast<const Backdrop*>(placed.drawable);
    const bool isOpaque = (placed.widget && placed.widget->opaque) ||
                          (backdrop && backdrop->FillsScreen() && backdrop->tint.a >= 1);
    const Rect shown = placed.widget ? placed.Bounds().Intersection(placed.clip) : placed.clip;
    return isOpaque && placed.alpha >= 1 &&
           Holds(shown, {0, 0, Canvas::Size().x, Canvas::Size().y});
}

/// The size at which its smallest letters are drawn.
float DrawnSize(const Paragraph& paragraph, const Affine& transform) {
    float size = 0;
    for (const Paragraph::Piece& piece : paragraph.Pieces()) {
        if (!piece.text.empty() && (size == 0 || piece.size < size)) size = piece.size;
    }
    return size * paragraph.Shrink() * std::sqrt(std::abs(transform.Determinant()));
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
        const auto cover = std::find_if(all.rbegin(), all.rend(), HidesAllBehind);
        firstDrawn = cover == all.rend() ? 0 : static_cast<std::size_t>(all.rend() - cover - 1);
        for (std::size_t i = firstDrawn; i < all.size(); ++i) {
            if (IsReadable(all[i]) && !all[i].widget->Object().IsWithin(screen)) NoteOtherScreen(i);
        }
        for (std::size_t i = 0; i < all.size(); ++i) {
            const Placement& placed = all[i];
            if (!IsReadable(placed) || !placed.widget->Object().IsWithin(screen)) continue;
            if (auto* text = dynamic_cast<Text*>(placed.widget)) CheckText(*text, i);
            if (auto* button = dynamic_cast<Button*>(placed.widget)) {
                CheckButton(*button, placed.Bounds());
                if (i >= firstDrawn) CheckCloseButton(*button, i);
            }
        }
        return {faults.begin(), faults.end()};
    }

private:
    struct Seen {
        Text* text;
        Rect letters;
        int order;
        std::size_t index;
    };
    struct Closer {
        Button* button;
        Rect area;
    };

    template <class... Args>
    void Fault(fmt::format_string<Args...> format, Args&&... args) {
        faults.insert(fmt::format(format, std::forward<Args>(args)...));
    }

    /// What a motion has carried off or faded out is not meant to be read.
    static bool IsReadable(const Placement& placed) {
        return placed.widget && placed.alpha > 0 && placed.transform.Determinant() != 0 &&
               !placed.movedAway;
    }

    std::span<const Placement> After(std::size_t index) const {
        return std::span(all).subspan(index + 1);
    }

    Rect LettersOf(Text& text, std::size_t index) const {
        return all[index]
            .transform.Bounds(text.Letters())
            .Intersection(all[index].clip)
            .Grown(-kTolerance / 2);
    }

    bool IsEscape(Button& button) const { return button.HasHotkey("Escape"); }

    /// The texts and close buttons of the screens that are drawn with this one, as far as they
    /// show through what lies over them.
    void NoteOtherScreen(std::size_t index) {
        if (auto* text = dynamic_cast<Text*>(all[index].widget)) {
            if (text->GetText().empty() || text->color.a <= 0) return;
            const Rect letters = LettersOf(*text, index);
            if (!letters.Empty() && !IsHidden(letters, After(index)))
                others.push_back({text, letters, all[index].order, index});
        }
        auto* button = dynamic_cast<Button*>(all[index].widget);
        if (button && IsEscape(*button) && !IsHidden(all[index].Bounds(), After(index)))
            closers.push_back({button, all[index].Bounds()});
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

    /// Two pop-ups that lie over each other show two close buttons side by side.
    void CheckCloseButton(Button& button, std::size_t index) {
        const Rect area = all[index].Bounds();
        if (!IsEscape(button) || IsHidden(area, After(index))) return;
        const Rect near = area.Grown(kCloseButtonsApart / 2);
        for (const Closer& other : closers) {
            if (!near.Overlaps(other.area.Grown(kCloseButtonsApart / 2))) continue;
            Fault("the close buttons {} and {} lie on top of each other", NameOf(button),
                  NameOf(*other.button));
        }
        closers.push_back({&button, area});
    }

    void CheckText(Text& text, std::size_t index) {
        if (const std::string key = text.MissingKey(); !key.empty())
            Fault("no text has the key {}", key);
        if (text.GetText().empty() || text.color.a <= 0) return;
        const Placement& placed = all[index];
        const Rect letters = placed.transform.Bounds(text.Letters());
        const Paragraph& paragraph = text.Typeset();
        if (!paragraph.MissingGlyphs().empty()) {
            Fault("no font has {} of {}", paragraph.MissingGlyphs(), Quoted(text));
        }
        for (const Paragraph::Piece& piece : paragraph.Pieces()) {
            if (piece.icon.empty() || Art::Exists("icons/" + piece.icon)) continue;
            Fault("there is no icon {}", piece.icon);
        }
        if (!paragraph.Fits()) {
            const Rect box = placed.Bounds();
            Fault("{} does not fit its {:.0f}x{:.0f}", Quoted(text), box.w, box.h);
        } else if (!CanBeSeen(text, letters)) {
            Fault("{} is cut off", Quoted(text));
        }
        const Rect inView = LettersOf(text, index);
        if (inView.Empty() || IsCovered(inView, After(index))) return;
        if (const float size = DrawnSize(paragraph, placed.transform);
            paragraph.Fits() && size > 0 && size < kSmallestReadable - 0.05f) {
            Fault("{} has shrunk to {:.1f} px", Quoted(text), size);
        }
        if (const float strength = placed.alpha * placed.loopedAlpha * text.color.a;
            strength < kFaintest) {
            Fault("{} shows at {:.0f}% on average", Quoted(text), strength * 100);
        }
        CheckOverlap(text, inView, index);
    }

    void CheckOverlap(Text& text, const Rect& letters, std::size_t index) {
        for (const Seen& other : seen) {
            if (other.order != all[index].order || !letters.Overlaps(other.letters)) continue;
            Fault("{} overlaps {}", Quoted(text), Quoted(*other.text));
        }
        seen.push_back({&text, letters, all[index].order, index});
        if (index < firstDrawn || IsHidden(letters, After(index))) return;
        for (const Seen& other : others) {
            // Where they cross may lie under this screen's panel, even if the rest shows.
            const Rect crossing = letters.Intersection(other.letters);
            if (!letters.Overlaps(other.letters) || IsHidden(crossing, After(other.index)))
                continue;
            Fault("{} overlaps {} of another screen", Quoted(text), Quoted(*other.text));
        }
    }

    const Rect canvas{0, 0, Canvas::Size().x, Canvas::Size().y};
    const std::vector<Placement> all =
        Placement::All(Placement::Moment::Settled, Placement::Reach::ScrolledAwayToo);
    std::map<const Widget*, Rect> windows;
    /// What comes before it is not drawn at all.
    std::size_t firstDrawn = 0;
    std::vector<Seen> seen;
    std::vector<Seen> others;
    std::vector<Closer> closers;
    std::set<std::string> faults;
};

}  // namespace

std::vector<std::string> LintScreen(GameObject& screen) {
    return Lint().Run(screen);
}
