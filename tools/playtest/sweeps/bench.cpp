// `playtest bench`: how fast the busiest fight steps and draws, how fast scenes load and screens
// open, and how much memory the game holds. A figure that misses its target is printed, but only
// an error fails the run: the machine may be busy with other work.
#include <malloc.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <numeric>
#include <ranges>
#include <set>

#include "battle/enemy/enemy_controller.h"
#include "battle/fighter/fight.h"
#include "battle/hero/char_controller.h"
#include "core/form_base.h"
#include "engine/assets/assets.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scenes.h"
#include "engine/scene/world.h"
#include "playtest/driver.h"
#include "playtest/fight_setup.h"
#include "playtest/options.h"
#include "playtest/process.h"
#include "playtest/registry.h"
#include "playtest/report.h"
#include "playtest/roster/trial.h"
#include "playtest/script.h"
#include "powers/base_active_skill.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

/// Found with `--survey`: the hero's powers put out the most objects of all forms, and the
/// opponent's first power nearly as many.
constexpr CharacterID kBusiestHero = CharacterID::ThanosEndgame;
constexpr CharacterID kBusiestFoe = CharacterID::NarutoKuramaLinkMode;
constexpr CharacterID kSparringPartner = CharacterID::VegetaNormal;

constexpr double kIntroSeconds = 15;
/// A frame is drawn and timed every so many steps of the busiest fight.
constexpr int kStepsPerFrame = 6;
constexpr int kFloorFrames = 60;
constexpr double kGrowthFightSeconds = 3;
/// Growth is counted from here, once the caches have filled.
constexpr int kSettledFight = 10;
/// The steps after a screen opens that count towards its opening.
constexpr int kOpeningSteps = 30;

/// The issues' targets.
constexpr double kStepMeanUs = 100, kStepP99Us = 500, kFramesPerFloor = 5, kSceneLoadMs = 300,
                 kOpenMs = 16, kPeakMiB = 250, kGrowthPercent = 5;

/// The heaviest screens: a full bag, and the hero list.
constexpr std::string_view kHeavyScreens = R"(set keyTutorialUpgrade int 1
set keySlotInventory int 228
launch-hub
deal 228 any
tap FormMenu.OnClickHero
await FormHero
wait 1
tap FormHero.OnShowTab[2]
await Inventory
wait 1
)";

double Since(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

/// Once what was freed has gone back to the system, which keeps a leak apart from the heap's ebb.
double ResidentMiB() {
    malloc_trim(0);
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1 << 20);
}

/// What the renderer's cache of pictures holds.
double PicturesMiB(Driver& driver) {
    return static_cast<double>(driver.TheRenderer().Statistics().cachedBytes) / (1 << 20);
}

/// The most this process has held in memory at once.
double PeakMiB() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("VmHWM:")) return std::stod(line.substr(6)) / 1024;
    }
    return 0;
}

int ActiveObjects(const GameObject& object) {
    if (!object.ActiveInHierarchy()) return 0;
    int count = 1;
    for (const auto& child : object.Children()) count += ActiveObjects(*child);
    return count;
}

/// Keeps both fighters alive and casting their powers whenever they can: the hero both in turn,
/// the opponent its first, between the choices of its own AI.
class Frenzy {
public:
    void BeforeStep() {
        CharController& hero = *Fight().charController;
        EnemyController& foe = *Fight().enemyController;
        for (FighterBase* fighter :
             {static_cast<FighterBase*>(&hero), static_cast<FighterBase*>(&foe)}) {
            fighter->Hp = fighter->MaxHp;
            fighter->Ki =
                std::max({fighter->MaxKi, fighter->kiUsingPower1, fighter->kiUsingPower2});
            fighter->activeSkillPower1->IsCooldown = fighter->activeSkillPower2->IsCooldown = false;
        }
        if (!hero.IsCasting() && !hero.isAttack && !hero.isHit) {
            ++heroCasts % 2 ? hero.OnSkillPower2(false) : hero.OnSkillPower1();
        }
        HelpUp(foe);
        if (CanChoose(foe)) foe.SetState(AIState::SkillPower1State);
    }

private:
    int heroCasts = 0;
};

void StartBusiestFight(Driver& driver, bool load) {
    PrepareFight(driver, {.mode = GameMode::Versus, .hero = kBusiestHero, .foe = kBusiestFoe});
    if (load) driver.LoadScene("GamePlay");
}

