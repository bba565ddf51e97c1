/*
 * Serves the app's version, sound setting, device language, translated texts and listeners for
 * controls. The version and the texts are shared by the whole program and start as a default and
 * as nothing. `Helper::Init` loads the texts and sets the language that the one-argument `GetText`
 * uses.
 */
#include "core/toolkit/model.h"

#include <map>
#include <optional>

#include <nlohmann/json.hpp>

#include "engine/assets/assets.h"
#include "engine/base/strings.h"
#include "engine/ui/button.h"
#include "engine/ui/text_input.h"
#include "engine/ui/toggle.h"
#include "platform/device.h"
#include "platform/prefs.h"

namespace Core::Model {
namespace {

constexpr std::string_view kFirstVersion = "1.0";
// Returned as an ordinary string in place of a code. It matches no entry of the table, so a device
// without a language gives it from both `Lang` functions.
constexpr const char* kUnknownLanguage = "Error";

/// Each two-letter code with its three-letter one. Phones still report "iw" and "in".
constexpr std::string_view kLanguageCodes =
    "ar:ara bg:bul ca:cat cs:ces da:dan de:deu el:ell en:eng es:spa fi:fin fr:fra he:heb hi:hin "
    "hr:hrv hu:hun id:ind in:ind it:ita iw:heb ja:jpn ko:kor lt:lit lv:lav nb:nob nl:nld pl:pol "
    "pt:por ro:ron ru:rus sk:slk sl:slv sr:srp sv:swe th:tha tl:tgl tr:tur uk:ukr vi:vie zh:zho";

std::string version{kFirstVersion};

using TextsByLanguage = std::map<std::string, std::map<std::string, std::string>>;
std::optional<TextsByLanguage> texts;

}  // namespace

const std::string& Config::Version() {
    return version;
}

void Config::SetVersion(std::string_view value) {
    // An empty value brings back the first version, so the text is not left empty.
    version = value.empty() ? kFirstVersion : value;
}

bool DataManager::IsSound() {
    // Only the word "false" turns sound off, whatever its case and the blanks around it: " False "
    // does, while "0" or an empty text leaves it on.
    return Utf8::ToLower(Trim(PlayerPrefs::GetString(KEY_SOUND))) != "false";
}

std::string Lang::GetLanguage() {
    const std::string& language = Device::Facts().language;
    return language.empty() ? kUnknownLanguage : language;
}

std::string Lang::GetISO3Language() {
    for (const std::string_view entry : Words(kLanguageCodes)) {
        const auto codes = Split(entry, ':');
        // The codes must match exactly: the entry "vi:vie" splits into "vi" and "vie", so "vi"
        // gives "vie", whereas a longer form such as "en-US" would find nothing.
        if (codes[0] == GetLanguage()) return std::string(codes[1]);
    }
    return kUnknownLanguage;
}

void Helper::Init() {
    // Once the texts are loaded, a further call does not look at the device's language again; that
    // takes `SetLang`.
    if (texts) return;
    const std::string file = Assets::Read("cod_strings.json");
    SetLang();
    // Assigned last, so a read or a parse that throws leaves `texts` empty and the next `Init`
    // tries again.
    texts = nlohmann::json::parse(file).get<TextsByLanguage>();
}

void Helper::SetLang() {
    // Any other language falls back to English, as does a device that reports none.
    lang = Lang::GetLanguage() == Language::VIET_NAM ? Language::VIET_NAM : Language::ENGLISH;
}

std::string Helper::GetText(const std::string& language, const std::string& key) {
    // Before `Init` the result is empty. Afterwards a missing language or key is empty too,
    // because `operator[]` adds a blank entry for it, so a lookup may change the map.
    return texts ? (*texts)[language][key] : "";
}

std::string Helper::GetText(const std::string& key) {
    return GetText(lang, key);
}

void EventListener::AddButtonEvent(Button& button, std::function<void()> handler) {
    AddEvent(button.onClick, button, std::move(handler));
}

void EventListener::AddInputSunmitEvent(TextInput& input,
                                        std::function<void(const std::string&)> handler) {
    // Listens for the end of editing, whereas `AddInputChangeEvent` listens to `onChange`.
    AddEvent(input.onEndEdit, input, std::move(handler));
}

void EventListener::AddInputChangeEvent(TextInput& input,
                                        std::function<void(const std::string&)> handler) {
    AddEvent(input.onChange, input, std::move(handler));
}

void EventListener::AddToggleEvent(Toggle& toggle, std::function<void(bool)> handler) {
    AddEvent(toggle.onChange, toggle, std::move(handler));
}

}  // namespace Core::Model
