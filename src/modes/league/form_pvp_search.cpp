// The search for an opponent. It only ever finds a name: the opponent is always the computer.
#include "core/random_by_weight.h"
#include "data/variable_system.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/scene/binder.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "modes/league/form_pvp.h"
#include "modes/league/item_league_pvp.h"
#include "online/net_controller.h"
#include "platform/device.h"

namespace {
// Chances out of 100: the first for asking the server for a name, the second for a bot that
// appears as VIP.
constexpr float kRealNamePercent = 90, kVipPercent = 20;

// The draw returns the index of one of two weights, and index 0 is the hit: Chance(20) weighs 20
// against 80. Keep percent between 0 and 100, or one weight turns negative.
bool Chance(float percent) {
    return RandomByWeight::RandomTwoElement(percent, 100 - percent) == 0;
}
}  // namespace

void FormPvP::BindSearch(Binder& layout) {
    layout.Field("popupFindPlayer", popupFindPlayer);
    layout.Field("popupCheckInternet", popupCheckInternet);
    layout.Field("objLoadingCom", objLoadingCom);
    layout.Field("objFoundCom", objFoundCom);
    layout.Field("cardPlayerInFind", cardPlayerInFind);
    layout.Field("cardComInFind", cardComInFind);
    layout.Handler("OnRetryConnect", [this] { StartSequence(IERetryConnect()); });
    layout.Handler("OnCancelFind", &FormPvP::OnCancelFind);
    // The card's place in the list is also its league id, so each handler captures its own copy of
    // id.
    for (int id = 0; id < std::ssize(arrItemLeague); ++id) {
        arrItemLeague[id]->onPlay.Connect(*this, [this, id] { OnClickSelectLeagues(id); });
    }
}

// The type and prizes go into the shared match record because the result screen reads them from
// there.
void FormPvP::ChooseLeague(int id) {
    IdLeagueCurrent = id;
    VariableSystem::leagueMatch.luagueType = CurrentLeague().luagueType;
    VariableSystem::leagueMatch.giftMatch = CurrentLeague().giftMatch;
}

void FormPvP::OnClickSelectLeagues(int id) {
    ChooseLeague(id);
    objPopupLuagues->SetActive(false);
    InitFindPvp();
}

void FormPvP::InitFindPvp() {
    Log::Debug(" Init Find  INit");
    popupFindPlayer->SetActive(true);
    objLoadingCom->SetActive(true);
    objFoundCom->SetActive(false);
    cardPlayerInFind->Show(Contender::ThePlayer());

    GetRandomUserFromServer();
    StartSequence(IEFindOpponent(Random::Range(3, 7)));
}

// Either makes up a name at once or asks the server. The search doesn't wait for the reply: if
// none has come, or it has no rows, found.name stays empty and FindRandomBot makes up a contender.
void FormPvP::GetRandomUserFromServer() {
    if (!Chance(kRealNamePercent)) {
        Log::Debug("fake realname");
        found = Contender::MadeUp(found.avatar);
        return;
    }
    Log::Debug("random realname");
    nameRequest = StartSequence(
        NetController::instance->IEGetRandomUser([this](const std::vector<BoardRow>& rows) {
            if (rows.empty()) return;
            Log::Debug("_strNameBot: {}", rows.front().Name);
            found = Contender::Like(rows.front());
        }));
}

// The connection is tested after the wait, not at the start. Offline, the search ends in the
// pop-up, from which a retry starts a new one.
Sequence FormPvP::IEFindOpponent(int seconds) {
    co_await Seconds{static_cast<float>(seconds)};
    if (!Device::IsReachable()) {
        co_await IEShowFailConnect();
        co_return;
    }
    FindRandomBot();
    // FindRandomBot has just revealed the opponent's card; this second keeps it in view before
    // hero selection.
    co_await Seconds{1};
    popupFindPlayer->SetActive(false);
    InitSelectChar();
}

Sequence FormPvP::IEShowFailConnect() {
    objLoading->SetActive(true);
    co_await Seconds{1.5f};
    popupCheckInternet->SetActive(true);
    objLoading->SetActive(false);
}

Sequence FormPvP::IERetryConnect() {
    objLoading->SetActive(true);
    popupCheckInternet->SetActive(false);
    co_await Seconds{1};
    if (Device::IsReachable()) {
        objLoading->SetActive(false);
        // The renewed search tests the connection again after its own wait, so a second drop leads
        // back to the same pop-up.
        co_await IEFindOpponent(Random::Range(1, 3));
    } else {
        popupCheckInternet->SetActive(true);
    }
}

void FormPvP::OnCancelFind() {
    PlaySoundClick();
    EndSearch();
    popupCheckInternet->SetActive(false);
    popupFindPlayer->SetActive(false);
    objLoading->SetActive(false);
    objPopupLuagues->SetActive(true);
}

void FormPvP::FindRandomBot() {
    Log::Debug("Find Random Bot");
    Contender bot = found.name.empty() ? Contender::MadeUp(Contender::RandomAvatar()) : found;
    bot.isVip = Chance(kVipPercent);
    // Must follow the copy into bot, since it clears found.name.
    EndSearch();

    LeagueMatch& match = VariableSystem::leagueMatch;
    match.NameBot = bot.name;
    match.IdNationalBot = bot.country;
    match.IdAvtBot = bot.avatar;
    match.IsComVip = bot.isVip;

    objLoadingCom->SetActive(false);
    objFoundCom->SetActive(true);
    cardComInFind->Show(bot);
}

void FormPvP::EndSearch() {
    // A reply that came now would name the opponent of the next search.
    nameRequest.Stop();
    found.name.clear();
}

// Enters a league without the search pop-up. No name is requested here, so the bot is made up
// unless found still holds a name.
void FormPvP::SetInitLeagueAuto(int id) {
    ChooseLeague(id);
    objLoading->SetActive(true);
    CheckOpenLeauges();
    SetInforUserPvp();
    FormBase::Open();
    StartSequence(IEAutoShowInvitePvp());
}

Sequence FormPvP::IEAutoShowInvitePvp() {
    co_await Seconds{2};
    VariableSystem::gameMode = GameMode::Pvp;
    // Still needed without a search: it writes the bot's name, country, avatar and VIP flag into
    // the match record before hero selection.
    FindRandomBot();
    InitSelectChar();
}
