// `playtest damage`: a well-played save with one value replaced by rubbish must start and play.
#include <filesystem>
#include <limits>

#include "platform/save_store.h"
#include "playtest/driver.h"
#include "playtest/options.h"
#include "playtest/process.h"
#include "playtest/registry.h"
#include "playtest/report.h"
#include "playtest/sweeps/monkey.h"

namespace {

namespace fs = std::filesystem;

constexpr double kPlayingSeconds = 5 * 60;
constexpr double kDamagedPlaySeconds = 40;

/// The kinds of rubbish, each of which every value gets in turn.
constexpr std::array<std::string_view, 4> kKinds{"of the wrong type", "negative", "huge", "broken"};

// `kind` is an index into `kKinds`, so each array below must keep that order: wrong type,
// negative, huge, broken. An index past the last kind makes `at` throw.
PrefValue Rubbish(const PrefValue& value, std::size_t kind) {
    constexpr int kMost = std::numeric_limits<int>::max();
    constexpr double kNan = std::numeric_limits<double>::quiet_NaN();
    const std::string rubbish = "rubbish";
    if (const auto* text = std::get_if<std::string>(&value)) {
        // Half of a list or a date, which no reader can take whole.
        const std::array<PrefValue, 4> texts{-7, "-1", std::string(100'000, '9'),
                                             text->substr(0, text->size() / 2) + "\x01\xff{"};
        return texts.at(kind);
    }
    // The visitor must compile for every type the variant can hold, so strings have an instance
    // here too, though they have already returned above.
    return std::visit(
        [&](auto held) -> PrefValue {
            using T = decltype(held);
            // An unsigned value cannot hold -1, so the negative case changes the stored type as
            // well, and a fraction stands for the broken one.
            if constexpr (std::is_same_v<T, std::uint64_t>) {
                return std::array<PrefValue, 4>{rubbish, -1, std::numeric_limits<T>::max(), 0.5}.at(
                    kind);
            } else if constexpr (std::is_same_v<T, bool>) {
                return std::array<PrefValue, 4>{rubbish, -1, kMost, ""}.at(kind);
            } else if constexpr (std::is_floating_point_v<T>) {
                // The negative and huge cases keep the value's own type, so they get past a check
                // of the type alone. NaN compares false with every bound, so a plain range test
                // may not catch it.
                return std::array<PrefValue, 4>{rubbish, T(-1), std::numeric_limits<T>::max(),
                                                T(kNan)}
                    .at(kind);
            } else {
                // The lowest int has no positive counterpart, so negating it overflows.
                return std::array<PrefValue, 4>{rubbish, -1, kMost, std::numeric_limits<int>::min()}
                    .at(kind);
            }
        },
        value);
}

struct Stored {
    PrefStore store;
    std::string key;
};

// A case names its key by position in this list, so the count taken from the reference and the
// lookup in a copy rely on the same order.
std::vector<Stored> AllKeys() {
    std::vector<Stored> keys;
    for (const PrefStore store : {PrefStore::Obscured, PrefStore::Plain}) {
        for (std::string& key : SaveStore::Keys(store)) keys.push_back({store, std::move(key)});
    }
    return keys;
}

/// Plays a rich save for some minutes, so that it holds what a player's would.
void MakeReference(int& keyCount) {
    Monkey::Sightings seen{};
    Driver driver;
    driver.LaunchBare();
    EndowRichSave();
    driver.LoadScene("Menu");
    Monkey(driver, runOptions.seed, seen).Play(kPlayingSeconds);
    // The keys are counted only after the game has quit, so that the number fits the save it
    // leaves behind.
    driver.Quit();
    driver.WithSave([&] { keyCount = static_cast<int>(AllKeys().size()); });
}

void CopySave(const fs::path& from, const fs::path& to) {
    for (const auto& entry : fs::directory_iterator(from)) {
        // `fs::copy` without an overwrite option throws on a file that already exists, so the
        // target must not hold these files yet.
        if (entry.path().filename() == "lock") continue;
        fs::copy(entry.path(), to / entry.path().filename(), fs::copy_options::recursive);
    }
}

void PlayDamaged(const std::string& reference, int key, std::size_t kind) {
    CopySave(reference, runOptions.save);
    Driver driver;
    Stored damaged;
    // The value is replaced before the launch, so that the game meets it while starting as well as
    // in play.
    driver.WithSave([&] {
        damaged = AllKeys().at(static_cast<std::size_t>(key));
        const PrefValue rubbish = Rubbish(*SaveStore::Find(damaged.store, damaged.key), kind);
        SaveStore::Set(damaged.store, damaged.key, rubbish);
    });
    // Set ahead of the launch, so that a failure during the start already names the key and the
    // kind.
    Report::context = fmt::format("{} {}", damaged.key, kKinds.at(kind));
    driver.Launch();
    Monkey::Sightings seen{};
    // The four kinds of one key share a seed, while each key gets another.
    Monkey monkey(driver, runOptions.seed + key, seen);
    monkey.excusedBalance = damaged.key;
    monkey.Play(kDamagedPlaySeconds);
    Report::Add("cases");
}

void Run(const SweepOptions& options) {
    Driver::printsWarnings = false;
    const std::string reference = NewTempFolder();
    // The reference is made in a child process, whose ordinary variables the parent would not see
    // change.
    const Shared<int> keyCount;
    runOptions.save = reference;
    if (!InChild([&] { MakeReference(*keyCount); })) return;
    runOptions.save.clear();
    Report::Set("keys", *keyCount);

    const int all = *keyCount * static_cast<int>(kKinds.size());
    const int cases = options.Has("--cases") ? std::min(all, options.Int("--cases")) : all;
    FanOut(cases, [&](int job) {
        // Spreads the cases evenly: with 100 keys there are 400 in all, and of 24 cases job 2 gets
        // 800 / 24 = 33. The product is taken in 64 bits because a full run nearly squares the
        // count.
        const int index = static_cast<int>(static_cast<long long>(job) * all / cases);
        Report::repeat = runOptions.CommandLine("damage");
        // Four indexes in a row belong to one key: 33 gives key 8 and kind 1, "negative".
        PlayDamaged(reference, index / static_cast<int>(kKinds.size()),
                    static_cast<std::size_t>(index) % kKinds.size());
    });
}

const Register<Sweep> sweep{
    {.name = "damage",
     .help = "Replaces each value of a played save with rubbish in turn, and plays on",
     .options = {{"--cases N", "Only so many, spread over the keys", ""}},
     .shortRun = "--cases 24",
     .longRun = "",
     .run = Run}};

}  // namespace
