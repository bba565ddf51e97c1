// `playtest campaign`: a new player goes through the story by touch alone, over simulated days,
// and spends only what the game has paid it.
#include <algorithm>
#include <map>
#include <ranges>

#include "battle/enemy/enemy_controller.h"
#include "battle/fighter/fight.h"
#include "core/time/timer_online_reward.h"
#include "data/data_cache.h"
#include "data/modes/story.h"
#include "data/rewards/gifts.h"
#include "data/rewards/shop_tables.h"
#include "data/variable_system.h"
#include "menu/heroes/hero_offer.h"
#include "menu/heroes/hero_stats.h"
#include "playtest/driver.h"
#include "playtest/fight_bot.h"
#include "playtest/options.h"
#include "playtest/process.h"
#include "playtest/registry.h"
#include "playtest/report.h"
#include "playtest/targets.h"

namespace {

constexpr double kLongestFight = 300;
/// A level that is not won in this many tries stops the player.
constexpr int kMostTries = 20;
constexpr int kMostDaysForTheStory = 90;
/// Each of the first levels is won at the first or second try.
constexpr int kEasyLevels = 5, kEasyTries = 2;
/// The levels between which a player who spends nothing is stopped.
constexpr std::pair kStopWithoutUpgrades{10, 50};
/// Losses on one day before a player who has nothing left to spend waits for the next.
constexpr int kTriesPerDay = 3;
constexpr int kMostDays = 365;
/// Taps on screens that pay or move by themselves come this far apart.
constexpr double kGlance = 0.4;
constexpr int kStepsPerGlance = 20;
constexpr int kMostMovesAtOnce = 1000;
constexpr int kMostClaimsAtOnce = 8;
/// Turns between the hero screen and the soul shop in one go.
constexpr int kMostVisitsAtOnce = 6;
/// A player looks at its quests and the star pass this often, and whenever it is stuck.
constexpr int kLevelsBetweenClaims = 10;

/// The screens that may stand in the way, and the button that puts each aside.
constexpr std::pair<std::string_view, std::string_view> kAsides[] = {
    {"FormTalk", "FormTalk.OnClickSkips"},
    {"FormGiftFreeHeroes", "FormGiftFreeHeroes.OnClickClose"},
    {"FormSaveMe", "FormSaveMe.CloseButton"},
    {"PopupGiftHero", "PopupGiftHero.Close"},
    {"PopupSkillUpgrade", "PopupSkillUpgrade.Close"},
    {"PopupEffectStar", "PopupEffectStar.Close"},
    {"PopupNoCoin", "PopupNoCoin.Close"},
    {"FormRate", "FormRate.Close"},
    {"FormPush", "FormPush.Close"},
    {"PopupGetCoin", "PopupGetCoin.Close"},
    {"FormDailyGift", "FormDailyGift.Close"},
    {"PopupDaillyChallenge", "PopupDaillyChallenge.Close"},
    {"FormTutorialUpgrade", "FormTutorialUpgrade.OnNextGuide"},
};

/// The controls that each lesson of the first fight asks for, and how long a thumb holds each.
struct LessonMove {
    Lesson::Step step;
    std::string_view target;
    double hold;
};
constexpr LessonMove kLessonMoves[] = {
    {Lesson::kStrike, "InputButton.OnMeleeAtk", 0},
    {Lesson::kCombo, "InputButton.OnMeleeAtk", 0},
    {Lesson::kQuickShot, "InputButton.OnAtkSkill1", 0},
    {Lesson::kCharge, "InputButton.OnPointDown[1]", 1},
    {Lesson::kPower1, "InputButton.OnPowerSkill_1[0]", 0},
    {Lesson::kBlock, "InputButton.OnPointDown[0]", 1.5},
    {Lesson::kTeleport, "InputButton.OnTeleport", 0},
    {Lesson::kPower2, "InputButton.OnPowerSkill_1[1]", 0},
};

/// The card lesson points at these, in turn; a tap that does not take is tried again.
constexpr std::string_view kCardLesson[] = {
    "FormMenu.OnClickChest",
    "ItemChest.OnClickOpenOne",
    "PopupOpenChest.Close",
    "FormShop.Close",
    "FormMenu.OnClickOpenInventory",
    "InventorySlot.OnClickShowItem",
    "TutorialUseCard.OnNextGuide",
    "TutorialUseCard.OnNextGuide",
    "PopupInforItem.OnClickEquip",
    "InventorySlot.OnClickShowItem",
    "TutorialUseCard.OnNextGuide",
    "TutorialUseCard.OnNextGuide",
    "TutorialUseCard.OnNextGuide",
    "PopupInforItem.Close",
    "FormHero.Close",
};

/// The battle power that the hero screen shows, now and at the hero's last level.
double PowerOf(const CharacterData& hero) {
    return HeroStats::Of(hero).battlePower;
}

double PowerAtTop(const CharacterData& hero) {
    CharacterData trained = hero;
    trained.level = hero.levelMax;
    return PowerOf(trained);
}

/// What a player who reads the hero screen does next with what it has: it trains the hero that
/// can grow strongest, breaks through once that is at its top, and then buys one that can grow
/// stronger still. Souls that a breakthrough lacks it buys in the soul shop, when the battle power
/// that they add costs fewer coins than that of the next hero.
struct Move {
    enum Kind { kBuy, kUpgrade, kBreakThrough, kBuySouls } kind;
    const CharacterData* hero;
    /// Of `kBuySouls`: how many it buys now.
    int souls = 0;

