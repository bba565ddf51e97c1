// `playtest monkey`: random play for many game minutes, from an empty and from a rich save.
#include "playtest/sweeps/monkey.h"

#include <algorithm>
#include <numbers>
#include <numeric>
#include <ranges>

#include "app/game.h"
#include "battle/fighter/fight.h"
#include "core/form_base.h"
#include "data/data_cache.h"
#include "data/game_data.h"
#include "data/variable_system.h"
#include "engine/scene/binder.h"
#include "engine/scene/scenes.h"
#include "engine/scene/world.h"
#include "engine/time/calendar.h"
#include "engine/ui/canvas.h"
#include "engine/ui/control.h"
#include "engine/ui/placement.h"
#include "engine/ui/stick.h"
#include "playtest/driver.h"
#include "playtest/fight_bot.h"
#include "playtest/options.h"
#include "playtest/process.h"
#include "playtest/registry.h"
#include "playtest/report.h"
#include "playtest/targets.h"

namespace {

// Plays the game at random from up to three starting saves and fails when a balance goes negative
// or the game offers no way on for a minute. Run launches one job per start, prepares its save and
// hands the driver to a Monkey, whose Play loop alternates one random action with one check.
// Actions are noted in a short history that a stuck game's failure quotes. The screens seen are
// marked in an array shared by the jobs, from which a last child process lists those that none of
// them opened.
constexpr double kMinute = 60;
constexpr double kLongestBotFight = 200;

/// The balances that a player spends, as the save holds them.
constexpr std::array kBalances{
    "Coins",        "keyGems",          "keySoul1",       "keySoul2",       "keySoul3",
    "keySoul4",     "keySoul5",         "keySoul6",       "keySoul7",       "keySoul8",
    "keySoul9",     "keySoul10",        "KeyChestCommon", "KeyChestUnrare", "KeyChestRare",
    "KeyChestEpic", "KeyChestLegendary"};

/// What a player might type into a name.
constexpr std::array<std::string_view, 6> kTypings{
    "Ana",        "",       "\"quoted\" {} %s \\n",
    "名前テスト", "🔥🔥🔥", "a very long name that goes on and on"};

// 2147483647 is the largest signed 32-bit number, so adding such a reward to any positive balance
// in an int would overflow.
constexpr std::array<std::string_view, 5> kLinks{
    "kiforge://open?coin=50&gem=20&campaign=spring", "kiforge://open?coin=-5000&gem=3",
    "kiforge://open?coin=2147483647&gem=2147483647&campaign=autumn", "kiforge://open?coin=x&gem",
    "kiforge://nowhere"};

std::vector<std::string> OpenScreens() {
    std::vector<std::string> open;
    for (const FormBase* screen : World::Root().GetComponentsInChildren<FormBase>()) {
        // A closing screen can still be active in the hierarchy, so both are asked.
        if (screen->Object().ActiveInHierarchy() && !screen->IsClosing())
            open.push_back(screen->ClassName());
    }
    return open;
}

}  // namespace

// The monkey rolls its own generator, so its choices do not depend on how often the game draws
// from Random. The sightings are held by reference and must outlive it.
Monkey::Monkey(Driver& playing, std::uint64_t seed, Sightings& sightings)
    : driver(playing), dice(seed), seen(sightings) {}

void Monkey::Play(double seconds) {
    const std::int64_t end = Time::Frame() + RoundToInt(seconds * Time::kStepsPerSecond);
    const std::int64_t minute = RoundToInt(kMinute * Time::kStepsPerSecond);
    // The minute without a way on is counted from here, not from frame 0.
    lastWayOn = Time::Frame();
    for (std::int64_t nextMinute = Time::Frame() + minute; Time::Frame() < end;) {
        Act();
        Look();
        // One action can last for minutes, so every minute mark it passed is counted: an action
        // that crosses three marks adds three.
        for (; Time::Frame() >= nextMinute; nextMinute += minute) Report::Add("minutes");
    }
}

