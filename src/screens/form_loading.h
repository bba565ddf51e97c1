#pragma once

#include <string>
#include <string_view>

#include "core/form_base.h"

/// Covers the screen, waits, and loads another scene behind a bar. Every scene change passes it.
class FormLoading : public FormBase {
public:
    void Init(std::string_view name, float timeDelay);
    /// The same without showing anything.
    void LoadAsyncNew(std::string_view name, float timeDelay);

private:
    void Bind(Binder& layout) override;
    Sequence IELoadAsync(std::string levelName, float time);

    Ref<Image> imgLoadingBar;
};
