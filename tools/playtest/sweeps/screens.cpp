// `inspect`, and the sweep that plays every script of tests/screens in every language.

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <set>

#include "core/form_base.h"
#include "core/text/localization_manager.h"
#include "engine/assets/assets.h"
#include "engine/scene/binder.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/motion.h"
#include "engine/ui/placement.h"
#include "engine/ui/screen_lint.h"
#include "engine/ui/text.h"
#include "platform/device.h"
#include "playtest/driver.h"
#include "playtest/fingerprint.h"
#include "playtest/options.h"
#include "playtest/process.h"
#include "playtest/registry.h"
#include "playtest/report.h"
#include "playtest/script.h"
#include "playtest/targets.h"

namespace {

namespace fs = std::filesystem;

struct Shape {
    std::string_view name;
    glm::ivec2 pixels;
};
constexpr std::array<Shape, 3> kShapes{
    {{"16x9", {1280, 720}}, {"4x3", {960, 720}}, {"21x9", {1680, 720}}}};

/// A new player's game starts in the device's language. In the order of `LanguageChoose`.
constexpr std::array<std::string_view, 5> kDeviceLanguages{"en", "vi", "ja", "pt", "es"};

/// Long enough for a screen to open and its numbers to count up.
constexpr double kSettleSeconds = 0.6;
/// How much longer it may take for its last stars and cells to come in.
constexpr double kLongestEntrance = 0.8;

const std::string kTableHeader =
    "# What every screen that tests/screens inspects says, in each language: `playtest screens`\n"
    "# compares, `playtest screens --accept` writes. A row a text, in drawing order: the script,\n"
    "# the screen (and its label), the language, the text's target or - , and the text.\n";

/// Kept while the sweep runs, with the script that its job plays; `inspect` in a scenario keeps
/// no table.
std::optional<Fingerprint> table;
std::string playedScript;

/// A text on one line, in quotes, as the table keeps it.
std::string Quoted(std::string_view text) {
    std::string quoted = "\"";
    for (const char letter : text) {
        if (letter == '\n')
            quoted += "\\n";
        else if (letter == '"' || letter == '\\')
            quoted += {'\\', letter};
        else
            quoted += letter;
    }
    return quoted + '"';
}

bool IsWithin(const GameObject& object, const GameObject& screen) {
    for (const GameObject* at = &object; at; at = at->Parent()) {
        if (at == &screen) return true;
    }
    return false;
}

/// In the order in which they are drawn, from the back, with those of its lists that are scrolled
/// out of view.
void RecordTexts(GameObject& screen, const std::string& name, std::string_view language) {
    for (const Placement& placed :
         Placement::All(Placement::Moment::Settled, Placement::Reach::ScrolledAwayToo)) {
        auto* text = dynamic_cast<Text*>(placed.widget);
        if (!text || text->GetText().empty() || !IsWithin(text->Object(), screen)) continue;
        const std::string target = TargetName(text->Object());
        table->Add(fmt::format("{} {} {} {} {}", playedScript, name, language,
                               target.empty() ? "-" : target, Quoted(text->GetText())));
    }
}

bool IsStill(const GameObject& screen) {
    return std::ranges::none_of(screen.GetComponentsInChildren<Motion>(), [](const Motion* motion) {
        return motion->IsPlaying() && !motion->clip.loop;
    });
}

/// Pictures a looping fade, such as a blink, at its full strength, as the eye sees it most of the
/// time, rather than at whatever point of its round the picture happens to fall.
void ShotAtFullStrength(Driver& driver, const std::string& name) {
    std::vector<Motion*> held;
    for (const auto& object : World::Root().Children()) {
        for (Motion* motion : object->GetComponentsInChildren<Motion>()) {
            const std::vector<float>& fade = motion->clip.fade;
            if (!motion->IsPlaying() || !motion->clip.loop || fade.empty()) continue;
            // Where a round begins faint, its first pose would not do.
            if (fade.front() < std::ranges::max(fade)) continue;
            motion->Rewind();
            held.push_back(motion);
        }
    }
    driver.Shot(name);
    for (Motion* motion : held) motion->Restart();
}

GameObject& ShownScreen(const std::string& className) {
    for (Component* component : FindClass(className)) {
        if (component->Object().ActiveInHierarchy()) return component->Object();
    }
    throw Failure("{} closed before it could be inspected", className);
}

std::vector<std::string> FaultsOf(GameObject& screen) {
    std::vector<std::string> faults = LintScreen(screen);
    for (Text* text : screen.GetComponentsInChildren<Text>()) {
        if (text->IsRunning() &&
            Contains(text->GetText(), LocalizationManager::missingTextString)) {
            faults.push_back(fmt::format("the text of '{}' is missing", text->Object().id));
        }
    }
    return faults;
}

void Inspect(Driver& driver, const Arguments& words) {
    const std::string& className = words[0];
    driver.Await(className);
    driver.Wait(kSettleSeconds);
    driver.WaitUntil([&] { return IsStill(ShownScreen(className)); }, kLongestEntrance);
    GameObject& screen = ShownScreen(className);
    Report::Distinct("screens", className);

    const std::string name = words.Has(1) ? className + "-" + words[1] : className;
    const std::string_view language = EnumName(LocalizationManager::Language());
    const glm::ivec2 usual = runOptions.size;
    if (table) RecordTexts(screen, name, language);
    std::set<std::string> reported;
    for (const Shape& shape : kShapes) {
        driver.Resize(shape.pixels);
        // As a window that changes its shape goes on playing: what follows another widget from
        // frame to frame, such as a tutorial's ring, catches up with the new layout.
        driver.Step();
        for (const std::string& fault : FaultsOf(screen)) {
            if (!reported.insert(fault).second) continue;
            Report::Fail(fmt::format("{} in {} at {}: {}", name, language, shape.name, fault));
        }
        if (runOptions.out.empty()) continue;
        ShotAtFullStrength(driver, fmt::format("{}-{}-{}.png", name, language, shape.name));
    }
    driver.Resize(usual);
}

/// The scripts lie beside the assets, which a build only links to.
std::vector<fs::path> FindScripts(const std::string& filter) {
    const fs::path project = fs::canonical(Assets::Path("theme.xml")).parent_path().parent_path();
    std::vector<fs::path> scripts;
    for (const auto& entry : fs::directory_iterator(project / "tests/screens")) {
        const fs::path& path = entry.path();
        if (path.extension() != ".play" || !Contains(path.stem().string(), filter)) continue;
        scripts.push_back(fs::proximate(path));
    }
    if (scripts.empty()) throw std::invalid_argument("no script's name holds '" + filter + "'");
    std::ranges::sort(scripts);
    return scripts;
}

void RequireEveryScreen(const std::vector<fs::path>& scripts) {
    std::set<std::string, std::less<>> inspected;
    for (const fs::path& script : scripts) {
        std::ifstream input(script);
        for (std::string line; std::getline(input, line);) {
            const std::vector<std::string_view> words = Words(line);
            if (words.size() > 1 && words[0] == "inspect") inspected.emplace(words[1]);
        }
    }
    for (const std::string& name : ComponentRegistry::Names()) {
        const std::unique_ptr<Component> sample = ComponentRegistry::Make(name);
        if (!dynamic_cast<FormBase*>(sample.get()) || name == "FormBase") continue;
        if (!inspected.contains(name)) Report::Fail("no script in tests/screens inspects " + name);
    }
}

void SweepScreens(const SweepOptions& options) {
    std::vector<LanguageChoose> languages = EnumValues<LanguageChoose>();
    if (options.Has("--language")) {
        const auto language = ParseEnum<LanguageChoose>(options.Text("--language"));
        if (!language)
            throw std::invalid_argument(
                "--language is English, Vietnamese, Japanese, Portuguese or Spanish");
        languages = {*language};
    }
    const std::vector<fs::path> paths = FindScripts(options.Text("--only"));
    const std::vector<Script> scripts(paths.begin(), paths.end());

    table.emplace("tests/fingerprints/screens.txt", kTableHeader, 3);
    FanOut(static_cast<int>(scripts.size() * languages.size()), [&](int job) {
        const std::size_t index = static_cast<std::size_t>(job) / languages.size();
        const LanguageChoose language = languages[static_cast<std::size_t>(job) % languages.size()];
        Device::Facts().language = kDeviceLanguages.at(static_cast<std::size_t>(language));
        playedScript = paths[index].stem().string();
        scripts[index].Run(fmt::format("screens --only {} --language {}",
                                       paths[index].stem().string(), EnumName(language)));
    });
    // In a process of its own, as a component may register itself when it is made.
    if (!options.Has("--only")) InChild([&] { RequireEveryScreen(paths); });
    const bool isWhole = !options.Has("--only") && !options.Has("--language");
    table->Settle(options.Has("--accept"), isWhole);
}

const Register<Command> commands{{"inspect CLASS [LABEL]", Inspect}};

const Register<Sweep> sweeps{{
    .name = "screens",
    .help = "Checks every screen in every language at 4:3, 16:9 and 21:9",
    .options = {{"--only NAME", "Only the scripts of tests/screens with this in their name"},
                {"--language NAME", "Only this language, as in English"},
                {"--accept", "Writes the texts that it saw into the table"}},
    .run = SweepScreens,
}};

}  // namespace
