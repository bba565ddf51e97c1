/*
 * Settles a finished league match and shows both sides' outcome, prizes and ratings. Init keeps
 * what was paid, fills both sides from the shared leagueMatch and then calls Open, which draws the
 * opponent's rating and, after a win, starts the wait for the card pick. Gems from the prize cards
 * come back through OnSetTextPvpCoin and are added to the kept amount on display. Both sides run
 * through the same Side code, told apart by the suffix of their widget ids.
 */
#include "modes/league/form_result_pvp.h"

#include <algorithm>
#include <utility>

#include "battle/fighter/fight.h"
#include "core/util/formats.h"
#include "data/data_cache.h"
#include "data/heroes/ranks.h"
#include "data/variable_system.h"
#include "engine/anim/figure.h"
#include "engine/base/random.h"
#include "engine/scene/binder.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "modes/league/contender.h"
#include "modes/league/form_gift_card.h"
#include "modes/league/league_bot.h"
#include "modes/league/league_rewards.h"
#include "online/net_controller.h"
#include "screens/form_loading.h"

REGISTER_COMPONENT(FormResultPvp);
REGISTER_COMPONENT(PopupDisconnect);

using VariableSystem::leagueMatch;

namespace {
constexpr float kCardPickDelay = 1.5f;
constexpr float kLyingInset = 40;  ///< design pixels
const Color kRaisedColor = Color::Bytes(87, 231, 48, 255);

// A bool can serve as the index: false shows entry 0, lost, and true shows entry 1, won. An index
// that matches no entry, such as -1, hides them all.
void ShowOnly(const std::vector<Ref<GameObject>>& objects, int shown) {
    for (int i = 0; i < std::ssize(objects); ++i) objects[i]->SetActive(i == shown);
}

/// No opponent is shown with more power than its hero can have.
int ShownPower(const CharacterData& hero, int power) {
    // Ranks ordered after SSL use ratio index 0. The limit from PowerAtLastLevel must not be
    // negative, as clamp needs its bounds in order.
    const int ratioIndex = Ranks::Order(hero.rank);
    const bool hasRatio = ratioIndex <= Ranks::Order(RankID::SSL);
    return std::clamp(power, 0, LeagueBot::PowerAtLastLevel(hero, hasRatio ? ratioIndex : 0));
}
}  // namespace

// The suffix completes each id: "card" with "Bot" binds "cardBot".
void FormResultPvp::Side::Bind(Binder& layout, const std::string& suffix) {
    layout.Field("card" + suffix, card);
    layout.Field("figure" + suffix, figure);
    layout.Field("txtPB" + suffix, txtPB);
    layout.Field("txtRewardCoin" + suffix, txtRewardCoin);
    layout.Field("txtPvpCoin" + suffix, txtPvpCoin);
    layout.Field("txtPvpPoint" + suffix, txtPvpPoint);
    layout.Field("txtWinRate" + suffix, txtWinRate);
    layout.Field("objSttResult" + suffix, objSttResult);
    layout.Field("objRateFor" + suffix, objRateFor);
}

void FormResultPvp::Side::ShowOutcome(bool won, const GiftMatch& gift) const {
    ShowOnly(objSttResult, won);
    if (won) {
        figure->Play("victory");
    } else {
        // It falls backwards, towards the screen's edge; it lies a little further in to stay whole.
        figure->Play("die", false);
        figure->Object().localPosition.x = figure->flipX ? -kLyingInset : kLyingInset;
    }
    figure->SetAura(won);
    txtRewardCoin->SetText(std::to_string(gift.giftCoins));
    txtPvpCoin->SetText(std::to_string(gift.giftPvpCoins));
    txtPvpPoint->SetText(std::to_string(gift.PvpPoint));
}

void FormResultPvp::Bind(Binder& layout) {
    FormBase::Bind(layout);
    player.Bind(layout, "Player");
    bot.Bind(layout, "Bot");
    layout.Field("arrTitleStt", arrTitleStt);
    layout.Field("objLabelX2", objLabelX2);
    layout.Field("objSelectTypeRate", objSelectTypeRate);
    layout.Field("imgLeague", imgLeague);
    layout.Field("txtLeague", txtLeague);
    layout.Field("txtLike", txtLike);
    layout.Field("txtDislike", txtDislike);
    layout.Field("txtReport", txtReport);
    layout.Handler("OnClickSelectRate", &FormResultPvp::OnClickSelectRate);
    layout.Handler("OnClickClose", &FormResultPvp::OnClickClose);
}