void AwaitMatch(Driver& driver) {
    if (!driver.WaitUntil([] { return GameManager::Instance() && IsMatchRunning(); },
                          kIntroSeconds)) {
        throw Failure("the match never starts");
    }
}

/// Loads a scene as a mode's screen does once its delay is over, and gives the real time until
/// its first frame is drawn. Each step counts at least a sixtieth of a second, as on a display.
double TimeLoad(Driver& driver, std::string_view scene) {
    double seconds = 0;
    Driver::onStepTimed = [&](double taken) { seconds += std::max<double>(taken, Time::kStep); };
    Scenes::Load(scene);
    if (!driver.WaitUntil([] { return !Scenes::IsLoading(); }, kIntroSeconds))
        throw Failure("{} did not load", scene);
    driver.Step();
    Driver::onStepTimed = {};
    const Clock::time_point start = Clock::now();
    driver.Picture();
    return (seconds + Since(start)) * 1000;
}

/// A clear and one sprite over the whole screen, read back as a frame of the game is.
double FloorFrameMs(Renderer& renderer, const Texture& sprite) {
    const Clock::time_point start = Clock::now();
    Painter& painter = renderer.BeginFrame();
    painter.Draw(sprite, {0, 0, painter.Size().x, painter.Size().y});
    renderer.ReadPixels();
    return Since(start) * 1000;
}

double FloorMs(Driver& driver) {
    Renderer& renderer = driver.TheRenderer();
    const glm::ivec2 size = runOptions.size;
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(size.x) * size.y * 4);
    for (std::size_t i = 0; i < rgba.size(); ++i) rgba[i] = i % 4 == 3 ? 255 : (i * 7) % 251;
    const Texture sprite = renderer.BeginFrame().MakeTexture(size.x, size.y, rgba.data());
    FloorFrameMs(renderer, sprite);
    double total = 0;
    for (int frame = 0; frame < kFloorFrames; ++frame) total += FloorFrameMs(renderer, sprite);
    return total / kFloorFrames;
}

std::pair<double, double> MeanAndP99(std::vector<double> values) {
    if (values.empty()) return {};
    std::ranges::sort(values);
    const double total = std::accumulate(values.begin(), values.end(), 0.0);
    return {total / static_cast<double>(values.size()), values[values.size() * 99 / 100]};
}

void MeasureFight(double seconds) {
    Report::context = fmt::format("the busiest fight, {} against {}", EnumName(kBusiestHero),
                                  EnumName(kBusiestFoe));
    Driver driver;
    driver.Launch();
    // The player has been looking at the menu.
    driver.Wait(1);
    driver.Picture();
    StartBusiestFight(driver, false);
    Report::Max("sceneLoadMs", TimeLoad(driver, "GamePlay"));
    AwaitMatch(driver);

    Frenzy frenzy;
    const int count = RoundToInt(seconds * Time::kStepsPerSecond);
    // The steps first, on their own: with the software renderer a frame runs on the same cores
    // and leaves the next step a cold cache, which is the drawing's cost, not the logic's.
    std::vector<double> steps;
    Driver::onStepTimed = [&](double taken) { steps.push_back(taken * 1e6); };
    for (int step = 0; step < count; ++step) {
        frenzy.BeforeStep();
        driver.Step();
    }
    Driver::onStepTimed = {};
    const auto [mean, p99] = MeanAndP99(steps);
    Report::Set("steps", static_cast<double>(steps.size()));
    Report::Set("stepMeanUs", mean);
    Report::Set("stepP99Us", p99);

    // Then the same fight drawn, every few steps, between two measures of the floor.
    const double floorBefore = FloorMs(driver);
    double frameSeconds = 0;
    int frames = 0, mostObjects = 0, mostCalls = 0;
    steps.clear();
    Driver::onStepTimed = [&](double taken) { steps.push_back(taken * 1e6); };
    for (int step = 1; step <= count; ++step) {
        frenzy.BeforeStep();
        driver.Step();
        if (step % kStepsPerFrame != 0) continue;
        mostObjects = std::max(mostObjects, ActiveObjects(World::Root()));
        const Clock::time_point start = Clock::now();
        driver.Picture();
        frameSeconds += Since(start);
        ++frames;
        mostCalls = std::max(mostCalls, driver.TheRenderer().Statistics().drawCalls);
    }
    Driver::onStepTimed = {};
    if (Fight().isEndMatch) throw Failure("the match ended");
    const auto [drawnMean, drawnP99] = MeanAndP99(steps);
    Report::Set("drawnStepMeanUs", drawnMean);
    Report::Set("drawnStepP99Us", drawnP99);
    Report::Set("frameMs", frames ? frameSeconds * 1000 / frames : 0);
    Report::Set("floorMs", (floorBefore + FloorMs(driver)) / 2);
    Report::Set("fightObjects", mostObjects);
    Report::Set("drawCalls", mostCalls);
    Report::Max("sceneLoadMs", TimeLoad(driver, "Menu"));
    Report::Max("peakMiB", PeakMiB());
}

