/*
 * Keeps an index into the options, shows that option on the button's own label, and builds the
 * open list from a blueprint on a click. `SetValueSilently` clamps the index and refreshes the
 * label; `SetValue` adds the events if the index changed. Choosing a row closes the list before it
 * sets the value, so change handlers run with the list closed.
 */
#include "engine/ui/drop_down.h"

#include <algorithm>

#include "engine/ui/canvas.h"
#include "engine/ui/scroll_list.h"
#include "engine/ui/text.h"

REGISTER_ELEMENT("dropdown", DropDown);

namespace {

constexpr float kScreenMargin = 12;
constexpr float kGapToList = 4;

}  // namespace

void DropDown::Bind(Binder& layout) {
    Button::Bind(layout);
    BindEvent(layout, "onChange", changeEvent);
    // Stands after `Button::Bind`, which reads `squash`, and so overrules the layout.
    squashes = false;
    layout.Value("value", value);
    layout.Value("optionMain", optionMain);
    layout.Value("chosenMain", chosenMain);
    optionsAreKeys = layout.Value("keys", options);
    if (const std::string* texts = layout.Attribute("options")) {
        for (const std::string_view text : Split(*texts, '|')) options.emplace_back(text);
    }
    // The options are known only now, so the value read above is clamped here.
    SetValueSilently(value);
}

void DropDown::SetOptions(std::vector<std::string> texts) {
    options = std::move(texts);
    optionsAreKeys = false;
    // The rows of an open list carry texts and indices of the old options.
    CloseList();
    SetValueSilently(value);
}

void DropDown::SetValueSilently(int index) {
    // With three options, 5 becomes 2. With none, the inner minimum is -1 and the result 0, which
    // `ShowOption` must not use as an index.
    value = std::max(0, std::min(index, static_cast<int>(options.size()) - 1));
    ShowOption(MakeLabel(), value);
}

void DropDown::SetValue(int index) {
    const int before = value;
    SetValueSilently(index);
    if (value == before) return;
    changeEvent.Raise({.number = value});
    onChange.Emit(value);
}

void DropDown::ShowOption(Text& text, int index) const {
    if (options.empty()) return text.SetText("");
    const std::string& option = options[static_cast<std::size_t>(index)];
    optionsAreKeys ? text.SetKey(option) : text.SetText(option);
}

void DropDown::CloseList() {
    // `list` is emptied first, so a further call finds nothing left to close.
    if (const Ref<GameObject> open = std::exchange(list, nullptr)) {
        open->SetActive(false);
        open->Destroy();
    }
}

void DropDown::Click() {
    if (list) {
        CloseList();
    } else {
        OpenList();
    }
    Button::Click();
}

void DropDown::OpenList() {
    list = Blueprint::Load("screens/parts/option_list", {{"count", std::to_string(options.size())}})
               .Instantiate(&Object());
    list->GetComponent<Widget>()->sortOrder = kListOrder;
    list->Find("Blocker")->GetComponent<Button>()->onClick.Connect(*this, [this] { CloseList(); });

    ScrollList& rows = *list->GetComponentInChildren<ScrollList>();
    const std::vector<Button*> buttons = rows.Object().GetComponentsInChildren<Button>();
    int index = 0;
    for (Button* button : buttons) {
        ShowOption(*button->Label(), index);
        if (index == value) {
            button->SetMain(chosenMain);
        } else if (optionMain) {
            button->SetMain(*optionMain);
        }
        button->onClick.Connect(*this, [this, index] {
            CloseList();
            SetValue(index);
        });
        ++index;
    }

    // The list opens towards the side with more room, unless all of it fits below.
    Widget& panel = *rows.ParentWidget();
    const Rect own = ScreenRect();
    // At the button's own height the panel gives a known start: its height plus the range still to
    // scroll is what all rows need. A height of 60 and a range of 180 want 240.
    panel.size.height = Length::Pixels(own.h);
    const float wanted = own.h + rows.Range();
    const float below = Canvas::Size().y - own.Max().y - kScreenMargin;
    const float above = own.y - kScreenMargin;
    // On a canvas 720 high, a button from 500 to 560 has 148 below and 488 above, so a list that
    // wants 240 opens upwards.
    const bool down = wanted <= below || below >= above;
    const float height = std::min(wanted, down ? below : above);
    panel.size.height = Length::Pixels(height);
    // Half of both heights parts the two centres: (60 + 240) / 2 + 4 = 154, negative when it opens
    // upwards.
    panel.Object().localPosition.y = ((own.h + height) / 2 + kGapToList) * (down ? 1.f : -1.f);
    // Waits for the final height, which decides how far to scroll.
    if (!buttons.empty()) rows.Reveal(*buttons[static_cast<std::size_t>(value)]);
}
