/*
 * Filters typed characters into one string and shows it in the button's label, or a placeholder
 * while it is empty and not being edited. Type and EraseLast change the string and report it
 * through Edited, while SetText changes it silently. All inputs share a single focus, which Click
 * takes and EndEdit gives up.
 */
#include "engine/ui/text_input.h"

#include <cctype>

#include "engine/draw/painter.h"
#include "engine/ui/text.h"

REGISTER_ELEMENT("input", TextInput);

namespace {

constexpr std::int64_t kBlinkSteps = 30;

Ref<TextInput>& Focus() {
    static Ref<TextInput> focus;
    return focus;
}

}  // namespace

bool ParseText(std::string_view text, TextInput::Filter& value) {
    return ParseKeyword(text, "any email digits", value);
}

TextInput* TextInput::Focused() {
    return Focus().Get();
}

void TextInput::Bind(Binder& layout) {
    Button::Bind(layout);
    BindEvent(layout, "onChange", changeEvent);
    BindEvent(layout, "onEndEdit", endEditEvent);
    layout.Value("limit", characterLimit);
    layout.Value("filter", filter);
    layout.Value("placeholder", placeholderKey);
    squashes = false;
    Text& line = MakeLabel();
    // With markup off, typed tags show as plain characters.
    line.SetStyle({.font = Font::Number, .size = line.Style().size, .markup = false});
    // The label's own text becomes the first value, so the limit and the filter must have been
    // read by now.
    SetText(std::string(line.GetText()));
}

// Judges a character against the text so far, so Append must add them one by one. As an email,
// "a@b@c" becomes "a@bc" and "a..b" becomes "a.b"; whether the address is complete is not checked.
bool TextInput::Accepts(char32_t character) const {
    if (characterLimit > 0 && std::cmp_greater_equal(Utf8::Length(text), characterLimit))
        return false;
    if (filter == Filter::Any) return character >= U' ';
    // Also keeps the character within the range for which isdigit and isalnum are defined.
    if (character >= 0x80) return false;
    const auto ascii = static_cast<char>(character);
    if (filter == Filter::Digits) return std::isdigit(ascii) != 0;
    if (ascii == '@') return !Contains(text, "@");
    if (ascii == '.') return !text.ends_with('.');
    return std::isalnum(ascii) != 0 || Contains("!#$%&'*+-/=?^_`{|}~", {&ascii, 1});
}

void TextInput::Append(std::string_view characters) {
    for (const char32_t character : Utf8::Decode(characters)) {
        if (Accepts(character)) text += Utf8::Encode({&character, 1});
    }
}

void TextInput::SetText(std::string_view value) {
    // Copied first, since the value may be a view of `text` itself.
    const std::string wanted(value);
    text.clear();
    Append(wanted);
    Refresh();
}

void TextInput::Type(std::string_view typed) {
    const std::size_t before = text.size();
    Append(typed);
    // Append only adds, so an equal size means that everything was refused and nothing is
    // reported.
    if (text.size() != before) Edited();
}

void TextInput::EraseLast() {
    if (text.empty()) return;
    text = Utf8::Prefix(text, Utf8::Length(text) - 1);
    Edited();
}

void TextInput::Edited() {
    Refresh();
    changeEvent.Raise({.text = text});
    onChange.Emit(text);
}

void TextInput::Click() {
    // The previous input reports its end before this one takes the focus.
    if (Focused() && Focused() != this) Focused()->EndEdit();
    Focus() = this;
    Refresh();
    Button::Click();
}

void TextInput::EndEdit() {
    if (Focused() != this) return;
    // Given up before the events, so a handler that ends or hides this input does not raise them
    // twice.
    Focus() = nullptr;
    Refresh();
    endEditEvent.Raise({.text = text});
    onEndEdit.Emit(text);
}

void TextInput::Refresh() {
    const bool prompts = text.empty() && Focused() != this && !placeholderKey.empty();
    Text& line = MakeLabel();
    prompts ? line.SetKey(placeholderKey) : line.SetText(text);
    line.color = prompts ? Colors::kQuiet : Colors::kWhite;
    SetMain(Focused() == this ? Colors::kGold : Colors::kViolet);
}

void TextInput::Paint(Painter& painter, bool greyed) {
    Button::Paint(painter, greyed);
    // The caret shows in frames 0 to 29, is gone from 30 to 59, and so on.
    if (Focused() != this || Time::Frame() / kBlinkSteps % 2 != 0) return;
    const Rect line = Label()->LayoutRect();
    painter.Fill({line.Max().x + 3, line.y, 3, line.h}, Colors::kGold);
}