/// Fight after fight, each with a return to the menu, to see whether memory creeps up.
void MeasureGrowth(int fights) {
    Report::context = "fight after fight";
    Driver driver;
    driver.Launch();
    double settled = 0, settledPictures = 0;
    for (int fight = 1; fight <= fights; ++fight) {
        Report::context = fmt::format("fight {} of {}", fight, fights);
        StartBusiestFight(driver, true);
        AwaitMatch(driver);
        Frenzy frenzy;
        for (int step = 0; step < RoundToInt(kGrowthFightSeconds * Time::kStepsPerSecond); ++step) {
            frenzy.BeforeStep();
            driver.Step();
            if (step % (kStepsPerFrame * 5) == 0) driver.Picture();
        }
        Scenes::Load("Menu");
        driver.WaitUntil([] { return !Scenes::IsLoading(); }, kIntroSeconds);
        driver.Wait(1);
        driver.Picture();
        if (fight == kSettledFight) {
            settled = ResidentMiB();
            settledPictures = PicturesMiB(driver);
        }
    }
    Report::Set("fights", fights);
    if (fights > kSettledFight) {
        // The picture cache rises and falls within its budget as it drops what has gone unused,
        // so it is left out on both sides.
        const double grown = ResidentMiB() - PicturesMiB(driver) - (settled - settledPictures);
        Report::Set("growthPercent", grown / settled * 100);
    }
    Report::Max("peakMiB", PeakMiB());
}

/// The longest step while a screen opens, and that screen.
struct Opening {
    double ms = 0;
    std::array<char, 64> screen{};
};

/// Watches the steps of a script for screens that open, outside scene loads.
class OpeningWatch {
public:
    explicit OpeningWatch(Opening& worst) : worst(worst) {}

    void operator()(double seconds) {
        const bool changed = Scenes::Current() != lastScene;
        stepsSinceLoad = wasLoading || changed ? 0 : stepsSinceLoad + 1;
        wasLoading = Scenes::IsLoading();
        lastScene = Scenes::Current();
        const bool inLoad = stepsSinceLoad < 2;

        std::set<const FormBase*> open;
        for (const FormBase* form : World::Root().GetComponentsInChildren<FormBase>()) {
            if (!form->isOpened || !form->Object().ActiveInHierarchy()) continue;
            open.insert(form);
            if (!inLoad && !shown.contains(form)) {
                screen = form->ClassName();
                stepsLeft = kOpeningSteps;
            }
        }
        shown = std::move(open);
        if (inLoad || stepsLeft <= 0) return;
        --stepsLeft;
        Report::Distinct("screensOpened", screen);
        if (seconds * 1000 <= worst.ms) return;
        worst.ms = seconds * 1000;
        worst.screen = {};
        screen.copy(worst.screen.data(), worst.screen.size() - 1);
    }

private:
    Opening& worst;
    std::set<const FormBase*> shown;
    std::string lastScene, screen;
    bool wasLoading = false;
    int stepsSinceLoad = 0, stepsLeft = 0;
};

std::vector<std::string> ScreenScripts(bool all) {
    const std::string heavy = NewTempFolder() + "/heavy_screens.play";
    std::ofstream(heavy) << kHeavyScreens;
    std::vector<std::string> scripts{heavy};
    if (!all) return scripts;
    const fs::path project = fs::canonical(Assets::Path("theme.xml")).parent_path().parent_path();
    for (const auto& entry : fs::directory_iterator(project / "tests/screens")) {
        if (entry.path().extension() == ".play") scripts.push_back(entry.path());
    }
    std::sort(scripts.begin() + 1, scripts.end());
    return scripts;
}