    std::string_view Button() const {
        constexpr std::string_view kButtons[] = {
            "FormHero.OnClickUnlock", "FormHero.OnClickUpgrade", "FormHero.OnClickBreakThrough"};
        return kButtons[kind];
    }

    static std::optional<Move> Next() {
        const CharacterData& hope = MostPromising();
        if (const CharacterData* buy = BestBuy(PowerAtTop(hope), false)) return Move{kBuy, buy};
        if (hope.level < hope.levelMax)
            return VariableSystem::Coins >= hope.coinUpgrade ? std::optional(Move{kUpgrade, &hope})
                                                             : std::nullopt;
        if (HeroOffer::CanBreakThrough(hope) && SoulsLacking(hope) == 0)
            return Move{kBreakThrough, &hope};
        if (const CharacterData* buy = BestBuy(PowerAtTop(hope), true)) return Move{kBuy, buy};
        return SoulsToBuy(hope);
    }

    /// The owned hero that the story's picker offers first.
    static const CharacterData& Strongest() { return Best(PowerOf); }

    /// The souls that the hero's next breakthrough asks for beyond those owned.
    static int SoulsLacking(const CharacterData& hero) {
        return std::max(0, hero.valueSoulsBreak - VariableSystem::GetCountSouls(hero.idSoulBreak));
    }

private:
    static const CharacterData& MostPromising() { return Best(PowerAtTop); }

    static const CharacterData& Best(double (*power)(const CharacterData&)) {
        return **std::ranges::max_element(DataCache::arrCharData, {}, [&](const HeroPtr& hero) {
            return hero->isUnlock ? power(*hero) : -1;
        });
    }

    /// The hero for sale that can grow strongest, beyond `bar`, and is affordable now.
    static const CharacterData* BestBuy(double bar, bool coinsToo) {
        const CharacterData* best = nullptr;
        for (const HeroPtr& hero : DataCache::arrCharData) {
            if (hero->isUnlock || HeroOffer::IsStoryHero(*hero) || !CanPay(*hero, coinsToo))
                continue;
            if (PowerAtTop(*hero) > (best ? PowerAtTop(*best) : bar)) best = hero.get();
        }
        return best;
    }

