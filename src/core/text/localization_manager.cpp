/*
 * Holds one table of texts for the whole program and fills it from the file of the chosen
 * language. The table lives outside the component, so lookups work before any copy exists; the
 * first one loads it. A change of language replaces the table first, then refreshes the labels and
 * at last posts a notification. English is also kept in a second table of its own, for default
 * texts.
 */
#include "core/text/localization_manager.h"

#include <array>
#include <utility>

#include "core/lazy_singletons.h"
#include "core/notification_center.h"
#include "core/text/read_xml.h"
#include "data/save/key_data.h"
#include "engine/assets/assets.h"
#include "engine/base/log.h"
#include "engine/ui/text.h"
#include "platform/device.h"
#include "platform/prefs.h"

namespace {

/// In the order of `LanguageChoose`.
constexpr std::array<std::string_view, 5> kDeviceLanguages{"en", "vi", "ja", "pt", "es"};

struct TextTable {
    StringMap<std::string> localizedText;
    // Set as a load begins, so it tells that one was tried, not that it succeeded.
    std::optional<LanguageChoose> language;
    bool isReady = false;
};

// A static inside the function, so it is constructed by the first caller, even one that runs
// during start-up.
TextTable& Storage() {
    static TextTable table;
    return table;
}

// A device set to "ja" stores 2, Japanese, on the first start; a language outside the list stores
// 0, English. Later starts read the stored number and no longer ask the device.
LanguageChoose StartLanguage() {
    if (!ObscuredPrefs::HasKey(KeyData::keyLanguage)) {
        const auto* match = std::ranges::find(kDeviceLanguages, Device::Facts().language);
        const auto index = match == kDeviceLanguages.end() ? 0 : match - kDeviceLanguages.begin();
        ObscuredPrefs::SetInt(KeyData::keyLanguage, static_cast<int>(index));
    }
    const auto stored = static_cast<LanguageChoose>(ObscuredPrefs::GetInt(KeyData::keyLanguage));
    // A stored number that names no member, such as 9, counts as English; the save itself is not
    // corrected.
    return EnumName(stored).empty() ? LanguageChoose::English : stored;
}

// Since the language is set before the file is read, a file that fails is tried once here and not
// again for every text asked for.
const TextTable& Loaded() {
    if (!Storage().language) {
        Guarded("text table", [] { LocalizationManager::LoadLocalizedText(StartLanguage()); });
    }
    return Storage();
}

/// Tells the debug log of a key that the table lacks.
std::optional<std::string> FindOrWarn(std::string_view key) {
    auto text = LocalizationManager::Find(key);
    if (!text) Log::Warning("There is no text named '{}'", key);
    return text;
}

/// Adds the texts of one language's file. Throws `AssetError` for a missing or malformed file and
/// at a repeated key, leaving what was added before.
void ReadTable(LanguageChoose language, StringMap<std::string>& texts) {
    const std::string path = "Localize/" + std::string(EnumName(language));
    const ReadXML file(path);
    for (const ReadXML::Node& entry : file.Nodes()) {
        // `emplace` keeps the first text of a repeated key and reports the clash in `second`.
        if (!texts.emplace(entry.name, entry.innerText).second) {
            throw AssetError(path + ".xml", 0, "the text " + entry.name + " is given twice");
        }
    }
}

}  // namespace

std::optional<std::string> LocalizationManager::Find(std::string_view key) {
    const auto& texts = Loaded().localizedText;
    const auto found = texts.find(key);
    return found == texts.end() ? std::nullopt : std::optional(found->second);
}

std::string LocalizationManager::GetLocalizedValue(std::string_view key) {
    return FindOrWarn(key).value_or(std::string(missingTextString));
}

// The order matters: labels and observers look up texts as they are told, so the new table must be
// in place. If loading throws, neither is told.
void LocalizationManager::ChooseLanguage(LanguageChoose language) {
    LoadLocalizedText(language);
    Text::LanguageChanged();
    // The sender is null when no copy is registered.
    NotificationCenter::PostNotification({.sender = Instance().Get(),
                                          .name = std::string(kChangeLanguage),
                                          .data = {{"LG", std::string(EnumName(language))}}});
}

void LocalizationManager::LoadLocalizedText(LanguageChoose language) {
    TextTable& table = Storage();
    table.language = language;
    table.localizedText.clear();
    ReadTable(language, table.localizedText);
    // Reached only after the whole file was read; a first load that throws leaves it false.
    table.isReady = true;
}

std::string LocalizationManager::GetDefaultValue(std::string_view key) {
    // Read once, at the first call. If reading throws, the static stays uninitialised and the next
    // call tries again.
    static const StringMap<std::string> english = [] {
        StringMap<std::string> texts;
        ReadTable(LanguageChoose::English, texts);
        return texts;
    }();
    const auto found = english.find(key);
    return found == english.end() ? std::string() : found->second;
}

bool LocalizationManager::GetIsReady() {
    return Loaded().isReady;
}

LanguageChoose LocalizationManager::Language() {
    return Loaded().language.value_or(LanguageChoose::English);
}

void LocalizationManager::Awake() {
    Singleton::Awake();
    // Does not depend on the `IsDontDestroyOnLoad` flag that the base obeys.
    Object().DontDestroyOnLoad();
    // A later copy's table would go with it unseen.
    if (IsRegistered()) {
        Guarded("text table", [] { LocalizationManager::LoadLocalizedText(StartLanguage()); });
    }
}

LocalizationManager& LocalizationManager::getRunner() {
    if (const Ref<LocalizationManager> registered = Instance()) return *registered;
    return GameObject::Create("LocalizeManager").AddComponent<LocalizationManager>();
}

REGISTER_COMPONENT(LocalizationManager);

std::string Tr(std::string_view name) {
    return LocalizationManager::GetLocalizedValue(name);
}

std::string Tr(Key key) {
    return Tr(EnumName(key));
}

// "Long-Sword 2" is looked up as "NameLongSword2". If the table lacks that, the name comes back as
// it was given, and nothing is logged because this uses `Find`.
std::string TrName(std::string_view name) {
    if (name.empty()) return {};
    return LocalizationManager::Find("Name" + ReplaceAll(ReplaceAll(name, " ", ""), "-", ""))
        .value_or(std::string(name));
}

// Like a component's registration: any layout can use `key` with no start-up call before it.
[[maybe_unused]] static const bool kTranslatorInstalled =
    (Text::SetTranslator(FindOrWarn, std::string(LocalizationManager::missingTextString)), true);
