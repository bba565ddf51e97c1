// The hero pick, whose countdown builds the opponent and starts the fight.
#include <algorithm>

#include "core/random_by_weight.h"
#include "core/text/tr.h"
#include "data/data_cache.h"
#include "data/heroes/ranks.h"
#include "data/variable_system.h"
#include "engine/anim/figure.h"
#include "engine/base/enum.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/base/strings.h"
#include "engine/scene/binder.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "menu/hub/form_vs.h"
#include "menu/menu_manager.h"
#include "modes/league/form_pvp.h"
#include "modes/league/league_bot.h"
#include "screens/hero_grid.h"

using VariableSystem::leagueMatch;

namespace {
constexpr int kSecondsToChoose = 10;
constexpr float kSecondsToSeeOpponent = 3;

// The grid's lock and the click handler share this test, so a hero drawn as locked is also refused
// when clicked.
bool CanPlay(const League& league, const CharacterData& hero) {
    return hero.isUnlock && league.Admits(hero.rank);
}

/// The player's heroes with the latest first, whether the league admits them or not; then the rest.
std::vector<int> HeroOrder() {
    std::vector<int> owned, locked;
    for (const HeroPtr& hero : DataCache::arrCharData) {
        (hero->isUnlock ? owned : locked).push_back(hero->id);
    }
    // Reversed, so the last owned hero in the table leads, while the locked ones keep the table's
    // order. With 0, 3 and 5 owned and 1, 2 and 4 locked, the result is 5, 3, 0, 1, 2, 4.
    std::vector<int> rows(owned.rbegin(), owned.rend());
    rows.insert(rows.end(), locked.begin(), locked.end());
    return rows;
}

// The space before the first rank parts the list from the translated title. Ranks named B and B1,
// for example, would add " B, B+".
std::string RanksNote(const League& league) {
    std::string ranks;
    for (const RankID rank : league.rankCanPlay) {
        // Here only a "1" reads as a plus.
        ranks += (ranks.empty() ? " " : ", ") + ReplaceAll(EnumName(rank), "1", "+");
    }
    return Tr(Key::TitleCanChooseHero) + ranks;
}
}  // namespace

void FormPvP::BindPick(Binder& layout) {
    layout.Value("matchPlayed", matchPlayed);
    layout.Field("objPopupSelectHero", objPopupSelectHero);
    layout.Field("objLoadingWait", objLoadingWait);
    layout.Field("objArrowEnemy", objArrowEnemy);
    layout.Field("heroGrid", heroGrid);
    layout.Field("cardPlayerInPick", cardPlayerInPick);
    layout.Field("cardComInPick", cardComInPick);
    layout.Field("figureHero", figureHero);
    layout.Field("figureEnemy", figureEnemy);
    layout.Field("imgTimeLeft", imgTimeLeft);
    layout.Field("txtTimeCountdown", txtTimeCountdown);
    layout.Field("txtNote", txtNote);
    layout.Field("txtName", txtName);
    layout.Field("txtPower", txtPower);
    layout.Field("txtWinRate", txtWinRate);
    layout.Field("txtTotalWinning", txtTotalWinning);
    layout.Field("txtMatchWon", txtMatchWon);
    layout.Field("txtStrongestHero", txtStrongestHero);
    layout.Field("txtNameEnemy", txtNameEnemy);
    layout.Field("txtPowerEnemy", txtPowerEnemy);
    layout.Field("txtWinRateEnemy", txtWinRateEnemy);
    layout.Field("txtTotalWinningEnemy", txtTotalWinningEnemy);
    layout.Handler("OnClickSelectHero", &FormPvP::OnClickSelectHero);
    // Asks for the current league at each call and not while binding, so one function serves
    // whichever league is entered later.
    heroGrid->isLocked = [this](const CharacterData& hero) {
        return !CanPlay(CurrentLeague(), hero);
    };
}