    static bool CanPay(const CharacterData& hero, bool coinsToo) {
        switch (hero.typeUnlock) {
        case TypeUnlock::Coin: return coinsToo && VariableSystem::Coins >= hero.coinUnlock;
        case TypeUnlock::CoinPvp: return VariableSystem::Gems >= HeroOffer::GemPrice(hero);
        case TypeUnlock::Souls:
            return VariableSystem::GetCountSouls(hero.idSoulUnlock) >= hero.coinUnlock;
        default: return false;
        }
    }

    /// The souls of the hope's next breakthrough that the shop sells it today, once it holds the
    /// coins for all that it lacks and they buy more battle power than coins spent on the next
    /// hero for coins, bought and trained, would.
    static std::optional<Move> SoulsToBuy(const CharacterData& hope) {
        const int lacking = SoulsLacking(hope);
        if (!HeroOffer::CanBreakThrough(hope) || lacking == 0) return std::nullopt;
        const SoulData& soul = SoulData::All().at(ToIndex(hope.idSoulBreak));
        const int today = soul.limitBuy - VariableSystem::SoulsBoughtInDay(soul.soulId).Get();
        const double price = static_cast<double>(lacking) * soul.priceCoin;
        if (today <= 0 || VariableSystem::Coins < price) return std::nullopt;

        CharacterData broken = hope;
        ++broken.indexBreakthrough;
        const double gain = PowerOf(broken) - PowerOf(hope);
        if (const CharacterData* next = NextForCoins(PowerAtTop(hope))) {
            const double nextPrice =
                next->coinUnlock +
                static_cast<double>(next->levelMax - next->level) * next->coinUpgrade;
            const double nextGain = PowerAtTop(*next) - PowerOf(hope);
            if (gain <= 0 || price / gain > nextPrice / nextGain) return std::nullopt;
        }
        return Move{kBuySouls, &hope, std::min(lacking, today)};
    }

    /// The cheapest hero for coins that can grow stronger than `bar`.
    static const CharacterData* NextForCoins(double bar) {
        const CharacterData* next = nullptr;
        for (const HeroPtr& hero : DataCache::arrCharData) {
            if (hero->isUnlock || HeroOffer::IsStoryHero(*hero) ||
                hero->typeUnlock != TypeUnlock::Coin || PowerAtTop(*hero) <= bar)
                continue;
            if (!next || hero->coinUnlock < next->coinUnlock) next = hero.get();
        }
        return next;
    }
};

class Player {
public:
    Player(Driver& game, bool upgrades) : driver(game), upgrades(upgrades) {}

    /// Plays until the story is won, `last` is reached, or it gives up. Gives the tries per level.
    std::map<int, int> Play(int last) {
        driver.Launch();
        FirstFight();
        std::map<int, int> tries;
        int lostToday = 0;
        while (VariableSystem::LevelMax <= last && !IsStoryWon()) {
            const int level = VariableSystem::LevelMax;
            if (tries[level] == kMostTries) break;
            if (upgrades && level % kLevelsBetweenClaims == 0 && tries[level] == 0) Collect();
            const bool spent = upgrades && Spend();
            if (!spent && lostToday >= kTriesPerDay) {
                WaitForMore();
                lostToday = 0;
            }
            ++tries[level];
            const bool won = PlayLevel(level);
            lostToday = won ? 0 : lostToday + 1;
            if (!won) continue;
            const CharacterData& hero = *DataCache::charHeroSelected;
            Report::Print(fmt::format("{}level {} won at try {} on day {}, by {} at level {}",
                                      Who(upgrades), level, tries[level], day + 1,
                                      EnumName(hero.charId), hero.level));
        }
        return tries;
    }

    int Days() const { return day + 1; }

    /// What begins each line that the player prints.
    static std::string_view Who(bool upgrades) { return upgrades ? "" : "without upgrades: "; }