/// Every control that a finger on its centre would work, as the screen stands.
std::vector<Monkey::Reachable> Monkey::ReachableControls() {
    const std::vector<Placement> all = Placement::All(Placement::Moment::Settled);
    std::vector<Reachable> found;
    std::set<const Control*> listed;
    for (const Placement& placed : all) {
        auto* control = dynamic_cast<Control*>(placed.widget);
        // A control may have several placements, and only the first is considered. It is listed
        // before the tests below, so one that fails them is not tried again at a later placement.
        if (!control || !listed.insert(control).second) continue;
        const Vec2 centre = placed.Bounds().Centre();
        // Clamping moves only a point off the canvas: a centre at x = -10 becomes 0, differs and
        // is skipped.
        if (centre != glm::clamp(centre, Vec2(0), Canvas::Size())) continue;
        const Placement* hit = Placement::At(all, centre);
        // Something drawn over the control would take the tap in its place.
        if (!hit || hit->Target() != control) continue;
        std::string name = TargetName(control->Object());
        // Cuts an index such as the one in "Cell[3]", so that the cells of a list share one tap
        // count and a long list does not crowd out other controls.
        name = name.substr(0, name.find('['));
        if (name.empty()) name = ClassesOn(control->Object());
        found.push_back({control, centre, std::move(name)});
    }
    return found;
}

/// A control that has been tapped less is likelier to be tapped next, so that the monkey gets
/// around rather than closing the same screen again and again.
const Monkey::Reachable& Monkey::Choose(const std::vector<Reachable>& choices) {
    std::vector<double> weights;
    // A name not yet tapped starts at 0 and weighs 1; after three taps it weighs 0.25.
    for (const Reachable& choice : choices) weights.push_back(1.0 / (1 + taps[choice.name]));
    double roll = dice.Range(0.f, 1.f) * std::accumulate(weights.begin(), weights.end(), 0.0);
    for (std::size_t index = 0; index < choices.size(); ++index) {
        // Walks the weights until the roll is used up. With weights 1, 0.25 and 0.5, a draw of
        // 0.65 gives 0.65 * 1.75 = 1.1375; taking off 1 leaves 0.1375, and taking off 0.25 goes
        // below zero, so the second is chosen.
        if ((roll -= weights[index]) <= 0) return choices[index];
    }
    // Rounding can leave the roll a hair above zero after the last weight.
    return choices.back();
}

void Monkey::Did(std::string action) {
    constexpr std::size_t kRemembered = 12;
    if (history.size() == kRemembered) history.pop_front();
    history.push_back(std::move(action));
}

int Monkey::Roll(int sides) {
    return dice.Range(0, sides);
}

// Despite the name it also serves for coordinates, angles and parts of a day.
float Monkey::Seconds(float least, float most) {
    return dice.Range(least, most);
}

void Monkey::Act() {
    if (Canvas::IsTyping() && Roll(2) == 0) {
        Did("typing");
        return driver.Type(std::string(kTypings.at(Roll(kTypings.size()))));
    }
    const bool isFighting = GameManager::Instance() && IsMatchRunning();
    if (!isFighting) {
        // Between matches the decision is cleared, so that each new match gets a toss of its own.
        fightDecided = false;
    } else if (!std::exchange(fightDecided, true) && Roll(2) == 0) {
        // A lesson waits for moves that the bot does not make, and the monkey takes over.
        Did("the bot's fight");
        Report::Add("botFights");
        PlayFight(driver, kLongestBotFight);
        return;
    }

    // The steps in the roll are percentages: 70 for a tap, 6 for a hold, and 5 left over for a
    // plain wait. Outside a fight the 6 for steering fall through to scrolling, which then gets 8
    // instead of 2.
    const int roll = Roll(100);
    if (roll < 70) return TapSomething();
    if (roll < 76) return HoldSomething();
    if (roll < 82 && isFighting) return Steer();
    if (roll < 84) return ScrollToSomething();
    if (roll < 86) {
        Did("a tap anywhere");
        return driver.TapAt({Seconds(0, Canvas::Size().x), Seconds(0, Canvas::Size().y)});
    }
    if (roll < 88) return ChangeClock();
    if (roll < 90) return Minimise();
    if (roll < 92) {
        // Off one time in three, and it stays that way until a later roll lands here again.
        const bool isOn = Roll(3) != 0;
        Did(isOn ? "network on" : "network off");
        return driver.phone.SetNetwork(isOn);
    }
    if (roll < 94) {
        const auto video = static_cast<VideoMode>(Roll(5));
        Did(fmt::format("video {}", EnumName(video)));
        return driver.phone.SetVideo(video);
    }
    if (roll < 95) return OpenLink();
    Did("a wait");
    driver.Wait(Seconds(0.1, 3));
}