// Expects the opponent's name, flag and avatar in leagueMatch and a filled arrLuagueData, as both
// are read here as they stand. It preselects the league's strongest hero, so a player who never
// clicks still goes into the fight with one.
void FormPvP::InitSelectChar() {
    objLoading->SetActive(false);
    objPopupSelectHero->SetActive(true);
    heroGrid->Show(HeroOrder());
    txtNote->SetText(RanksNote(CurrentLeague()));
    VariableSystem::IDHeroPvpSelected = VariableSystem::GetStrongestHeroBP(CurrentLeague());
    SetInfor(VariableSystem::IDHeroPvpSelected);
    // SetInfor has just put the preselected id into IdSelect.
    heroGrid->ScrollTo(IdSelect);

    const LeagueData& record = arrLuagueData.at(IdLeagueCurrent);
    leagueMatch.matchWinInLeague = record.matchWin;
    leagueMatch.matchPlayedInLeague = record.matchPlayed;
    cardPlayerInPick->Show(Contender::ThePlayer());
    txtTotalWinning->SetText(std::to_string(VariableSystem::TotalCoinInPvp));
    txtWinRate->SetText(fmt::format("{}%", winRate));
    txtMatchWon->SetText(fmt::format("{}/{}", totalWon, totalPlayed));
    txtStrongestHero->SetText(VariableSystem::NameHeroStrongest.Get());
    cardComInPick->Show(Contender::BotOf(leagueMatch));
    StartSequence(IERunTimeToPlay());
}

void FormPvP::OnClickSelectHero(int id) {
    // From 0 on the choice is closed, although the form stays up for that last second and three
    // more. IdSelect and BPPlayer therefore cannot change while the opponent is built and shown.
    if (timeCountdown <= 0 || !CanPlay(CurrentLeague(), *DataCache::arrCharData.at(id))) return;
    SetInfor(id);
}

void FormPvP::SetInfor(int id) {
    const CharacterData& hero = *DataCache::arrCharData.at(id);
    IdSelect = id;
    // Stored with each choice, so leagueMatch holds the power of the latest hero by the time the
    // opponent is drawn.
    leagueMatch.BPPlayer = LeagueBot::PowerOf(hero);
    heroGrid->Select(id);
    figureHero->SetLook(ToIndex(hero.charId));
    figureHero->Widget::Play("bump");
    txtName->SetText(hero.name);
    txtPower->SetText(std::to_string(leagueMatch.BPPlayer));
}

Sequence FormPvP::IERunTimeToPlay() {
    // Shows 10 down to 0 for a second each, so the loop lasts eleven seconds and clicks count
    // during the first ten. The field ends at -1, which OnClickSelectHero still takes as closed.
    for (timeCountdown = kSecondsToChoose; timeCountdown >= 0; --timeCountdown) {
        txtTimeCountdown->SetText(std::to_string(timeCountdown));
        txtTimeCountdown->Play("punch");
        // The cast keeps the fraction: 7 of 10 fills 0.7, where a division of whole numbers would
        // give 0.
        imgTimeLeft->SetFill(static_cast<float>(timeCountdown) / kSecondsToChoose);
        co_await Seconds{1};
    }
    Log::Debug("TO PlayGame");
    RandomEnemy();
    co_await Seconds{kSecondsToSeeOpponent};

    // Until now clicks have moved only IdSelect; the final choice is published here, before formVS
    // opens.
    VariableSystem::IDSelected = IdSelect;
    DataCache::charHeroSelected = DataCache::arrCharData.at(IdSelect);
    objPopupSelectHero->SetActive(false);
    Menu().formVS->Open();
}

void FormPvP::RandomEnemy() {
    // This number is set by the layout and is not the player's count of matches, which is
    // totalPlayed.
    if (matchPlayed != 0) {
        leagueMatch.typeOppnent = LeagueBot::TypeForWinRate(winRate);
    } else {
        const bool isStrong = RandomByWeight::RandomTwoElement(50, 50) == 0;
        leagueMatch.typeOppnent = isStrong ? TypeOppnent::Strong : TypeOppnent::Weak;
    }
    // The strength type is chosen first, then the opponent is drawn, then sent into the fight. The
    // figure and texts below read IdBot and BpBot from the same match, so they show the opponent
    // who will fight.
    LeagueBot::Draw(CurrentLeague(), leagueMatch);
    LeagueBot::SendIntoFight(leagueMatch);
    leagueMatch.WinRate = leagueMatch.GetWinRateBot(winRate);

    const CharacterData& hero = *DataCache::arrCharData.at(leagueMatch.IdBot);
    figureEnemy->SetLook(ToIndex(hero.charId));
    txtNameEnemy->SetText(hero.name);
    txtPowerEnemy->SetText(std::to_string(leagueMatch.BpBot));
    txtWinRateEnemy->SetText(fmt::format("{}%", leagueMatch.WinRate));
    // For show only: the sum is made up here and stored nowhere.
    txtTotalWinningEnemy->SetText(std::to_string(Random::Range(1000, 8000)));
    objLoadingWait->SetActive(false);
    objArrowEnemy->SetActive(true);
}