    static bool IsStoryWon() {
        return VariableSystem::LevelMax == VariableSystem::levelStoryLimit &&
               ObscuredPrefs::GetInt(KeyData::keyPassLevelLimited) != 0;
    }

private:
    void FirstFight() {
        driver.Await("FormTutorialInGame", 60);
        while (IsOpen("FormTutorialInGame")) {
            if (driver.TryTap("FormTutorialInGame.OnNextGuide")) continue;
            Lesson::IsAt(Lesson::kMove) ? Walk() : Practise();
            driver.Wait(kGlance);
        }
        if (!PlayFight(driver, kLongestFight)) throw Failure("the first fight did not end");
        AwaitResult();
        TapPast("FormWin.OnClickHome");
    }

    void Walk() {
        driver.PushStick({1, 0});
        driver.Wait(0.3);
        driver.PushStick({});
    }

    void Practise() {
        for (const LessonMove& move : kLessonMoves) {
            if (!Lesson::IsAt(move.step)) continue;
            if (move.hold == 0) {
                driver.TryTap(move.target);
            } else if (Driver::Obstacle(ShownWidget(move.target)).empty()) {
                driver.Press(move.target);
                driver.Wait(move.hold);
                driver.Release(move.target);
            }
        }
    }

    void CardLesson() {
        for (const std::string_view target : kCardLesson) {
            TapPast(target);
            driver.Wait(1);
        }
    }

    /// Puts aside whatever covers the hub, until its play button takes a touch.
    void ToHub() {
        for (double waited = 0; waited < 60; waited += kGlance) {
            if (IsOpen("FormMenu") && FindShown("FormMenu.OnClickPlay") &&
                Driver::Obstacle(ShownWidget("FormMenu.OnClickPlay")).empty()) {
                if (!TimerOnlineReward::Instance()->isDoneRunTime) {
                    // The hub keeps the day's challenge at hand once its pop-up is put aside.
                    if (!upgrades || challengeDay == day ||
                        !driver.TryTap("FormMenu.OnClickOpenDailyChallenge"))
                        return;
                    driver.Wait(1);
                    if (!FindShown("PopupDaillyChallenge.OnClickAccept")) challengeDay = day;
                    continue;
                }
                driver.Tap("OnlineRewardBox.OnClickGetGiftOnline");
            }
            if (IsOpen("TutorialUseCard")) CardLesson();
            if (upgrades && challengeDay < day && IsOpen("PopupDaillyChallenge") &&
                FindShown("PopupDaillyChallenge.OnClickAccept")) {
                PlayChallenge();
                continue;
            }
            PutAside();
            driver.Wait(kGlance);
        }
        for (const Command& command : Registered<Command>())
            if (command.Name() == "tree") command.run(driver, {});
        throw Failure("the hub did not come free");
    }

    /// Gives whether such a screen is open.
    bool PutAside() {
        bool isAnyOpen = false;
        for (const auto& [screen, button] : kAsides) {
            if (!IsOpen(screen)) continue;
            if (driver.TryTap(button)) return true;
            isAnyOpen = true;
        }
        return isAnyOpen;
    }

    /// Puts a screen aside now and then; looking for them all at every step would be slow.
    void Glance() {
        if (++steps % kStepsPerGlance == 0) PutAside();
    }

    void PutAllAside() {
        for (double waited = 0; PutAside(); waited += kGlance) {
            if (waited > 30) throw Failure("a screen would not close");
            driver.Wait(kGlance);
        }
    }

    /// Taps once whatever has come over the button has been put aside.
    void TapPast(std::string_view target) {
        for (double waited = 0; !driver.TryTap(target); waited += kGlance) {
            if (waited > 30) driver.Tap(target);
            PutAllAside();
            driver.Wait(kGlance);
        }
    }