void Monkey::TapSomething() {
    const std::vector<Reachable> choices = ReachableControls();
    // Waiting lets game time pass while nothing can be tapped, which Play needs to reach its end
    // and Look to notice a stuck game.
    if (choices.empty()) return driver.Wait(Seconds(0.1, 1));
    const Reachable& choice = Choose(choices);
    ++taps[choice.name];
    Did("tap " + choice.name);
    driver.TapAt(choice.point);
    driver.Wait(Seconds(0, 0.8));
}

/// Holds one control for a while, or two at once with two thumbs, which lift within a step of
/// each other.
void Monkey::HoldSomething() {
    const std::vector<Reachable> choices = ReachableControls();
    if (choices.empty()) return;
    // Named before the first press, whose step may take the other control away.
    std::vector<std::string> targets;
    // Two thumbs one time in three. If both draws name the same target it is kept once, so the
    // hold may turn out to be with one thumb.
    for (int thumbs = Roll(3) == 0 ? 2 : 1; thumbs > 0; --thumbs) {
        std::string target = TargetName(Choose(choices).control->Object());
        if (!target.empty() && std::ranges::count(targets, target) == 0)
            targets.push_back(std::move(target));
    }
    std::vector<std::string> held;
    for (const std::string& target : targets) {
        // A press may fail because the first one changed the screen, which is no fault of the
        // game. Only presses that worked enter held, so nothing is released that was not pressed.
        try {
            driver.Press(target);
            Did("hold " + target);
            held.push_back(target);
        } catch (const Failure&) {
        }
    }
    // Two thumbs get no extra wait here, and the last one down is lifted first.
    if (held.size() == 1) driver.Wait(Seconds(0.1, 3));
    for (const std::string& target : held | std::views::reverse) driver.Release(target);
}

void Monkey::Steer() {
    if (!World::FindActive<Stick>()) return;
    const float angle = Seconds(0, 2 * std::numbers::pi_v<float>);
    Did("steer");
    // Cosine and sine give a push of length 1 in any direction. The empty push below brings the
    // stick back, or it would stay pushed during later actions.
    driver.PushStick({std::cos(angle), std::sin(angle)});
    driver.Wait(Seconds(0.1, 2));
    driver.PushStick({});
}

/// As a finger would drag a list until the control shows.
void Monkey::ScrollToSomething() {
    std::vector<Control*> controls;
    for (Widget* widget : Canvas::ShownWidgets()) {
        if (auto* control = dynamic_cast<Control*>(widget)) controls.push_back(control);
    }
    if (controls.empty()) return;
    Control& control = *controls.at(Roll(static_cast<int>(controls.size())));
    // A control that something still stands in front of is given up before anything enters the
    // history.
    if (!Driver::Obstacle(control).empty()) return;
    Did("scroll to and tap " + TargetName(control.Object()));
    driver.TapAt(control.ScreenCentre());
}

/// Mostly on to a later day; now and then the player sets the phone back.
void Monkey::ChangeClock() {
    const int roll = Roll(10);
    // Rolls 0 to 4 add a day, 5 to 8 add between 72 minutes and 12 hours, and 9 goes back by up to
    // two days. The shift is from the present clock, so changes add up over a run.
    const double days = roll < 5 ? 1 : roll < 9 ? Seconds(0.05, 0.5) : -Seconds(0.1, 2);
    Did(fmt::format("clock {:+.2f} days", days));
    driver.SetClock(Calendar::Now().AddDays(days));
    Report::Add("clockChanges");
    driver.Wait(Seconds(0.5, 2));
}

void Monkey::Minimise() {
    Did("minimise");
    driver.SetBackground(true);
    driver.Wait(Seconds(1, 600));
    driver.SetBackground(false);
    driver.Wait(0.5);
}

/// A link from a message or an advert, sound or not.
void Monkey::OpenLink() {
    const std::string link(kLinks.at(Roll(kLinks.size())));
    Did("link " + link);
    driver.TheGame().Handle({.kind = InputEvent::Kind::Link, .text = link});
    driver.Wait(Seconds(0.5, 2));
}

