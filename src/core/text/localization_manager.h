#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/singleton.h"
#include "core/text/tr.h"
#include "engine/base/enum.h"

/// A member's name is its file's name in `assets/Localize`, and its value is what the save holds.
NAMED_ENUM(LanguageChoose, English, Vietnamese, Japanese, Portuguese, Spanish);

/// The texts of the player's language: in the stored language, or on the first start in the
/// device's. The menu scene's "LocalizeManager" loads the table as it is created and stays through
/// every scene; a later copy goes. Whatever asks for a text before then loads the table itself.
class LocalizationManager : public Core::Singleton<LocalizationManager> {
public:
    /// Registers the first copy, and chooses and loads its language.
    void Awake() override;

    /// The notification after a change; its entry "LG" names the new language.
    static constexpr std::string_view kChangeLanguage = "ChangeLanguage";
    static constexpr std::string_view missingTextString = "Localized text not found";

    /// `missingTextString` for a key that the table lacks.
    static std::string GetLocalizedValue(std::string_view key);
    static std::optional<std::string> Find(std::string_view key);
    /// The text in the game's first language, English, whatever the table holds now; empty for a
    /// key that it lacks.
    static std::string GetDefaultValue(std::string_view key);

    /// Reloads the table and tells every label. Storing the choice is left to the caller.
    static void ChooseLanguage(LanguageChoose language);
    /// Throws `AssetError` for a missing or malformed file and at a repeated key; the table then
    /// holds what was read before.
    static void LoadLocalizedText(LanguageChoose language);
    static bool GetIsReady();
    /// The language of the table.
    static LanguageChoose Language();

    /// The registered copy, made if no scene has brought one: it lives through every scene.
    static LocalizationManager& getRunner();
};
