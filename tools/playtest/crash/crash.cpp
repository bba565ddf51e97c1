// `playtest crash`: a shopper buys and claims by touch until another thread kills the process. The
// next launch audits the save, and shops on.
#include <algorithm>
#include <array>
#include <chrono>
#include <thread>

#include "data/player.h"
#include "engine/base/random.h"
#include "playtest/crash/ledger.h"
#include "playtest/driver.h"
#include "playtest/options.h"
#include "playtest/process.h"
#include "playtest/registry.h"
#include "playtest/report.h"
#include "playtest/targets.h"

namespace {

using Clock = std::chrono::steady_clock;

/// After so many kills a save has little left to claim, and the sweep starts another.
constexpr int kKillsOfASave = 8;
// How many deals may go through before the one that lights the fuse; the draw includes 0 and this
// number.
constexpr int kMostDealsBeforeKill = 5;
constexpr double kCoverSeconds = 2;
// Bounds the wait for popups after a deal, and through `Leave` also the number of attempts to
// close a screen.
constexpr double kSettleSeconds = 12;

// Runs errands at random until the process dies. Whatever pays or charges goes through `Deal`,
// which counts down `dealsLeft` and lights the fuse at 0, while plain navigation taps the driver
// directly. The seed fixes the choices, but not the moment of the kill, which depends on a
// measured time.
class Shopper {
public:
    Shopper(Driver& playing, std::uint64_t seed) : driver(playing), dice(seed) {}

    /// Ends only with the process.
    [[noreturn]] void Shop() {
        constexpr std::array errands{&Shopper::OpenChests,   &Shopper::BuySouls,
                                     &Shopper::WatchForSoul, &Shopper::ClaimQuests,
                                     &Shopper::ClaimPass,    &Shopper::Spin};
        dealsLeft = dice.Range(0, kMostDealsBeforeKill + 1);
        // Lifts each quest's progress to its target, so that `ClaimQuests` finds something to
        // claim from the start.
        for (int row = 0; row < Mission::Count(); ++row) {
            Player::UpdateProgressMission(row, Mission::GetConfig(row).valCondition);
        }
        VariableSystem::IsPlayedChallenge = 2;
        driver.Wait(kCoverSeconds);
        // The daily gift may cover the menu, so it is dealt with before the errands. It counts as
        // a deal, so the kill can already fall here.
        if (IsOpen("FormDailyGift")) {
            Deal("FormDailyGift.GetGift");
            Leave("FormDailyGift");
        }
        for (;;) (this->*errands.at(Pick(errands.size())))();
    }

private:
    int Pick(std::size_t count) { return dice.Range(0, static_cast<int>(count)); }

    void OpenChests() {
        driver.Tap("FormMenu.OnClickChest");
        // Ten at once needs ten keys. With fewer, a single chest is tried, and if that leads to
        // the offer of more keys, one is bought.
        const bool hasTen = VariableSystem::ChestKeys(KeyType::Common) >= 10;
        Deal(hasTen ? "ItemChest.OnClickOpenTen[0]" : "ItemChest.OnClickOpenOne[0]");
        if (IsOpen("PopupBuyMoreKeys")) Deal("PopupBuyMoreKeys.OnClickBuyOne");
        Leave("FormShop");
    }

    void BuySouls() {
        driver.Tap("FormMenu.OnClickOpenSoulManager");
        const int row = Pick(kSoulKinds);
        driver.Tap(fmt::format("FormShopSoul.OnClickSelectItem[{}]", row));
        if (Pick(2) == 0) driver.Tap("FormShopSoul.OnClickIncrease");
        // Even rows are paid in coins and odd rows in gems. `ExplainSouls` in the ledger books the
        // price by the same rule, so the two have to change together.
        Deal(row % 2 == 0 ? "FormShopSoul.OnClickBuySoulsByCoin"
                          : "FormShopSoul.OnClickBuySoulByCoinPvp");
        Leave("FormSoulManager");
    }

    void WatchForSoul() {
        driver.Tap("FormMenu.OnClickOpenSoulManager");
        driver.Tap("FormSoulManager.OnSelectTab[1]");
        Deal("ItemSoulFreeShop.OnClickWatchAds[0]");
        driver.Wait(1);
        Leave("FormSoulManager");
    }

    void ClaimQuests() {
        driver.Tap("FormMenu.OnClickOpenMissions");
        // `Deal` passes over a button that is not shown, so these lines are attempts: with nothing
        // left to claim the errand simply moves on.
        Deal("ViewMission.OnClickGet[0]");
        Deal("ViewMission.OnClickGet[0]");
        Deal("FormMission.OnClickGetGiftAll[0]");
        driver.Tap("FormQuest.OnSelectTabs[1]");
        Deal("ViewArchievement.OnClickGet[0]");
        Leave("FormQuest");
    }

    void ClaimPass() {
        constexpr int kSteps = 10;
        driver.Tap("FormMenu.OnClickBattlePass");
        Deal(fmt::format("ItemBattlePass.OnClickGiftFree[{}]", Pick(kSteps)));
        Deal(fmt::format("ItemBattlePass.OnClickGiftGlory[{}]", Pick(kSteps)));
        Leave("FormBattlePass");
    }

