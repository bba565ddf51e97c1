#pragma once

#include "core/form_base.h"

/// Tells of a newer version, and leads to its store page.
class FormUpdate : public FormBase {
public:
    /// Whether the remote configuration names a version above this one.
    static bool IsDue();

    void Open() override;

private:
    void Bind(Binder& layout) override;
    void OnClickUpdateNow();

    Ref<Text> txtVer;
};
