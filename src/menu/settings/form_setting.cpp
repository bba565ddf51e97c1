/*
 * Shows the stored music, sound, quality and language choices and applies a change at once. Open
 * draws the controls from the stored values. The music, sound and quality handlers change their
 * value, apply it and call Init to draw the switches again. Language goes its own way: Open reads
 * it from ObscuredPrefs and OnChangeLanguage writes it there.
 */
#include "menu/settings/form_setting.h"

#include <array>

#include "core/sound_controller.h"
#include "core/text/localization_manager.h"
#include "data/save/key_data.h"
#include "data/variable_system.h"
#include "engine/audio/audio_source.h"
#include "engine/base/log.h"
#include "engine/ui/drop_down.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "platform/application.h"
#include "platform/prefs.h"
#include "platform/quality.h"

REGISTER_COMPONENT(FormSetting);

namespace {

struct QualityChoice {
    int saved;
    int level;
};

/// In the order of the toggles, which is not that of the saved values.
constexpr std::array<QualityChoice, 3> kQualities{{
    {.saved = 1, .level = QualitySettings::kLow},
    {.saved = 0, .level = QualitySettings::kMedium},
    {.saved = 2, .level = QualitySettings::kHigh},
}};

// `icons` holds the off picture first and the on picture second. The toggle is set silently
// because Init runs inside the click handlers, which flip the stored flag; a report from here
// would flip it again.
void ShowSwitch(Toggle& toggle, const std::vector<Ref<GameObject>>& icons, bool on) {
    toggle.SetOnSilently(on);
    icons.at(0)->SetActive(!on);
    icons.at(1)->SetActive(on);
}

}  // namespace

void FormSetting::Bind(Binder& layout) {
    FormBase::Bind(layout);
    layout.Field("toggleMusic", toggleMusic);
    layout.Field("toggleSound", toggleSound);
    layout.Field("imgOnOffMusic", imgOnOffMusic);
    layout.Field("imgOnOffSound", imgOnOffSound);
    layout.Field("toggleQuality", toggleQuality);
    layout.Field("dropdownSelect", dropdownSelect);
    layout.Field("txtVersion", txtVersion);
    layout.Handler("OnClickMusic", &FormSetting::OnClickMusic);
    layout.Handler("OnClickSound", &FormSetting::OnClickSound);
    layout.Handler("OnClickQuality", &FormSetting::OnClickQuality);
    layout.Handler("OnChangeLanguage", &FormSetting::OnChangeLanguage);
}

void FormSetting::Open() {
    Init();
    FormBase::Open();
    // The choice that was kept, which a table that failed to load is not.
    dropdownSelect->SetValueSilently(ObscuredPrefs::GetInt(KeyData::keyLanguage));
    txtVersion->SetText(std::string("Ver: ") + Application::kVersion);
}

void FormSetting::Close() {
    PlaySoundClick();
    FormBase::Close();
}

void FormSetting::Init() {
    ShowSwitch(*toggleMusic, imgOnOffMusic, VariableSystem::IsMusic);
    ShowSwitch(*toggleSound, imgOnOffSound, VariableSystem::IsSound);
    for (size_t i = 0; i < kQualities.size(); ++i) {
        // A stored value that matches no row leaves all three toggles off.
        toggleQuality.at(i)->SetOnSilently(VariableSystem::Quality == kQualities[i].saved);
    }
}

void FormSetting::OnClickMusic() {
    PlaySoundClick();
    // The stored flag is flipped, whatever the toggle shows, and Init then brings the toggle into
    // line.
    VariableSystem::IsMusic = !VariableSystem::IsMusic;
    SoundController::Instance()->PlayMusic(VariableSystem::IsMusic);
    Init();
}

void FormSetting::OnClickSound() {
    PlaySoundClick();
    VariableSystem::IsSound = !VariableSystem::IsSound;
    AudioSource::SetEffectsEnabled(VariableSystem::IsSound);
    Init();
}

void FormSetting::OnClickQuality(int id) {
    // The toggle that the choice turns off reports too.
    if (!toggleQuality.at(id)->IsOn()) return;
    // `id` is the toggle's place, not the saved value: toggle 1 saves 0 and sets kMedium.
    VariableSystem::Quality = kQualities.at(id).saved;
    QualitySettings::SetLevel(kQualities.at(id).level);
    Log::Debug("Quality: {}", QualitySettings::LevelName());
    Init();
}

void FormSetting::OnChangeLanguage(int index) {
    Log::Debug("{}", index);
    // A table that fails to load throws here, and the choice is then not kept.
    if (!EnumName(static_cast<LanguageChoose>(index)).empty()) {
        LocalizationManager::ChooseLanguage(static_cast<LanguageChoose>(index));
    }
    // Stored last, after ChooseLanguage has returned; an index without a name skips that call and
    // is still stored.
    ObscuredPrefs::SetInt(KeyData::keyLanguage, index);
}
