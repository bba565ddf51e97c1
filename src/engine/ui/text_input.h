#pragma once

#include <string>
#include <string_view>

#include "engine/base/signal.h"
#include "engine/ui/button.h"

/// <input>: one line that the player types. A click starts the editing; Return, Escape, a touch
/// elsewhere or hiding it ends it.
class TextInput : public Button {
public:
    enum class Filter { Any, Email, Digits };

    /// The one being edited, if any.
    static TextInput* Focused();

    const std::string& GetText() const { return text; }
    /// Keeps only what the filter and the limit allow; raises nothing.
    void SetText(std::string_view value);
    void Type(std::string_view typed);
    void EraseLast();
    void EndEdit();

    /// In characters; 0 for none.
    int characterLimit = 0;
    Filter filter = Filter::Any;

    Signal<const std::string&> onChange;
    Signal<const std::string&> onEndEdit;

protected:
    void Bind(Binder& layout) override;
    void OnDisable() override { EndEdit(); }
    void Paint(Painter& painter, bool greyed) override;
    void Click() override;

private:
    bool Accepts(char32_t character) const;
    void Append(std::string_view characters);
    void Edited();
    void Refresh();

    std::string text;
    std::string placeholderKey;
    LayoutEvent changeEvent, endEditEvent;
};

bool ParseText(std::string_view text, TextInput::Filter& value);
