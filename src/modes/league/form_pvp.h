#pragma once

#include <vector>

#include "core/form_base.h"
#include "data/modes/leagues.h"
#include "engine/scene/world.h"
#include "modes/league/contender.h"

class Figure;
class FormShopPvp;
class HeroGrid;
class ItemLeaguePvp;
class ScrollList;

/// The leagues' screen, in three stages: the seven leagues beside the player's record
/// (form_pvp.cpp), the search for an opponent (form_pvp_search.cpp), and the hero pick, whose
/// countdown ends in the fight (form_pvp_pick.cpp). It writes the match into
/// `VariableSystem::leagueMatch` as it goes.
class FormPvP : public FormBase {
public:
    void Open() override;
    /// Back to the mode hub.
    void Close() override;

    /// Locks and unlocks the leagues, and counts the achievement of each open one.
    void CheckOpenLeauges();
    /// Shows the player's name, avatar and flag afresh.
    void OnSetInforUser();
    /// Shows the gem balance in plain digits; the league shop calls it as it closes.
    void SetCoinPvp();
    /// Enters a league from an invitation: no search, and no check of the connection.
    void SetInitLeagueAuto(int id);

    /// The player's place on the league board; -1 until the server has told.
    int yourRank = -1;

private:
    void Bind(Binder& layout) override;
    void BindSearch(Binder& layout);
    void BindPick(Binder& layout);
    const League& CurrentLeague() const { return League::All().at(IdLeagueCurrent); }

    void InitLeagues();
    void OnChangeStateLeague(int id, bool isActive);
    void SetInforUserPvp();
    void OnSetRewardEndPvp();
    void OnGetYourRank();
    void OnErrorCallbackYourRank();
    void OnGetLeaderboard();
    void OnClickShop();

    void ChooseLeague(int id);
    void OnClickSelectLeagues(int id);
    void InitFindPvp();
    void GetRandomUserFromServer();
    Sequence IEFindOpponent(int seconds);
    Sequence IEShowFailConnect();
    Sequence IERetryConnect();
    Sequence IEAutoShowInvitePvp();
    void OnCancelFind();
    void FindRandomBot();
    void EndSearch();

    void InitSelectChar();
    void OnClickSelectHero(int id);
    void SetInfor(int id);
    Sequence IERunTimeToPlay();
    void RandomEnemy();

    int IdLeagueCurrent = 0;
    std::vector<LeagueData> arrLuagueData;
    /// Over all leagues; the rate is in percent.
    int totalWon = 0, totalPlayed = 0, winRate = 0;

    Ref<GameObject> objPopupLuagues, objLoading, objLoadingRank;
    Ref<ScrollList> scrollLeagues;
    std::vector<Ref<ItemLeaguePvp>> arrItemLeague;
    Ref<ContenderCard> cardInSelectLeague;
    Ref<Text> txtPvpRank, txtWinRateInleague, txtMatchWin, txtPvpPoint, txtYourUnlocked, txtCoinPvp;
    Ref<Text> txtNameHeroStrongest, txtBPHeroStrongest;
    SceneRef<FormShopPvp> formShopPvp;

    /// Whom the search has turned up so far: nobody while the name is empty.
    Contender found;
    SequenceHandle nameRequest;
    Ref<GameObject> popupFindPlayer, popupCheckInternet, objLoadingCom, objFoundCom;
    Ref<ContenderCard> cardPlayerInFind, cardComInFind;

    int IdSelect = 0;
    int timeCountdown = 0;
    /// With 0, a coin's toss and not the player's win rate says how strong the opponent is.
    int matchPlayed = 1;
    Ref<GameObject> objPopupSelectHero, objLoadingWait, objArrowEnemy;
    Ref<HeroGrid> heroGrid;
    Ref<ContenderCard> cardPlayerInPick, cardComInPick;
    Ref<Figure> figureHero, figureEnemy;
    Ref<Image> imgTimeLeft;
    Ref<Text> txtTimeCountdown, txtNote, txtName, txtPower, txtWinRate, txtTotalWinning;
    Ref<Text> txtMatchWon, txtStrongestHero;
    Ref<Text> txtNameEnemy, txtPowerEnemy, txtWinRateEnemy, txtTotalWinningEnemy;
};
