// `playtest roster`: every form tries every attack, on both sides.
#include "battle/fighter/fight.h"
#include "playtest/driver.h"
#include "playtest/fight_setup.h"
#include "playtest/fingerprint.h"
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
/// Near enough for the foe to stand inside a beam's box as it is set up, before it grows.
constexpr Vec2 kCloseGap{1.6f, 0};
// Brings melee uses nearer: a gap of 8 becomes 2.4, one of -5 becomes -1.5.
constexpr float kMeleeShare = 0.3f;
constexpr float kSoonAfterRelease = 0.15f;

/// As the opponent, this form's first power is all show.
bool IsExcepted(CharacterID form, Caster side, Attack attack) {
    return form == CharacterID::DarkLuffyFourthGearSneakerman && !side.IsHero() &&
           attack == Attack::Power1;
}

// The column titles are spaced to fit the widths in Row, so the two change together.
const std::string kTableHeader =
    "# What every use of the roster did: `playtest roster` compares, `playtest roster --accept`\n"
    "# writes. hits: the foe's health fell in that many steps; damage: in multiples of the\n"
    "# caster's Damage; ki: spent; combo: added to the caster's count; gone: seconds from the\n"
    "# press until its last skill object is gone; press, release, end: where the caster stood,\n"
    "# x,y; hidden, untouchable: seconds. Seconds to 0.1, places to 0.5 (docs/playtest.md).\n"
    "# form                                side     skill  use             hits damage downs"
    "     ki combo  gone  press       release     end         hidden untouchable\n";

// Filled by RunRoster before the jobs fork, so TryAttack uses it without a check.
std::optional<Fingerprint> table;

// Written without a space, which would add a word to the row.
std::string Place(std::optional<Vec2> place) {
    if (!place) return "-";
    return Rounded(place->x, 0.5) + "," + Rounded(place->y, 0.5);
}

/// One row of the table; the first five words are its key.
std::string Row(CharacterID form, std::string_view role, Attack attack, std::string_view use,
                const Trial::Figures& figures) {
    return fmt::format(
        "{:03} {:33} {:8} {:6} {:15} {:4} {:6} {:5} {:6} {:5} {:5} {:11} {:11} {:11} {:6} {}",
        ToIndex(form), EnumName(form), role, EnumName(attack), use, figures.hits,
        Rounded(figures.damage, 0.01), figures.knockDowns, Rounded(figures.kiSpent, 0.1),
        figures.comboAdded, Rounded(figures.objectSeconds, 0.1), Place(figures.atPress),
        Place(figures.atRelease), Place(figures.atEnd), Rounded(figures.hiddenSeconds, 0.1),
        Rounded(figures.untouchableSeconds, 0.1));
}

// Plays one attack in four ways, five if it has a charge, and adds a row for each. The uses run in
// one match, so each starts from what the last one left.
void TryAttack(Trial& trial, CharacterID form, Caster side, Attack attack) {
    const std::string_view role = side.IsHero() ? "hero" : "opponent";
    // `how` is for messages; `word` goes into the row's key and has to be a single word, hence the
    // hyphens.
    const auto play = [&](std::string_view how, std::string_view word, Trial::Use use,
                          bool mayMiss = false) {
        // Set before the play, so that a Failure thrown in it is reported under this use.
        Report::context = fmt::format("{} {} as {}, {} {}", ToIndex(form), EnumName(form), role,
                                      EnumName(attack), how);
        if (attack == Attack::Melee && !mayMiss) use.gap *= kMeleeShare;
        // A use that is broken off by a hit, or that may miss, need not hurt.
        const bool mustHurt = !use.hitAfter && !IsExcepted(form, side, attack) && !mayMiss;
        const Trial::Figures figures = trial.Play(attack, use);
        // Counts the failure without ending the job, so the row is still added.
        if (figures.damage <= 0 && mustHurt) Report::Fail("no damage");
        table->Add(Row(form, role, attack, word, figures));
    };
    const std::string strip = fmt::format("{:03}-{}-{}", ToIndex(form), role, EnumName(attack));
    const float charge = trial.SlotOf(attack).TimeSkillCharge;

    // An empty name turns the pictures off; with --out they are taken of this first use alone.
    play("once", "once", {.gap = kFirstGap, .strip = runOptions.out.empty() ? "" : strip});
    play("again", "again", {.gap = kSecondGap});
    if (charge > 0) {
        // A charge of 0.9 s puts this hit at 0.3 s and the one in the release at 1.05 s; with no
        // charge that one falls at 0.15 s.
        play("hit in the charge", "hit-in-charge", {.gap = kFirstGap, .hitAfter = charge / 3});
    }
    play("hit in the release", "hit-in-release",
         {.gap = kFirstGap, .hitAfter = charge + kSoonAfterRelease});
    play("from close by", "close", {.gap = kCloseGap}, true);
    if (IsExcepted(form, side, attack)) Report::Add("excepted");
}

