#pragma once

#include <vector>

#include "core/form_base.h"

class DropDown;
class Toggle;

/// Music, sound, graphics quality and language. Every choice takes effect and is saved at once.
class FormSetting : public FormBase {
public:
    void Open() override;
    void Close() override;

private:
    void Bind(Binder& layout) override;
    void Init();
    void OnClickMusic();
    void OnClickSound();
    void OnClickQuality(int id);
    void OnChangeLanguage(int index);

    Ref<Toggle> toggleMusic;
    Ref<Toggle> toggleSound;
    /// Icons: the first for off, the second for on.
    std::vector<Ref<GameObject>> imgOnOffMusic;
    std::vector<Ref<GameObject>> imgOnOffSound;
    /// Low, medium, high.
    std::vector<Ref<Toggle>> toggleQuality;
    Ref<DropDown> dropdownSelect;
    Ref<Text> txtVersion;
};
