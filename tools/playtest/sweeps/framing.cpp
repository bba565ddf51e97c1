// `playtest framing`: whether the fighters stay in sight in bot fights, clear of the controls, and
// how large the camera draws them.
#include <array>

#include "battle/camera_controller.h"
#include "battle/controls/button_skill_canvas.h"
#include "battle/enemy/enemy_controller.h"
#include "battle/fighter/fight.h"
#include "battle/fighter/fighter_body.h"
#include "battle/hero/char_controller.h"
#include "data/arenas.h"
#include "data/fighter_ids.h"
#include "engine/base/random.h"
#include "engine/draw/camera.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/stick.h"
#include "playtest/driver.h"
#include "playtest/fight_bot.h"
#include "playtest/fight_setup.h"
#include "playtest/options.h"
#include "playtest/process.h"
#include "playtest/registry.h"
#include "playtest/report.h"

namespace {

// Plays bot fights at three screen shapes and measures how often a fighter is covered by the
// controls or leaves the canvas. Run gives each fight to a FanOut job, and a Watch hooked into the
// driver's timed steps samples that fight. Both fighters' silhouettes and the controls are brought
// into canvas coordinates, so that they can be compared point by point. The samples go into Report
// counters whose names end in the shape's name. Once the jobs are done, Run reads the counters
// back by the same names and turns them into percentages, so both ends must spell them alike.
struct Shape {
    std::string_view name;
    glm::ivec2 size;
};
// The names also end the report keys, and the first entry is the one at which Run measures the
// opening height. The heights are equal, so that only the width differs between the shapes.
constexpr std::array<Shape, 3> kShapes{
    {{"16:9", {1280, 720}}, {"4:3", {960, 720}}, {"21:9", {1680, 720}}}};

/// The modes whose fights a screen of the game can set up by itself.
constexpr std::array kModes{GameMode::Story, GameMode::Versus, GameMode::Trainning, GameMode::Pvp,
                            GameMode::PowerChallenge};

/// A fighter counts as hidden when more of it than this lies behind the controls.
constexpr float kHiddenShare = 0.25f;
/// A control hides what is behind it when it is drawn at more than this strength.
constexpr float kHidingStrength = 0.5f;

/// A control as drawn: a disc on the canvas, and the strength it is drawn at.
struct Disc {
    Vec2 centre;
    float radius;
    float strength;
};

/// Of the widget and all above it.
float Strength(Widget& widget) {
    float alpha = 1;
    // Alphas multiply up the tree: a button at 0.8 under a panel at 0.5 comes to 0.4, which is
    // below kHidingStrength and so hides nothing.
    for (Widget* at = &widget; at; at = at->ParentWidget()) alpha *= at->alpha;
    return alpha;
}

std::vector<Disc> Controls() {
    std::vector<Disc> discs;
    const ButtonSkillCanvas& controls = *Fight().btnSkillCanvas;
    for (const BattleButton role : EnumValues<BattleButton>()) {
        Button& button = *controls[role].button;
        if (!button.Object().ActiveInHierarchy()) continue;
        const Rect rect = button.ScreenRect();
        // The disc is the largest circle that fits the shorter side: a rect of 120 by 100 gives a
        // radius of 50. What shows past the disc in the rect's corners does not count as hidden.
        discs.push_back({rect.Centre(), std::min(rect.w, rect.h) / 2, Strength(button)});
    }
    Stick& stick = *controls.joystick;
    if (stick.Object().ActiveInHierarchy()) {
        discs.push_back({stick.ScreenCentre(), stick.RingRadius(), Strength(stick)});
    }
    return discs;
}

// Fits the camera's view to a rectangle of the canvas's size, so that fighters' points share the
// coordinates of the control discs.
Affine WorldToCanvas(const Camera& camera) {
    return camera.CurrentView().Onto({0, 0, Canvas::Size().x, Canvas::Size().y});
}

std::vector<Vec2> OnCanvas(const FighterBase& fighter, const Affine& toCanvas) {
    std::vector<Vec2> points = fighter.body->Silhouette();
    for (Vec2& point : points) point = toCanvas.Apply(point);
    return points;
}

/// The share of the points that lie behind a control that is drawn strongly, and of those off the
/// canvas.
std::pair<float, float> Covered(const std::vector<Vec2>& points, const std::vector<Disc>& discs) {
    // Without points the shares would be 0 divided by 0, so an empty silhouette counts as neither
    // hidden nor outside.
    if (points.empty()) return {0, 0};
    const Rect canvas{0, 0, Canvas::Size().x, Canvas::Size().y};
    int behind = 0, outside = 0;
    for (const Vec2 point : points) {
        // The two counts are independent: a point past the edge can still lie within a disc and
        // then adds to both.
        if (!canvas.Contains(point)) ++outside;
        for (const Disc& disc : discs) {
            if (disc.strength > kHidingStrength &&
                glm::distance(point, disc.centre) < disc.radius) {
                ++behind;
                // Overlapping controls count a point once, which keeps the share at 1 or below.
                break;
            }
        }
    }
    // As a float it makes the divisions fractional. With 30 of 120 points behind, the share is
    // 0.25, which is not above kHiddenShare, so the fighter still counts as seen.
    const auto count = static_cast<float>(points.size());
    return {behind / count, outside / count};
}

/// Follows the fight step by step, and counts the steps in which a fighter is hidden.
class Watch {
public:
    explicit Watch(std::string_view shapeName) : shape(shapeName) {}

