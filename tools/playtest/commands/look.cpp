// What is on the screen: pictures, the tree of targets, and the probes that read widgets.

#include "core/form_base.h"
#include "data/game_data.h"
#include "engine/scene/binder.h"
#include "engine/scene/scenes.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/control.h"
#include "engine/ui/text.h"
#include "playtest/driver.h"
#include "playtest/registry.h"
#include "playtest/report.h"
#include "playtest/targets.h"

namespace {

using Reading = std::optional<std::string>;

// The driver takes the picture; what it returns goes to the report.
void Shot(Driver& driver, const Arguments& words) {
    Report::Print(driver.Shot(words[0]));
}

/// Builds one blueprint for a look; before a launch, in an empty world with the player's data.
void Show(Driver& driver, const Arguments& words) {
    Blueprint::Parameters attributes;
    for (std::size_t index = 1; words.Has(index); ++index) {
        // Splits at the first equals sign, so a value may hold more of them: "label=a=b" gives the
        // name "label" and the value "a=b". A word without one is refused before anything is
        // launched or built.
        const std::size_t equals = words[index].find('=');
        if (equals == std::string::npos) throw Failure("{} is not NAME=VALUE", words[index]);
        attributes.emplace_back(words[index].substr(0, equals), words[index].substr(equals + 1));
    }
    // The world has to exist and the tables have to be loaded before the blueprint is built, as
    // its components may read both.
    if (!driver.IsRunning()) {
        driver.LaunchBare();
        GameData::Load();
    }
    GameObject& object = Blueprint::Load(words[0], attributes).Instantiate();
    // A form is shown through its own Open(); any other object has just SetActive below to show
    // it.
    if (auto* screen = object.GetComponent<FormBase>()) Guarded("show", [&] { screen->Open(); });
    object.SetActive(true);
    driver.Step();
}

// Starts a bare world if need be, so this can be a script's first command. Unlike show, it does
// not load the game's tables itself.
void LoadScene(Driver& driver, const Arguments& words) {
    if (!driver.IsRunning()) driver.LaunchBare();
    driver.LoadScene(words[0]);
}

// Builds one line of the tree from the classes, the target's name, the quoted text and the place
// to tap, in that order. An empty result tells ListTree to print nothing for this object.
std::string Describe(const GameObject& object) {
    std::vector<std::string> parts;
    Widget* widget = object.GetComponent<Widget>();
    if (!widget) return {};
    if (std::string classes = ClassesOn(object); !classes.empty()) parts.push_back(classes);
    auto* text = dynamic_cast<Text*>(widget);
    const bool isControl = dynamic_cast<Control*>(widget) != nullptr;
    if (text || isControl) {
        if (std::string target = TargetName(object); !target.empty()) parts.push_back(target);
    }
    if (text && !text->GetText().empty()) parts.push_back('"' + text->GetText() + '"');
    // A control with nothing to name it is left out altogether, instead of being listed as a bare
    // position.
    if (isControl && !parts.empty()) {
        // Where a finger would go, in design pixels from the top left: a window of the same size
        // can be clicked there.
        const Vec2 centre = widget->ScreenCentre();
        parts.push_back(fmt::format("@{:.0f},{:.0f}", centre.x, centre.y));
        // Asks the canvas which control is at that point; if it is another one, or none, a tap at
        // the printed place would miss this widget.
        if (Canvas::ControlAt(centre) != widget) parts.emplace_back("(out of reach)");
    }
    return fmt::to_string(fmt::join(parts, " "));
}

// An inactive object hides its whole subtree, so nothing below it is listed.
void ListTree(const GameObject& object, int depth, std::string& listing) {
    if (!object.ActiveSelf()) return;
    if (const std::string line = Describe(object); !line.empty()) {
        // Depth grows only for printed objects and is passed by value, so siblings stay level and
        // unprinted containers add no indent. A first printed object gets 2 spaces, and the next
        // one printed below it gets 4, however many silent objects lie between.
        listing += fmt::format("\n{:{}}{}", "", 2 * ++depth, line);
    }
    for (const auto& child : object.Children()) ListTree(*child, depth, listing);
}

void Tree(Driver& driver, const Arguments&) {
    driver.TheGame();
    std::string listing = "scene " + Scenes::Current();
    ListTree(World::Root(), 0, listing);
    Report::Print(listing);
}

// Keeps three cases apart: a target that does not exist throws, one that exists but is hidden is
// absent, and a shown one gives its first active text, or absent if it has none.
Reading ReadText(Driver& driver, const std::string& target) {
    driver.TheGame();
    if (FindTargets(target).empty()) throw Failure("{} does not exist", target);
    const GameObject* object = FindShown(target);
    if (!object) return std::nullopt;
    for (Text* text : object->GetComponentsInChildren<Text>()) {
        if (text->Object().ActiveInHierarchy()) return text->GetText();
    }
    return std::nullopt;
}

// A misspelt name would read as "false" for ever, so these two refuse names that cannot be.

void RequireClass(const std::string& name) {
    // Two ways to be known: the registry can make the class, or some object already carries it.
    if (!ComponentRegistry::Make(name) && FindClass(name).empty()) {
        throw Failure("there is no class {}", name);
    }
}

Reading ReadShown(Driver& driver, const std::string& target) {
    driver.TheGame();
    // "Form.Button" gives "Form"; a target without a dot is a class name as a whole.
    const std::string className = target.substr(0, target.find('.'));
    RequireClass(className);
    // Only when the class is present can a missing member be called a mistake. If no object of the
    // class exists yet, the member cannot be checked, and the answer is "false".
    if (!FindClass(className).empty() && FindTargets(target).empty()) {
        throw Failure("{} does not exist", target);
    }
    return fmt::to_string(FindShown(target) != nullptr);
}

/// Every text shown on the objects of that class, in drawing order, between " | ".
Reading ReadTexts(Driver& driver, const std::string& className) {
    driver.TheGame();
    RequireClass(className);
    std::vector<std::string> texts;
    for (const Component* holder : FindClass(className)) {
        if (!holder->Object().ActiveInHierarchy()) continue;
        for (Text* text : holder->Object().GetComponentsInChildren<Text>()) {
            if (text->Object().ActiveInHierarchy() && !text->GetText().empty())
                texts.push_back(text->GetText());
        }
    }
    // With no text shown this is an empty string, not absent, so "lacks" passes on it.
    return fmt::to_string(fmt::join(texts, " | "));
}

// The class is checked first, so "false" means that a known class is not open.
Reading ReadOpen(Driver& driver, const std::string& className) {
    driver.TheGame();
    RequireClass(className);
    return fmt::to_string(IsOpen(className));
}

Reading ReadScene(Driver& driver, const std::string&) {
    driver.TheGame();
    return Scenes::Current();
}

const Register<Command> commands{
    {"shot FILE", Shot},
    {"tree", Tree},
    {"show BLUEPRINT [NAME=VALUE]...", Show},
    {"scene NAME", LoadScene},
};

// The colon keeps the prefix "text:" from also matching names that begin with "texts:".
const Register<Probe> probes{
    {"text:", ReadText}, {"shown:", ReadShown}, {"texts:", ReadTexts},
    {"open:", ReadOpen}, {"scene", ReadScene},
};

}  // namespace