    void Spin() {
        driver.Tap("FormMenu.OnClickLuckyWheel");
        Deal("FormLuckyWheel.AllowRound");
        Leave("FormLuckyWheel");
    }

    /// Taps something that pays or charges, if it can be tapped, and sees off what that opens.
    void Deal(const std::string& target) {
        // Leaves before the countdown, so a missing button uses up no deal and the kill stays tied
        // to real ones.
        if (!FindShown(target)) return;
        const Clock::time_point start = Clock::now();
        // Times one step just before the tap, as the measure for the fuse.
        driver.Step();
        // With `dealsLeft` at 2, two deals pass and the third lights the fuse, ahead of its tap so
        // that the kill can fall within it. After that the count is negative, so no second fuse is
        // lit.
        if (dealsLeft-- == 0) LightFuse(Clock::now() - start);
        if (driver.TryTap(target)) Report::Add("deals");
        // Asks again after each round of closing, since one popup may make way for another. It
        // ends when a round finds none open.
        driver.WaitUntil([&] { return !DismissPopups(); }, kSettleSeconds);
        driver.Wait(kClosingSeconds);
    }

    /// Gives whether any was open.
    bool DismissPopups() {
        bool isAnyOpen = false;
        for (const std::string popup : {"PopupGetCoin", "PopupGetCoinPvp", "PopupGiftHero",
                                        "PopupOpenChest", "PopupNoCoin", "PopupTitleNotify"}) {
            if (!IsOpen(popup)) continue;
            isAnyOpen = true;
            driver.Wait(kGlanceSeconds);
            driver.TryTap(popup + ".Close");
        }
        return isAnyOpen;
    }

    void Leave(const std::string& screen) {
        // Popups go first because one could lie over the screen's own button. This runs anew for
        // each attempt.
        const auto hasLeft = [&] {
            DismissPopups();
            driver.TryTap(screen + ".Close");
            driver.Wait(kClosingSeconds);
            return !IsOpen(screen);
        };
        for (int tries = 0; !hasLeft(); ++tries) {
            // 12 / 0.7 is about 17.1, so the 19th failed attempt, with `tries` at 18, gives up.
            // Without this limit a stuck screen would keep the sweep here for good.
            if (tries > kSettleSeconds / kClosingSeconds)
                throw Failure("{} cannot be left", screen);
        }
    }

    /// The kill comes at a real moment, so also inside a step or a commit. The fuse is measured in
    /// idle steps, from one to a thousand, which suits any build and favours the tap itself.
    void LightFuse(Clock::duration idleStep) {
        // The exponent is drawn evenly, not the time: 1 to 10 steps is as likely as 100 to 1000.
        // An idle step of 2 ms gives a fuse between 2 ms and 2 s.
        const auto fuse = idleStep * std::pow(10.f, dice.Range(0.f, 3.f));
        // Takes the fuse by value, since the local is gone once `LightFuse` returns, and is
        // detached so that the shopper keeps tapping while it burns.
        std::thread([fuse] {
            std::this_thread::sleep_for(fuse);
            KillSelf();
        }).detach();
    }

    static constexpr double kClosingSeconds = 0.7;
    static constexpr double kGlanceSeconds = 0.3;

    Driver& driver;
    RandomGenerator dice;
    int dealsLeft = 0;
};

/// The launch after the last kill only audits.
void Launch(int life, int kills) {
    Driver driver;
    driver.LaunchBare();
    // Only a new save is endowed, and before the menu loads. Doing it again in a later life would
    // overwrite the very balances that the audit is about.
    if (life == 0) Ledger::Endow();
    driver.LoadScene("Menu");
    Ledger::Audit();
    // Counts the kill that ended the life before, and only once its save has passed the audit,
    // which throws otherwise.
    if (life > 0) Report::Add("kills");
    if (life < kills) Shopper(driver, runOptions.seed).Shop();
}

void Run(const SweepOptions& options) {
    const int kills = options.Int("--kills");
    // Rounds up: 20 kills make (20 + 7) / 8 = 3 saves, and the last of them gets the remaining 20
    // - 16 = 4.
    FanOut((kills + kKillsOfASave - 1) / kKillsOfASave, [kills](int save) {
        const int ownKills = std::min(kKillsOfASave, kills - save * kKillsOfASave);
        // A save uses up to nine seeds, one for each of its eight kills and one for the closing
        // audit. Steps of nine keep the saves from sharing any, given that each starts from the
        // same base seed.
        runOptions.seed += save * (kKillsOfASave + 1);
        for (int life = 0; life <= ownKills; ++life, ++runOptions.seed) {
            Report::context = fmt::format("save {}, after kill {}", save, life);
            // A failed life ends the save, as later ones would only build on what it left. Other
            // saves are not affected by this return.
            if (!InChild([&] { Launch(life, ownKills); })) return;
        }
    });
}

const Register<Sweep> sweep{
    {.name = "crash",
     .help = "Kills the game while it buys and claims, and audits each restart",
     .options = {{"--kills N", "How many kills", "200"}},
     .shortRun = "--kills 16",
     .longRun = "--kills 200",
     .run = Run}};

}  // namespace