    void Step() {
        // Steps outside a running match are left out of every figure, the frame count included.
        // They leave hiddenRun as it was, so a run goes on across them.
        if (!GameManager::Instance() || !IsMatchRunning() || Fight().isEndMatch) return;
        const Camera* camera = Camera::Main();
        if (!camera || Canvas::HidesWorld()) return;
        const Affine toCanvas = WorldToCanvas(*camera);
        const std::vector<Disc> discs = Controls();
        bool hidden = false, off = false;
        for (const FighterBase* fighter :
             {static_cast<const FighterBase*>(Fight().charController.Get()),
              static_cast<const FighterBase*>(Fight().enemyController.Get())}) {
            const auto [behind, outside] = Covered(OnCanvas(*fighter, toCanvas), discs);
            // One fighter is enough, and a step counts once even when both are hidden.
            hidden = hidden || behind > kHiddenShare;
            off = off || outside > kHiddenShare;
        }
        Report::Add(fmt::format("frames{}", shape));
        if (hidden) Report::Add(fmt::format("hidden{}", shape));
        // A close-up leaves the other fighter out by design.
        const CameraController& follow = *Fight().cameraController;
        // Steps that fail this test still count as frames, so the off-screen percentage is a share
        // of all sampled steps, not just of those with both fighters followed.
        if (off && follow.isDualTarget && !follow.isZoomIn) {
            Report::Add(fmt::format("offScreen{}", shape));
        }
        // The run ends only at a sampled step with neither fighter hidden. If one comes clear just
        // as the other goes behind a button, it goes on.
        hiddenRun = hidden ? hiddenRun + 1 : 0;
        Report::Max("longestHiddenSeconds", hiddenRun * Time::kStep);
        const float gap =
            std::abs(Fight().charController->Position().x - Fight().enemyController->Position().x);
        Report::Max("widestGap", gap);
    }

private:
    std::string shape;
    int hiddenRun = 0;
};

/// The hero's height as the widest view draws it, in design pixels: soles to crown, upright.
float DrawnHeight() {
    Camera& camera = *Camera::Main();
    // The usual field of view is lent to the camera just for computing the transform, then the old
    // value is put back, so the measurement leaves the camera as it found it.
    const float fieldOfView = std::exchange(camera.fieldOfView, Camera::kUsualFieldOfView);
    const Affine toCanvas = WorldToCanvas(camera);
    camera.fieldOfView = fieldOfView;
    // The bounds start at the opposite edges, so that points on the canvas pull them in: points at
    // y 300 and 480 give a top of 300, a bottom of 480 and a height of 180.
    float top = Canvas::Size().y, bottom = 0;
    for (const Vec2 point : OnCanvas(*Fight().charController, toCanvas)) {
        top = std::min(top, point.y);
        bottom = std::max(bottom, point.y);
    }
    return bottom - top;
}

CharacterID AnyForm() {
    const std::vector<CharacterID> forms = EnumValues<CharacterID>();
    return forms.at(static_cast<std::size_t>(Random::Range(0, static_cast<int>(forms.size()))));
}

void Run(const SweepOptions& options) {
    const int fights = options.Int("--fights");
    const double seconds = options.Int("--seconds");
    const int arenas = static_cast<int>(Arenas::All().size());
    FanOut(fights, [&](int job) {
        // The shape changes with each job and the mode after every three, so 15 fights cover each
        // pairing once. Job 7 gets shape 1, which is 4:3, and mode 7 / 3 = 2, Trainning.
        const Shape& shape = kShapes.at(job % kShapes.size());
        const GameMode mode = kModes.at(job / kShapes.size() % kModes.size());
        runOptions.size = shape.size;
        // Seeding by job number makes a fight's draws independent of the other jobs. It must come
        // before the setup, whose hero, foe and level are drawn in that order; reordering the
        // draws changes the fights a seed gives.
        Random::Seed(runOptions.seed + job);
        FightSetup setup{.mode = mode,
                         .hero = AnyForm(),
                         .foe = AnyForm(),
                         .level = Random::Range(1, 222),
                         .arena = job % arenas};
        Report::context =
            fmt::format("fight {} at {}: {} {} against {}, arena {}", job, shape.name,
                        EnumName(mode), EnumName(setup.hero), EnumName(setup.foe), setup.arena);
        Driver driver;
        StartFight(driver, setup);
        if (!driver.WaitUntil(IsMatchRunning, Driver::kAwaitSeconds)) {
            throw Failure("the match did not begin");
        }
        // Taken before the bot moves, and only in jobs such as 3 and 18, so a sweep of three
        // fights or fewer reports no opening height.
        if (shape.name == kShapes[0].name && mode == GameMode::Versus) {
            Report::Max("openingHeightPx", DrawnHeight());
        }
        Watch watch(shape.name);
        // The hook holds a reference to watch, so it is cleared below while watch still exists.
        Driver::onStepTimed = [&](double) { watch.Step(); };
        PlayFight(driver, seconds);
        Driver::onStepTimed = {};
        Report::Add("fights");
    });

    float worst = 0;
    for (const Shape& shape : kShapes) {
        const double frames = Report::Figure(fmt::format("frames{}", shape.name));
        const auto percent = [&](std::string_view what) {
            // A shape with no sampled frames reports 0 instead of dividing by zero. With 45 hidden
            // steps in 1800 the figure is 2.5.
            return frames > 0 ? 100 * Report::Figure(fmt::format("{}{}", what, shape.name)) / frames
                              : 0.;
        };
        const double hidden = percent("hidden"), off = percent("offScreen");
        Report::Print(
            fmt::format("{}: hidden in {:.2f}% of {:.0f} frames, off the screen in {:.2f}%",
                        shape.name, hidden, frames, off));
        Report::Set(fmt::format("hiddenPercent{}", shape.name), hidden);
        Report::Set(fmt::format("offScreenPercent{}", shape.name), off);
        // The overall figure is the worst shape's, not an average: 1.2, 2.5 and 0.8 give 2.5. Time
        // off the screen has no part in it.
        worst = std::max(worst, static_cast<float>(hidden));
    }
    Report::Set("hiddenPercent", worst);
}

// The short run plays each pairing of shape and mode twice, the long run ten times.
const Register<Sweep> sweep{
    {.name = "framing",
     .help = "Plays bot fights at three screen shapes and counts the frames in which a fighter "
             "lies behind the controls",
     .options = {{"--fights N", "Fights in all, spread over the shapes, modes and arenas", "30"},
                 {"--seconds N", "The longest that one fight is played", "60"}},
     .shortRun = "--fights 30 --seconds 45",
     .longRun = "--fights 150 --seconds 300",
     .run = Run}};

}  // namespace
