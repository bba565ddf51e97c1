#pragma once

#include <functional>
#include <vector>

#include "engine/scene/binder.h"
#include "engine/scene/component.h"

class HeroCell;
class ScrollList;
class Widget;
struct CharacterData;

/// The list of heroes in every picker: `<include src="screens/parts/hero_grid" onPick="..."/>`.
/// Heroes are known by their row in the hero table. A tap only tells the screen, also on a locked
/// hero; the screen decides, and calls `Select`.
///
/// Every place is a button at once, but the pictures come over the next few steps, those around the
/// selected hero first, so that no step pays for the whole roster.
class HeroGrid : public Component {
public:
    /// Lists these heroes in this order.
    void Show(std::vector<int> heroRows);
    /// Lists every hero in table order, the locked ones after the others.
    void ShowUnlockedFirst();
    /// Reads the heroes' records again.
    void Refresh();

    void Select(int row);
    int Selected() const { return selected; }
    void ScrollTo(int row);
    const std::vector<int>& Rows() const { return rows; }
    /// The hero's button, for a pointing hand; none if it is not listed.
    Widget* ButtonOf(int row) const;

    /// Which heroes look locked. Unless set: those that the player does not own.
    std::function<bool(const CharacterData&)> isLocked;

private:
    struct Place {
        Ref<Widget> button;
        Ref<HeroCell> cell;
        bool isStale = true;
    };

    void Bind(Binder& layout) override;
    void Update() override;
    void Dress(int index);
    int IndexOf(int row) const;
    bool IsLocked(int row) const;

    Ref<ScrollList> list;
    Blueprint placeTemplate;
    Blueprint cellTemplate;
    LayoutEvent onPick;

    std::vector<Place> places;
    std::vector<int> rows;
    int selected = -1;
    bool isDressed = true;
};

/// One of the grid's buttons.
class HeroPlace : public Component {
public:
    std::function<void()> onTapped;

private:
    void Bind(Binder& layout) override;
};
