#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/base/signal.h"
#include "engine/ui/button.h"

/// <dropdown>: a button that shows one of its options and opens the list of them all. The open list
/// is its child, at sort order 30000, over a catcher named "Blocker" that closes it; its buttons
/// are named "option". `optionMain` paints the options, and `chosenMain` (gold) the one shown.
class DropDown : public Button {
public:
    static constexpr int kListOrder = 30000;

    void SetOptions(std::vector<std::string> texts);
    const std::vector<std::string>& Options() const { return options; }
    int Value() const { return value; }
    /// Clamps it to the options, and raises `onChange` if that changes it.
    void SetValue(int index);
    void SetValueSilently(int index);

    bool IsListOpen() const { return static_cast<bool>(list); }
    void CloseList();

    Signal<int> onChange;

protected:
    void Bind(Binder& layout) override;
    void OnDisable() override { CloseList(); }
    void Click() override;

private:
    void OpenList();
    void ShowOption(Text& text, int index) const;

    std::vector<std::string> options;
    bool optionsAreKeys = false;
    int value = 0;
    std::optional<Color> optionMain;
    Color chosenMain = Colors::kGold;
    LayoutEvent changeEvent;
    Ref<GameObject> list;
};
