#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/text/tr.h"
#include "engine/base/enum.h"
#include "engine/scene/component.h"

/// A member's name is its file's name in `assets/Localize`, and its value is what the save holds.
NAMED_ENUM(LanguageChoose, English, Vietnamese, Japanese, Portuguese, Spanish);

/// The texts of the player's language. The table belongs to the process and is loaded when first
/// asked: in the stored language, or on the first start in the device's. No scene needs to hold
/// the component, which is only a host for sequences that must outlive their scene.
class LocalizationManager : public Component {
public:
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

    /// Lives through every scene.
    static LocalizationManager& getRunner();
};
