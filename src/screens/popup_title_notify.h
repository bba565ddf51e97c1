#pragma once

#include <string_view>

#include "core/form_base.h"

enum class Key;

/// A short notice that stays until the player closes it.
class PopupTitleNotify : public FormBase {
public:
    void Init(Key key);
    /// Takes the text itself, not its name.
    void Init(std::string_view text);
    void Close() override;

private:
    void Bind(Binder& layout) override;

    Ref<Text> txtTitle;
};