void MeasureScreens(bool all) {
    const Shared<Opening> worst;
    Driver::onStepTimed = OpeningWatch(*worst);
    for (const std::string& path : ScreenScripts(all)) {
        // A script may launch the game more than once, on the same save.
        runOptions.save = NewTempFolder();
        Script(path).Run();
        InChild([] { Report::Max("peakMiB", PeakMiB()); });
    }
    Driver::onStepTimed = {};
    runOptions.save.clear();
    Report::Set("worstOpenMs", worst->ms);
    Report::Print(fmt::format("the slowest screen to open: {}", worst->screen.data()));
}

struct Busyness {
    int objects = 0;
    double stepUs = 0;
};
using FormBusyness = std::array<Busyness, 3>;

/// How many objects each of a form's shots puts on the field at most, beyond what was there, and
/// how long a step takes meanwhile.
FormBusyness Survey(CharacterID form) {
    Driver driver;
    StartFight(driver, {.mode = GameMode::Versus, .hero = form, .foe = kSparringPartner});
    AwaitMatch(driver);
    Trial trial(driver, TargetType::Player);
    const int before = ActiveObjects(World::Root());
    FormBusyness found;
    for (const Attack attack : {Attack::Quick, Attack::Power1, Attack::Power2}) {
        Busyness& busyness = found.at(ToIndex(attack) - 1);
        int steps = 0;
        Driver::onStepTimed = [&](double taken) {
            busyness.objects = std::max(busyness.objects, ActiveObjects(World::Root()) - before);
            busyness.stepUs += taken * 1e6;
            ++steps;
        };
        trial.Play(attack, {.gap = {8, 0}});
        busyness.stepUs /= std::max(steps, 1);
    }
    Driver::onStepTimed = {};
    return found;
}

void RunSurvey() {
    constexpr int kShown = 20;
    const Shared<std::array<FormBusyness, kFormCount>> found;
    FanOut(kFormCount, [&](int number) {
        Report::context = fmt::format("{} {}", number, EnumName(static_cast<CharacterID>(number)));
        (*found)[number] = Survey(static_cast<CharacterID>(number));
    });
    std::vector<int> forms(kFormCount);
    std::iota(forms.begin(), forms.end(), 0);
    std::ranges::sort(forms, std::greater{}, [&](int number) {
        return std::ranges::max((*found)[number], {}, &Busyness::objects).objects;
    });
    for (const int number : forms | std::views::take(kShown)) {
        std::string line =
            fmt::format("{:3} {:28}", number, EnumName(static_cast<CharacterID>(number)));
        for (const Attack attack : {Attack::Quick, Attack::Power1, Attack::Power2}) {
            const Busyness& busyness = (*found)[number].at(ToIndex(attack) - 1);
            line += fmt::format("  {} {:4} objects {:5.0f} µs", EnumName(attack), busyness.objects,
                                busyness.stepUs);
        }
        Report::Print(line);
    }
}

void Miss(std::string_view figure, double target, std::string_view unit) {
    const double value = Report::Figure(figure);
    if (value <= target) return;
    Report::Print(
        fmt::format("{} is {:.1f}, above its target of {:.1f}{}", figure, value, target, unit));
}

void Run(const SweepOptions& options) {
    if (options.Has("--survey")) return RunSurvey();
    InChild([&] { MeasureFight(options.Int("--seconds")); });
    InChild([&] { MeasureGrowth(options.Int("--fights")); });
    MeasureScreens(options.Has("--all-screens"));

    Miss("stepMeanUs", kStepMeanUs, " µs");
    Miss("stepP99Us", kStepP99Us, " µs");
    Miss("frameMs", kFramesPerFloor * Report::Figure("floorMs"), " ms, 5 times floorMs");
    Miss("sceneLoadMs", kSceneLoadMs, " ms");
    Miss("worstOpenMs", kOpenMs, " ms");
    Miss("peakMiB", kPeakMiB, " MiB");
    Miss("growthPercent", kGrowthPercent, " %");
}

const Register<Sweep> sweep{
    {.name = "bench",
     .help = "Times the busiest fight, scene loads and the heaviest screens, and weighs memory",
     .options = {{"--seconds N", "Game seconds of the busiest fight", "60"},
                 {"--fights N", "Fights in a row, for the growth of memory", "200"},
                 {"--all-screens", "Opens every screen that tests/screens reaches, too"},
                 {"--survey", "Ranks the forms by the objects that their attacks put out"}},
     .shortRun = "--seconds 2 --fights 2",
     .longRun = "--seconds 60 --fights 200 --all-screens",
     .run = Run}};

}  // namespace
