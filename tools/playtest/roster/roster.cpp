// `playtest roster`: every form tries every attack, on both sides.
#include "battle/fighter/fight.h"
#include "playtest/driver.h"
#include "playtest/fight_setup.h"
#include "playtest/options.h"
#include "playtest/process.h"
#include "playtest/registry.h"
#include "playtest/report.h"
#include "playtest/roster/strip.h"
#include "playtest/roster/trial.h"
#include "powers/base_active_skill.h"

namespace {
constexpr CharacterID kSparringPartner = CharacterID::VegetaNormal;
constexpr double kIntroSeconds = 15;
/// The second use faces the other way, from nearer by.
constexpr Vec2 kFirstGap{8, 0}, kSecondGap{-5, 0};
constexpr float kMeleeShare = 0.3f;
constexpr float kSoonAfterRelease = 0.15f;

/// As the opponent, this form's first power is all show.
bool IsExcepted(CharacterID form, Caster side, Attack attack) {
    return form == CharacterID::DarkLuffyFourthGearSneakerman && !side.IsHero() &&
           attack == Attack::Power1;
}

void TryAttack(Trial& trial, CharacterID form, Caster side, Attack attack) {
    const std::string_view role = side.IsHero() ? "hero" : "opponent";
    const auto play = [&](std::string_view how, Trial::Use use) {
        Report::context = fmt::format("{} {} as {}, {} {}", ToIndex(form), EnumName(form), role,
                                      EnumName(attack), how);
        if (attack == Attack::Melee) use.gap *= kMeleeShare;
        const bool mustHurt = !use.hitAfter && !IsExcepted(form, side, attack);
        if (trial.Play(attack, use) <= 0 && mustHurt) Report::Fail("no damage");
    };
    const std::string strip = fmt::format("{:03}-{}-{}", ToIndex(form), role, EnumName(attack));
    const float charge = trial.SlotOf(attack).TimeSkillCharge;

    play("once", {.gap = kFirstGap, .strip = runOptions.out.empty() ? "" : strip});
    play("again", {.gap = kSecondGap});
    if (charge > 0) play("hit in the charge", {.gap = kFirstGap, .hitAfter = charge / 3});
    play("hit in the release", {.gap = kFirstGap, .hitAfter = charge + kSoonAfterRelease});
    if (IsExcepted(form, side, attack)) Report::Add("excepted");
}

void TryForm(CharacterID form, Caster side) {
    Report::context = fmt::format("{} {}", ToIndex(form), EnumName(form));
    Report::repeat = runOptions.CommandLine(fmt::format("roster --form {}", ToIndex(form)));
    if (!runOptions.out.empty()) runOptions.size = Strip::kFrameSize;

    Driver driver;
    StartFight(driver, {.mode = GameMode::Versus,
                        .hero = side.IsHero() ? form : kSparringPartner,
                        .foe = side.IsHero() ? kSparringPartner : form});
    if (!driver.WaitUntil(IsMatchRunning, kIntroSeconds)) throw Failure("the match never starts");
    if (side.Form() != form) throw Failure("{} fights instead", EnumName(side.Form()));

    Trial trial(driver, side);
    for (const Attack attack : {Attack::Melee, Attack::Quick, Attack::Power1, Attack::Power2}) {
        TryAttack(trial, form, side, attack);
    }
    Report::Distinct("forms", EnumName(form));
}

std::vector<CharacterID> ChosenForms(const SweepOptions& options) {
    std::vector<CharacterID> forms;
    const int stride = std::max(options.Int("--every"), 1);
    const std::string& only = options.Text("--form");
    for (int number = 0; number < kFormCount; ++number) {
        const auto form = static_cast<CharacterID>(number);
        const bool isNamed = only == std::to_string(number) || only == EnumName(form);
        if (only.empty() ? number % stride == 0 : isNamed) forms.push_back(form);
    }
    if (forms.empty()) Report::Fail("no form is called " + only);
    return forms;
}

void RunRoster(const SweepOptions& options) {
    const std::vector<CharacterID> forms = ChosenForms(options);
    Report::Add("excepted", 0);
    FanOut(static_cast<int>(forms.size()) * 2, [&](int job) {
        TryForm(forms[job / 2], job % 2 == 0 ? TargetType::Player : TargetType::Enemy);
    });
}

const Register<Sweep> sweep{{.name = "roster",
                             .help = "Has every form use every attack, as hero and as opponent",
                             .options = {{"--form ID", "One form, by number or name"},
                                         {"--every N", "Only every nth form", "1"}},
                             .shortRun = "--every 19",
                             .run = RunRoster}};
}  // namespace