void Monkey::Look() {
    for (const std::string& name : OpenScreens()) {
        // The set lets the registry lookup below run once for each screen class.
        if (!screensSeen.insert(name).second) continue;
        Report::Distinct("screensSeen", name);
        const std::vector<std::string> names = ComponentRegistry::Names();
        const auto place = static_cast<std::size_t>(std::ranges::find(names, name) - names.begin());
        // Marks by place in the registry, the same numbering that ReportUnseen reads. A place past
        // the array's end is left unmarked.
        if (place < seen.size()) seen.at(place) = true;
    }
    for (const char* key : kBalances) {
        // Runs after each action, so a negative balance is found soon after the action that caused
        // it. The excused key is compared by its text, and only that one may be negative.
        const int balance = ObscuredPrefs::GetInt(key);
        if (balance < 0 && key != excusedBalance) throw Failure("{} stands at {}", key, balance);
    }
    // A match that takes touches is a way on even when no control is found. The order matters, as
    // Fight() is asked only once a GameManager exists.
    const bool canFight = GameManager::Instance() && IsMatchRunning() && Fight().canvasGroup &&
                          Fight().canvasGroup->touchable;
    // The time is renewed before it is compared, so ten minutes in the background do not count as
    // stuck if something can be tapped on return.
    if (canFight || !ReachableControls().empty()) lastWayOn = Time::Frame();
    if (Time::Frame() - lastWayOn < kMinute * Time::kStepsPerSecond) return;
    // The picture and the description are made before the throw, while the driver still shows the
    // state that got stuck.
    driver.Shot("no-way-on.png");
    Describe();
    throw Failure("for a minute nothing could be tapped, in scene {} with [{}] open, after {}",
                  Scenes::Current(), fmt::join(OpenScreens(), ", "), fmt::join(history, ", "));
}

/// What stands on the screen and in the fight, for whoever looks into a failure.
void Monkey::Describe() {
    for (const Command& command : Registered<Command>()) {
        if (command.Name() == "tree") command.run(driver, {});
    }
    if (!GameManager::Instance()) return;
    const GameManager& fight = Fight();
    std::string fighters;
    for (const Probe& probe : Registered<Probe>()) {
        if (probe.prefix != "hero." && probe.prefix != "foe.") continue;
        for (const char* name : {"hp", "ki", "pose", "x", "y"}) {
            // A probe with no value for a name prints "-" rather than ending the description
            // early.
            fighters +=
                fmt::format(" {}{}={}", probe.prefix, name, probe.read(driver, name).value_or("-"));
        }
    }
    Report::Print(fmt::format(
        "the match: started {}, ended {}, paused {}, time at {}, controls {}, {:.1f} s;{}",
        fight.isStartMatch, fight.isEndMatch, fight.isPaused, Time::Scale(),
        fight.canvasGroup && fight.canvasGroup->touchable ? "free" : "held", fight.timePlaying,
        fighters));
}

void EndowRichSave() {
    using namespace VariableSystem;
    // The data has to be loaded first, since the heroes changed below are those in DataCache.
    GameData::Load();
    Coins = 5'000'000;
    Gems = 100'000;
    for (const KeyType chest : EnumValues<KeyType>()) ChestKeys(chest) = 40;
    for (int kind = 0; kind < kSoulKinds; ++kind) Souls(static_cast<SoulsID>(kind)) = 300;
    LevelMax = std::min(120, levelStoryLimit);
    // Stops short of LevelMax: at 120, levels 1 to 119 are saved.
    for (int level = 1; level < LevelMax; ++level) DataCache::SaveLevelData(level);
    StarCollect = 300;
    CountOpenGame = 20;
    PointPvp = 1800;
    for (const HeroPtr& hero : DataCache::arrCharData) {
        // A third of the heroes are unlocked. Among those, even ids such as 6 reach their highest
        // level and odd ones such as 3 or 9 get half of it, so the save holds both finished and
        // unfinished heroes.
        if (hero->id % 3 != 0) continue;
        hero->isUnlock = true;
        hero->level = hero->id % 2 == 0 ? hero->levelMax : hero->levelMax / 2;
    }
    // Comes after the loop, so that the changed heroes are what is saved.
    DataCache::SaveDataChar();
    ObscuredPrefs::Set(KeyData::keyNamePlayer, std::string("Player"));
    ObscuredPrefs::Set(KeyData::keyTutorialInGame, 1);
    ObscuredPrefs::Set(KeyData::keyTutorialUpgrade, 1);
}