void FormResultPvp::Init(bool won) {
    isWinMatch = won;
    // The exchange sets the flag and returns its old value, so Settle runs on the first call and
    // later calls redraw from the stored paid.
    if (!std::exchange(isGifted, true)) paid = LeagueRewards::Settle(leagueMatch, won);
    NetController::instance->SendDataToServer();

    const League& league = League::All().at(ToIndex(leagueMatch.luagueType));
    ShowOnly(arrTitleStt, won);
    imgLeague->SetSprite(league.Emblem());
    txtLeague->SetText(league.Name());
    objLabelX2->SetActive(won);

    // The stored counts are taken as those before this match, so it is added here. With 6 wins in
    // 10 matches, a victory asks for the rate of 7 in 11 and a defeat for 6 in 11.
    const int winRate = LeagueRewards::WinRate(leagueMatch.matchWinInLeague + (won ? 1 : 0),
                                               leagueMatch.matchPlayedInLeague + 1);
    player.card->Show(Contender::ThePlayer());
    player.figure->SetLook(ToIndex(DataCache::charHeroSelected->charId));
    player.txtPB->SetText(Utils::formatStringWithDot(leagueMatch.BPPlayer));
    player.txtWinRate->SetText(fmt::format("{}%", winRate));
    player.ShowOutcome(won, paid);

    const CharacterData& botHero = *DataCache::arrCharData.at(leagueMatch.IdBot);
    bot.card->Show(Contender::BotOf(leagueMatch));
    bot.figure->SetLook(ToIndex(botHero.charId));
    bot.txtPB->SetText(Utils::formatStringWithDot(ShownPower(botHero, leagueMatch.BpBot)));
    bot.txtWinRate->SetText(fmt::format("{}%", leagueMatch.WinRate));
    // The bot's prizes are for display: the league's own if it won, an empty gift if it lost. The
    // player's side shows what Settle returned.
    bot.ShowOutcome(!won, won ? GiftMatch{} : leagueMatch.giftMatch);
    // Comes last because Open reads isWinMatch, set above.
    Open();
}

void FormResultPvp::Open() {
    FormBase::Open();
    objSelectTypeRate->SetActive(true);
    SetTypeRate();
    if (isWinMatch) StartSequence(IEShowGiftCard());
}

Sequence FormResultPvp::IEShowGiftCard() {
    co_await Seconds{kCardPickDelay};
    // The gem budget is tested after the delay, so it is the state at that moment that decides
    // whether the cards open.
    if (LeagueRewards::IsGemBudgetLeft()) Fight().formGiftCard->Open();
}

// Expects the total from the cards, not the latest gain, because it adds to paid each time. With
// 10 paid, calls with 5 and then 8 show 15 and then 18.
void FormResultPvp::OnSetTextPvpCoin(int gemsFromCards) {
    player.txtPvpCoin->SetText(std::to_string(paid.giftPvpCoins + gemsFromCards));
    player.txtPvpCoin->SetColor(kRaisedColor);
}

void FormResultPvp::SetTypeRate() {
    ShowRatingCounts();
    // The opponent never reports the player: on that draw it says nothing.
    const int rating = Random::Range(0, 3);
    if (rating == kReport) return;
    // The conditional yields the counter itself, so it rises at once. The screen keeps the old
    // count until the timer below redraws it.
    ++(rating == kLike ? VariableSystem::TypeRateLike : VariableSystem::TypeRateDislike);
    After(static_cast<float>(Random::Range(3, 5)), [this, rating] {
        ActiveMoveRate(player, rating);
        ShowRatingCounts();
    });
}

void FormResultPvp::ShowRatingCounts() {
    txtLike->SetText(std::to_string(VariableSystem::TypeRateLike));
    txtDislike->SetText(std::to_string(VariableSystem::TypeRateDislike));
    txtReport->SetText(std::to_string(VariableSystem::TypeRateReport));
}

void FormResultPvp::OnClickSelectRate(int type) {
    // A type already given returns here, before the selector is hidden. at() throws on a type
    // outside the three ratings.
    if (std::exchange(isRated.at(type), true)) return;
    objSelectTypeRate->SetActive(false);
    ActiveMoveRate(bot, type);
}

// Sides are compared by address, so receiver must be the player or bot member itself; a copy would
// match neither. The other side's icons are cleared, so a new rating replaces the one in view.
void FormResultPvp::ActiveMoveRate(const Side& receiver, int idRate) {
    for (const Side* side : {&player, &bot}) {
        ShowOnly(side->objRateFor, side == &receiver ? idRate : -1);
    }
}

void FormResultPvp::OnClickClose() {
    // Set before loading starts, so that it is in place when the next scene comes up.
    VariableSystem::isOpenPvpModeFormGame = true;
    Fight().formLoading->Init("Menu", 1);
}