    /// From the hub to the result of the level, through the map.
    bool PlayLevel(int level) {
        ToHub();
        driver.Tap("FormMenu.OnClickPlay");
        driver.Tap("FormSelectMode.OnClickStoryMode");
        driver.Await("FormStory");
        driver.Wait(kGlance);
        const int first = SagaChoose::All().at(SagaChoose::IndexOfLevel(level)).sagaInfors.levelMin;
        driver.Tap(fmt::format("ItemLevelStory.OnClickSelectLevel[{}]", level - first));
        driver.Tap("FormPopupPlay.OnClickNext");
        driver.Await("FormSelectHeroStory");
        driver.Tap("FormSelectHeroStory.OnClickPlay");
        if (!driver.WaitUntil(
                [this] {
                    if (GameManager::Instance() && IsMatchRunning()) return true;
                    Glance();
                    return false;
                },
                60))
            throw Failure("level {} did not begin", level);
        if (!PlayFight(driver, kLongestFight)) throw Failure("level {} did not end", level);
        const bool won = AwaitResult();
        TapPast(won ? "FormWin.OnClickHome" : "FormLose.OnClickHome");
        return won;
    }

    /// The day's challenge, which the hub offers each morning: one fight, for coins and gems.
    void PlayChallenge() {
        // The pop-up takes no touch while it is still on its way in.
        for (double waited = 0; !driver.TryTap("PopupDaillyChallenge.OnClickAccept");
             waited += kGlance) {
            if (waited > 5) {
                challengeDay = day;
                return;
            }
            driver.Wait(kGlance);
        }
        challengeDay = day;
        driver.Await("FormSelectHeroStory");
        driver.Tap("FormSelectHeroStory.OnClickPlay");
        if (!driver.WaitUntil([] { return GameManager::Instance() && IsMatchRunning(); }, 60))
            throw Failure("the day's challenge did not begin");
        if (!PlayFight(driver, kLongestFight)) throw Failure("the day's challenge did not end");
        const bool shown = driver.WaitUntil(
            [this] {
                if (++steps % kStepsPerGlance != 0) return false;
                if (IsOpen("FormResultChallengeDaily")) return true;
                PutAside();
                return false;
            },
            60);
        if (!shown) throw Failure("no result after the day's challenge");
        driver.Wait(1);
        challengesWon += FindShown("FormResultChallengeDaily.objWin") != nullptr;
        ++challengesPlayed;
        TapPast("FormResultChallengeDaily.OnClickClose");
        driver.Await("FormMenu", 60);
    }

    bool AwaitResult() {
        const bool shown = driver.WaitUntil(
            [this] {
                if (++steps % kStepsPerGlance != 0) return false;
                if (IsOpen("FormWin") || IsOpen("FormLose")) return true;
                PutAside();
                return false;
            },
            60);
        if (!shown) throw Failure("no result after level {}", VariableSystem::levelCurrent);
        driver.Wait(1);
        return IsOpen("FormWin");
    }

    /// Buys, levels and breaks through while that makes the strongest hero stronger, on the hero
    /// screen and in the soul shop. Gives whether it spent anything.
    bool Spend() {
        ToHub();
        if (!Move::Next()) return false;
        const auto before = Holdings();
        // Souls bought lead back to the hero screen; a purchase that did not take ends the visit.
        for (int visits = 0; visits < kMostVisitsAtOnce; ++visits) {
            const std::optional<Move> move = Move::Next();
            if (!move) break;
            if (move->kind != Move::kBuySouls) {
                OnHeroScreen();
                continue;
            }
            const int lacking = Move::SoulsLacking(*move->hero);
            BuySouls(move->hero->idSoulBreak, move->souls);
            if (Move::SoulsLacking(*move->hero) == lacking) break;
        }
        return Holdings() != before;
    }

    /// What spending changes: the purse, and the heroes' progress.
    static std::array<int, 4> Holdings() {
        std::array<int, 4> held{VariableSystem::Coins, VariableSystem::Gems, 0, 0};
        for (const HeroPtr& hero : DataCache::arrCharData) {
            held[2] += hero->isUnlock;
            held[3] += hero->level + hero->indexBreakthrough;
        }
        return held;
    }