namespace {

struct Start {
    std::string_view name;
    std::string_view option;
    bool isRich;
    /// The servers tell of a newer version, and of another game to try.
    bool hasNews;
};
// The position of a start feeds its seed in Run, so reordering the entries changes what each seed
// plays.
constexpr std::array<Start, 3> kStarts{{{"an empty save", "empty", false, false},
                                        {"a rich save", "rich", true, false},
                                        {"a rich save with news", "news", true, true}}};
constexpr std::string_view kNews =
    R"({"data":{"version_Adr":9.5,"coinAddPush":3000,"adr_isOpenShowPush":true,)"
    R"("adr_namePush":"Anvil Run","adr_linkPush":"https://store.example/app?id=games.anvil"}})";

/// The screens that no run saw open. In a process of its own, as a component may register
/// itself when it is made.
void ReportUnseen(const Monkey::Sightings& seen) {
    const std::vector<std::string> names = ComponentRegistry::Names();
    std::vector<std::string> unseen;
    int screens = 0;
    for (std::size_t place = 0; place < names.size(); ++place) {
        // The registry holds more than screens, so one of each class is made to see whether it
        // derives from FormBase. The base itself is not counted.
        const std::unique_ptr<Component> sample = ComponentRegistry::Make(names[place]);
        if (!dynamic_cast<FormBase*>(sample.get()) || names[place] == "FormBase") continue;
        ++screens;
        if (place >= seen.size() || !seen.at(place)) unseen.push_back(names[place]);
    }
    Report::Set("screens", screens);
    if (!unseen.empty()) Report::Print(fmt::format("not seen: {}", fmt::join(unseen, ", ")));
}

void Run(const SweepOptions& options) {
    const int minutes = options.Int("--minutes");
    std::vector<Start> starts(kStarts.begin(), kStarts.end());
    if (options.Has("--start")) {
        std::erase_if(starts,
                      [&](const Start& start) { return start.option != options.Text("--start"); });
        if (starts.empty()) throw std::invalid_argument("--start is empty, rich or news");
    }
    const Shared<Monkey::Sightings> seen;
    // Checked before any job starts, so that each class registered by then has a place in the
    // sightings.
    if (ComponentRegistry::Names().size() > Monkey::kMostClasses) throw Failure("too many classes");
    FanOut(ssize(starts), [&](int job) {
        const Start start = starts.at(job);
        Report::context = fmt::format("seed {}, {}", runOptions.seed, start.name);
        // Names just this start, so that repeating a failed job does not play the others.
        Report::repeat = runOptions.CommandLine(
            fmt::format("monkey --minutes {} --start {}", minutes, start.option));
        Driver::printsWarnings = false;
        Driver driver;
        if (start.hasNews)
            driver.phone.SetReply("api/remote_config.jsp", {200, std::string(kNews)}, {});
        // The order matters: the news reply is in place before the launch, and the rich save is
        // written after it but before the menu loads.
        driver.LaunchBare();
        if (start.isRich) EndowRichSave();
        driver.LoadScene("Menu");
        // Looked up in the full list rather than taken from the job: with --start news the job is
        // 0 but the index stays 2, so it plays as it would in a full run. Seed 5 gives 5 * 3 + 2 =
        // 17, and neighbouring seeds never share a value.
        const auto index =
            std::ranges::find(kStarts, start.option, &Start::option) - kStarts.begin();
        Monkey(driver, runOptions.seed * kStarts.size() + index, *seen).Play(minutes * kMinute);
        Report::Print(fmt::format("{}: at level {} of the story", Report::context,
                                  VariableSystem::LevelMax.Get()));
    });
    // Runs after FanOut, when the jobs have left their marks.
    InChild([&] { ReportUnseen(*seen); });
}

// The minutes are for each start, so the long run plays ten game hours three times over.
const Register<Sweep> sweep{
    {.name = "monkey",
     .help =
         "Taps at random, moves the clock and breaks the network, from an empty and a rich save",
     .options = {{"--minutes N", "Game minutes for each start", "10"},
                 {"--start NAME", "Only this start: empty, rich or news"}},
     .shortRun = "--minutes 3",
     .longRun = "--minutes 600",
     .run = Run}};

}  // namespace
