/*
 * Builds a label's text in two stages: the translation with its case options and colon, then the
 * outer decorations. Enabling the component subscribes it to language changes and shows the text
 * at once; each change runs the same path again with the current `key`.
 */
#include "core/text/localized_text.h"

#include <stdexcept>

#include "core/notification_center.h"
#include "core/text/localization_manager.h"
#include "core/util/text_utils.h"
#include "engine/scene/binder.h"
#include "engine/ui/text.h"

REGISTER_COMPONENT(LocalizedText);

namespace {

// Works on whole characters and not on bytes, so accented letters change case too. An apostrophe
// inside a word does not end it, but a hyphen does: "DON'T re-enter" becomes "Don't Re-Enter".
std::string TitleCase(std::string_view text) {
    std::u32string characters = Utf8::Decode(text);
    bool inWord = false;
    for (char32_t& character : characters) {
        character = inWord ? Utf8::ToLower(character) : Utf8::ToUpper(character);
        inWord = Utf8::IsLetterOrDigit(character) || (inWord && character == U'\'');
    }
    return Utf8::Encode(characters);
}

}  // namespace

void LocalizedText::Bind(Binder& layout) {
    layout.Value("key", key);
    layout.Value("isNotLocalize", isNotLocalize);
    layout.Value("isUpper", isUpper);
    layout.Value("isLower", isLower);
    layout.Value("isUpperFrChar", isUpperFrChar);
    layout.Value("isUpperAllFrChar", isUpperAllFrChar);
    layout.Value("isHaveSpecial", isHaveSpecial);
    layout.Value("isHaveSpecial2", isHaveSpecial2);
    layout.Value("isHaveSpecial3", isHaveSpecial3);
    layout.Value("isHaveSpecial4", isHaveSpecial4);
    layout.Value("isHaveSpecial5", isHaveSpecial5);
    layout.Value("isHaveNumber", isHaveNumber);
    layout.Value("numberAdd", numberAdd);
}

void LocalizedText::OnEnable() {
    if (isNotLocalize) return;
    // `Start` runs this a second time; adding an observer again replaces its handler, so the label
    // is not updated twice. The handler reads `key` when the change comes, so a key set later
    // counts.
    NotificationCenter::AddObserver(*this, LocalizationManager::kChangeLanguage,
                                    [this](const Notification&) { SetLanguage(key); });
    SetLanguage(key);
}

void LocalizedText::SetLanguage(std::string_view name) {
    auto* label = GetComponent<Text>();
    // The test for an empty text keeps `FirstLetterToUpperCase` from throwing.
    if (!label || (isUpperFrChar && Tr(name).empty())) return;
    std::string text = SetText(name);
    // The order decides how decorations nest. "Day" with the dots, the double brackets and the
    // number 5 becomes "<< Day... >> 5"; with the colon and the number it becomes "Day: 5".
    if (isHaveSpecial2) text += "...";
    if (isHaveSpecial3) text += ">>";
    if (isHaveSpecial4) text = "<< " + text + " >>";
    if (isHaveSpecial5) text = "- " + text;
    if (isHaveNumber) text += " " + std::to_string(numberAdd);
    label->SetText(text);
}

std::string LocalizedText::SetText(std::string_view name) const {
    std::string text = Tr(name);
    // Later options override earlier ones: with `isUpper` and `isLower` both set the text ends in
    // lower case, and the two below them set the case of every letter afresh.
    if (isUpper) text = Utf8::ToUpper(text);
    if (isLower) text = Utf8::ToLower(text);
    if (isUpperFrChar) text = FirstLetterToUpperCase(text);
    if (isUpperAllFrChar) text = TitleCase(text);
    return isHaveSpecial ? text + ":" : text;
}

std::string LocalizedText::FirstLetterToUpperCase(std::string_view text) {
    if (text.empty()) throw std::invalid_argument("There is no first letter");
    return Utils::CapitalizeFirstLetter(Utf8::ToLower(text));
}