    void OnHeroScreen() {
        ToHub();
        driver.Tap("FormMenu.OnClickHero");
        driver.Await("FormHero");
        driver.Wait(1);
        for (int moves = 0; moves < kMostMovesAtOnce; ++moves) {
            if (IsOpen("FormTutorialUpgrade")) {
                // The lesson is the hero's first level, on the button that it points at.
                if (!driver.TryTap("FormTutorialUpgrade.OnNextGuide"))
                    driver.TryTap("FormHero.OnClickUpgrade");
                driver.Wait(kGlance);
                continue;
            }
            PutAllAside();
            const std::optional<Move> move = Move::Next();
            if (!move || move->kind == Move::kBuySouls) break;
            driver.TryTap("HeroList.OnSelectTabs[0]");
            // A popup that the last move brought may still be on its way.
            if (!driver.TryTap(fmt::format("HeroPlace.OnClickSelected[{}]", move->hero->id)) ||
                !driver.TryTap(move->Button())) {
                driver.Wait(kGlance);
                continue;
            }
            driver.Wait(move->kind == Move::kUpgrade ? 0.1 : 2);
        }
        PutAllAside();
        TapPast("FormHero.Close");
    }

    /// Buys that many souls of a kind for coins in the soul shop: it picks the kind, raises the
    /// amount and pays.
    void BuySouls(SoulsID kind, int souls) {
        ToHub();
        driver.Tap("FormMenu.OnClickOpenSoulManager");
        driver.Await("FormShopSoul");
        driver.Wait(kGlance);
        driver.Tap(fmt::format("FormShopSoul.OnClickSelectItem[{}]", ToIndex(kind)));
        for (int more = 1; more < souls; ++more) driver.Tap("FormShopSoul.OnClickIncrease");
        driver.Tap("FormShopSoul.OnClickBuySoulsByCoin");
        driver.Wait(1);
        PutAllAside();
        TapPast("FormSoulManager.Close");
        ++soulsBought;
    }

    /// Claims what the quests and the star pass hold, as a player does who sees them reached.
    void Collect() {
        ToHub();
        if (FindShown("FormMenu.objNotifyQuest")) {
            driver.Tap("FormMenu.OnClickOpenMissions");
            driver.Await("FormQuest");
            // Reached quests stand first, and a tap on any other does nothing.
            for (const std::string_view list : {"ViewMission", "ViewArchievement"}) {
                for (int claims = 0; claims < kMostClaimsAtOnce; ++claims) {
                    PutAllAside();
                    driver.TryTap(fmt::format("{}.OnClickGet[0]", list));
                    driver.Wait(kGlance);
                }
                driver.TryTap("FormQuest.OnSelectTabs[1]");
            }
            PutAllAside();
            TapPast("FormQuest.Close");
        }

        const auto& passSteps = BattlePassData::All();
        const int reached = static_cast<int>(std::ranges::count_if(passSteps, [](const auto& step) {
            return VariableSystem::StarCollect >= step.valueCondition;
        }));
        if (reached <= passClaimed) return;
        ToHub();
        driver.Tap("FormMenu.OnClickBattlePass");
        driver.Await("FormBattlePass");
        for (; passClaimed < reached; ++passClaimed) {
            for (const std::string_view side : {"Free", "Glory"}) {
                TapPast(fmt::format("ItemBattlePass.OnClickGift{}[{}]", side, passClaimed));
                driver.Wait(kGlance);
            }
        }
        PutAllAside();
        TapPast("FormBattlePass.Close");
    }

    /// Lets days pass until there is something to spend, or for one day if nothing ever is.
    void WaitForMore() {
        if (!upgrades) return NextDay();
        Collect();
        while (!Spend()) {
            NextDay();
            Collect();
        }
    }

    /// The next morning, back on the hub, with what the day brings.
    void NextDay() {
        if (++day >= kMostDays) throw Failure("the story was not won in {} days", kMostDays);
        const DateTime start = *DateTime::Parse(runOptions.now);
        driver.SetClock(start.Date().AddSeconds((day + 1.0 / 3) * 24 * 3600));
        driver.LoadScene("Menu");
        driver.Wait(3);
        ToHub();
    }

