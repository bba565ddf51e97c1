// Texts, blueprints, pictures and sounds.
#include <algorithm>
#include <cctype>
#include <map>
#include <set>

#include "core/text/localization_manager.h"
#include "core/text/read_xml.h"
#include "data/game_data.h"
#include "engine/assets/assets.h"
#include "engine/audio/audio_clip.h"
#include "engine/draw/art.h"
#include "engine/draw/svg_lint.h"
#include "engine/scene/blueprint.h"
#include "playtest/content/content_check.h"

namespace {

/// The part of a file's name between a folder and its ending.
std::string Stem(std::string_view file, std::string_view folder = {}) {
    // With the folder "art/", "art/icons/ki.svg" gives "icons/ki". The folder is cut off by length
    // alone, so the file must begin with it, slash included, and must have an ending.
    return std::string(file.substr(folder.size(), file.rfind('.') - folder.size()));
}

// Counts matches that do not overlap, because the search resumes behind each one: "aa" is found
// once in "aaa". The part must not be empty, or the search would not advance.
int Occurrences(std::string_view text, std::string_view part) {
    int count = 0;
    for (size_t at = 0; (at = text.find(part, at)) != std::string_view::npos; at += part.size())
        ++count;
    return count;
}

/// How often the letter stands alone, as a placeholder does.
int Placeholders(const std::string& text, char letter) {
    // Translations hold bytes above 127, which may be negative as char. isupper is defined only
    // for the unsigned value.
    const auto isCapital = [](unsigned char c) { return std::isupper(c) != 0; };
    int count = 0;
    for (size_t at = 0; at < text.size(); ++at) {
        // A capital before the letter or any letter after it makes it part of a word, so the X of
        // "EXIT" does not count, but the one in "X2" does. At the last character, text[at + 1] is
        // the string's closing zero, which is no letter.
        const bool isInWord = (at > 0 && isCapital(text[at - 1])) ||
                              std::isalpha(static_cast<unsigned char>(text[at + 1]));
        count += text[at] == letter && !isInWord;
    }
    return count;
}

using Texts = std::map<std::string, std::string>;

// Loads the language the way the game does, then reads the same file again to get at every name in
// it. A name that occurs twice keeps its last text.
Texts ReadTexts(LanguageChoose language) {
    LocalizationManager::LoadLocalizedText(language);
    const ReadXML file(fmt::format("Localize/{}", EnumName(language)));
    Texts texts;
    for (const ReadXML::Node& node : file.Nodes()) texts[node.name] = node.innerText;
    return texts;
}

// English sets the standard: if it reads "Win X of Y", the translation must hold one X and one Y,
// in whatever order suits the language.
void CheckTranslation(const std::string& name, const std::string& english,
                      const std::string& text) {
    Require(!text.empty(), "{} is missing or empty", name);
    for (const char letter : {'X', 'Y', 'Z'}) {
        // The game replaces the letter wherever it stands, also inside a word.
        const int wanted = Placeholders(english, letter);
        // A letter that is no placeholder in English is not checked. An empty text has been
        // reported above, and would only fail again for each letter.
        if (wanted == 0 || text.empty()) continue;
        // Counts every capital, unlike Placeholders. For one wanted X, "XBOX X" fails with three.
        Require(std::ranges::count(text, letter) == wanted,
                "{} must hold the capital {} {} time(s)", name, letter, wanted);
    }
}

// English is read first, as the reference. It must cover every Key, and each language must then
// have the same names as English, neither more nor fewer.
void CheckTexts() {
    const Texts english = ReadTexts(LanguageChoose::English);
    for (const Key key : EnumValues<Key>()) {
        Require(english.contains(std::string(EnumName(key))), "English lacks {}", EnumName(key));
    }
    for (const LanguageChoose language : EnumValues<LanguageChoose>()) {
        Report::context = fmt::format("Localize/{}.xml", EnumName(language));
        // Not const, because texts[name] below adds an empty text for a name that is missing.
        // CheckTranslation reports that as missing or empty.
        Texts texts = ReadTexts(language);
        for (const auto& [name, text] : texts)
            Require(english.contains(name), "English lacks {}", name);
        for (const auto& [name, text] : english) CheckTranslation(name, text, texts[name]);
        for (const auto& [name, mark] :
             {std::pair{"TitleWinWorld", "1%"}, {"TitleLoseWorld", "99"}}) {
            Require(Occurrences(texts[name], mark) == 1, "{} must hold \"{}\" once", name, mark);
        }
        Report::Add("languages");
    }
}

/// A file that makes sense only inside another is checked as a part of that one.
bool IsPart(const std::string& file, const std::string& allBlueprints) {
    // The tests run from cheap to dear, and only the last one reads the file.
    if (Contains(file, "/parts/")) return true;
    // The closing quote makes the match exact: an include of "menu/row_big" does not turn
    // "menu/row" into a part. The text must match to the letter, so src has to be the first
    // attribute, one space after the tag's name.
    if (Contains(allBlueprints, fmt::format("<include src=\"{}\"", Stem(file)))) return true;
    const std::string folder = file.substr(0, file.rfind('/'));
    if (Contains(allBlueprints, fmt::format("<gather folder=\"{}\"", folder))) return true;
    const std::string text = Assets::Read(file);
    // Split at '<', each piece begins with the name of its element. A param without a default
    // needs a value from an including file, so the blueprint cannot be built alone.
    return std::ranges::any_of(Split(text, '<'), [](std::string_view element) {
        return element.starts_with("param ") && !Contains(element, "default=");
    });
}

// Walks the whole tree and builds what stands inside each template node, so that a fault there
// shows up without the game having to use the template. Templates within templates are reached as
// well, and everything goes under the one parent.
void BuildTemplates(const BlueprintNode& node, GameObject& parent) {
    for (const auto& child : node.children) {
        if (node.kind == "template") Blueprint(child).InstantiateHidden(&parent);
        BuildTemplates(*child, parent);
    }
}

void CheckBlueprints() {
    GameData::Load();
    std::vector<std::string> files = Assets::List("", ".xml");
    // Files at the top level are lists, not blueprints. This also means that each remaining path
    // has the slash that IsPart looks for.
    std::erase_if(files, [](const std::string& file) {
        const bool isList = !Contains(file, "/");
        return isList || file.starts_with("Localize/") || file.starts_with("Tutorial/");
    });
    // Joined before the loop, because IsPart must know what every other file includes or gathers.
    std::string allBlueprints;
    for (const std::string& file : files) allBlueprints += Assets::Read(file);

    // Several files may include the same broken one.
    std::set<std::string> faults;
    Report::context.clear();
    for (const std::string& file : files) {
        // Counted before parts are skipped, so the total covers them too.
        Report::Add("blueprints");
        if (IsPart(file, allBlueprints)) continue;
        try {
            const Blueprint blueprint = Blueprint::Load(Stem(file));
            BuildTemplates(blueprint.Root(), blueprint.InstantiateHidden());
            if (blueprint.Root().kind == "arena") Report::Add("arenas");
        } catch (const AssetError& error) {
            // Only the first failure with a given message is reported. Two files that break with
            // the same error text make one line.
            if (faults.insert(error.what()).second) Report::Fail(error.what());
        }
    }
}

void CheckPictures() {
    Report::context.clear();
    for (const std::string& file : Assets::List("art", ".svg")) {
        for (const std::string& problem : LintSvg(file, Assets::Read(file))) Report::Fail(problem);
        // Loads the picture through Art, as opposed to the lint above, which sees only the text.
        // Bounds that are empty mean that nothing would be drawn.
        Require(!Art(Stem(file, "art/")).Bounds().Empty(), "{} has no size", file);
        Report::Add("pictures");
    }
}

void CheckSounds() {
    // How many clips of each list the code plays by index.
    const std::pair<const char*, size_t> lists[] = {
        {"menu", 11},    {"fightUi", 10},      {"hero", 11},     {"heroVoice", 5},
        {"opponent", 9}, {"opponentVoice", 5}, {"menuMusic", 1}, {"fightMusic", 1}};
    Report::context = "tables/sounds.json";
    // The numbers are minimums: a list of 11 is played with indices 0 to 10, and further clips do
    // no harm.
    for (const auto& [list, least] : lists) {
        Require(AudioClip::Table(list).size() >= least, "{} needs {} clips", list, least);
    }
    Report::context.clear();
    for (const std::string& file : Assets::List("generated/sound", ".wav")) {
        Require(AudioClip::Load(Stem(file, "generated/sound/")).Length() > 0, "{} is empty", file);
        Report::Add("sounds");
    }
}

const Register<ContentCheck> checks{{"texts", CheckTexts},
                                    {"blueprints", CheckBlueprints},
                                    {"pictures", CheckPictures},
                                    {"sounds", CheckSounds}};

}  // namespace