void TryForm(CharacterID form, Caster side) {
    Report::context = fmt::format("{} {}", ToIndex(form), EnumName(form));
    // Made before the size changes below, or the line would carry --size 480x270.
    Report::repeat = runOptions.CommandLine(fmt::format("roster --form {}", ToIndex(form)));
    if (!runOptions.out.empty()) runOptions.size = Strip::kFrameSize;

    Driver driver;
    StartFight(driver, {.mode = GameMode::Versus,
                        .hero = side.IsHero() ? form : kSparringPartner,
                        .foe = side.IsHero() ? kSparringPartner : form});
    if (!driver.WaitUntil(IsMatchRunning, kIntroSeconds)) throw Failure("the match never starts");
    // Otherwise the rows would stand under the wrong form.
    if (side.Form() != form) throw Failure("{} fights instead", EnumName(side.Form()));

    // Made once the match runs, because it takes what is in the world now as scenery.
    Trial trial(driver, side);
    for (const Attack attack : {Attack::Melee, Attack::Quick, Attack::Power1, Attack::Power2}) {
        TryAttack(trial, form, side, attack);
    }
    Report::Distinct("forms", EnumName(form));
}

std::vector<CharacterID> ChosenForms(const SweepOptions& options) {
    std::vector<CharacterID> forms;
    // At least 1, as the number is taken modulo this below.
    const int stride = std::max(options.Int("--every"), 1);
    const std::string& only = options.Text("--form");
    for (int number = 0; number < kFormCount; ++number) {
        const auto form = static_cast<CharacterID>(number);
        // The number has to match as text: 7 does, 007 does not.
        const bool isNamed = only == std::to_string(number) || only == EnumName(form);
        if (only.empty() ? number % stride == 0 : isNamed) forms.push_back(form);
    }
    if (forms.empty()) Report::Fail("no form is called " + only);
    return forms;
}

void RunRoster(const SweepOptions& options) {
    const std::vector<CharacterID> forms = ChosenForms(options);
    // Adding 0 makes the figure appear in the last line even if no form is excepted.
    Report::Add("excepted", 0);
    table.emplace("tests/fingerprints/skills.txt", kTableHeader, 5);
    // Two jobs a form: job 6 is the fourth chosen form as hero, job 7 the same form as opponent.
    FanOut(static_cast<int>(forms.size()) * 2, [&](int job) {
        TryForm(forms[job / 2], job % 2 == 0 ? TargetType::Player : TargetType::Enemy);
    });
    // The second value is true when every form was chosen.
    table->Settle(options.Has("--accept"), std::ssize(forms) == kFormCount);
}

// The constructor does the registering; nothing here reads the object afterwards.
const Register<Sweep> sweep{{.name = "roster",
                             .help = "Has every form use every attack, as hero and as opponent",
                             .options = {{"--form ID", "One form, by number or name"},
                                         {"--every N", "Only every nth form", "1"},
                                         {"--accept", "Writes what it played into the table"}},
                             // The release build holds every row of the table.
                             .shortRun = Fingerprint::Compares() ? "" : "--every 19",
                             .run = RunRoster}};
}  // namespace