    Driver& driver;
    bool upgrades;
    int day = 0;
    int steps = 0;
    /// The steps of the star pass whose gifts it has claimed.
    int passClaimed = 0;

public:
    /// Visits to the soul shop.
    int soulsBought = 0;
    int challengesPlayed = 0, challengesWon = 0;

private:
    /// The day on which it last played, or was refused, the day's challenge.
    int challengeDay = -1;
};

/// The targets of the story's balance.
void Judge(bool upgrades, int last, const std::map<int, int>& tries, int won, int days) {
    if (upgrades) {
        if (won < last) Report::Fail(fmt::format("stopped at level {}", won + 1));
        if (days > kMostDaysForTheStory) Report::Fail(fmt::format("took {} days", days));
        for (const auto& [level, count] : tries)
            if (level <= kEasyLevels && count > kEasyTries)
                Report::Fail(fmt::format("level {} took {} tries", level, count));
        return;
    }
    const auto [earliest, latest] = kStopWithoutUpgrades;
    if ((won < last && won + 1 < earliest) || won >= latest)
        Report::Fail(fmt::format("without upgrades, the player won {} levels", won));
}

/// Plays the story once, as a player who spends what it earns or as one who spends nothing.
void Campaign(bool upgrades, int last, bool alone) {
    Driver::printsWarnings = false;
    Driver driver;
    Player player(driver, upgrades);
    const std::map<int, int> tries = player.Play(last);
    const int won = VariableSystem::LevelMax - (Player::IsStoryWon() ? 0 : 1);
    const CharacterData& hero = Move::Strongest();
    int breakthroughs = 0;
    for (const HeroPtr& each : DataCache::arrCharData) breakthroughs += each->indexBreakthrough;
    Report::Print(fmt::format(
        "{}strongest hero: {}, rank {}, level {}, breakthrough {}, {} of the {} {} "
        "that the next asks for; best battle power on record {}; {} visits to the "
        "soul shop, {} breakthroughs in all; {} of {} days' challenges won",
        Player::Who(upgrades), EnumName(hero.charId), EnumName(hero.rank), hero.level,
        hero.indexBreakthrough, VariableSystem::GetCountSouls(hero.idSoulBreak),
        hero.valueSoulsBreak, EnumName(hero.idSoulBreak), VariableSystem::StrongestHeroBP.Get(),
        player.soulsBought, breakthroughs, player.challengesWon, player.challengesPlayed));
    if (upgrades || alone) {
        Report::Set("levelsWon", won);
        Report::Set("days", player.Days());
        Report::Set("worstTries", std::ranges::max(tries | std::views::values));
    }
    // Without upgrades a player that reaches the last level has not been stopped.
    if (!upgrades) Report::Set("stoppedAt", won < last ? won + 1 : 0);
    Judge(upgrades, last, tries, won, player.Days());
}

/// Both players at once, unless only the one who spends nothing is asked for.
void Run(const SweepOptions& options) {
    const int last = options.Has("--to") ? options.Int("--to") : VariableSystem::levelStoryLimit;
    const bool onlyWithout = options.Has("--no-upgrades");
    FanOut(onlyWithout ? 1 : 2, [&](int job) {
        const bool upgrades = !onlyWithout && job == 0;
        const std::string to = options.Has("--to") ? fmt::format(" --to {}", last) : "";
        Report::context = upgrades ? "campaign" : "campaign without upgrades";
        Report::repeat = runOptions.CommandLine(
            fmt::format("campaign{}{}", upgrades ? "" : " --no-upgrades", to));
        Campaign(upgrades, last, onlyWithout);
    });
}

const Register<Sweep> sweep{
    {.name = "campaign",
     .help = "Plays the story from an empty save by touch alone, over simulated days, as a player "
             "who spends what it earns and as one who spends nothing",
     .options = {{"--to LEVEL", "The last level to win", ""},
                 {"--no-upgrades", "Spends nothing; being stopped is then no failure", ""}},
     .shortRun = "--to 5",
     .longRun = "",
     .run = Run}};

}  // namespace
