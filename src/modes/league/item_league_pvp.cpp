/*
 * Fills one league's card and switches its lock cover. Show writes the look, prizes, progress and
 * conditions but leaves the lock alone, which is set through Locked and Unlocked and read back
 * from the cover itself. A tap on play is passed on through onPlay, so what follows is up to
 * whoever connects to it.
 */
#include "modes/league/item_league_pvp.h"

#include "data/heroes/ranks.h"
#include "engine/anim/figure.h"
#include "engine/scene/binder.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "modes/league/league_access.h"
#include "modes/league/league_rewards.h"

REGISTER_COMPONENT(ItemLeaguePvp);

void ItemLeaguePvp::Bind(Binder& layout) {
    layout.Field("imgColored", imgColored);
    layout.Field("imgEmblem", imgEmblem);
    layout.Field("imgWins", imgWins);
    layout.Field("figure", figure);
    layout.Field("txtName", txtName);
    layout.Field("txtRanks", txtRanks);
    layout.Field("txtCoins", txtCoins);
    layout.Field("txtGems", txtGems);
    layout.Field("txtPoints", txtPoints);
    layout.Field("txtWinRate", txtWinRate);
    layout.Field("txdtPlayerOnline", txdtPlayerOnline);
    layout.Field("objLock", objLock);
    layout.Field("objInforLock", objInforLock);
    layout.Field("imgLock", imgLock);
    layout.Field("imgInfor", imgInfor);
    layout.Field("objCondition", objCondition);
    layout.Field("imgCondition", imgCondition);
    layout.Field("txtCondition", txtCondition);
    layout.Handler("OnClickPlay", [this] { onPlay.Emit(); });
    layout.Handler("OnClickInforLock", [this] { ShowInforLock(!objInforLock->ActiveSelf()); });
}

void ItemLeaguePvp::Show(const League& league, const LeagueData& record) {
    for (const Ref<Image>& image : imgColored) image->SetMain(league.MainColor());
    imgEmblem->SetSprite(league.Emblem());
    txtName->SetText(league.Name());
    // The ranks run from lowest to best. Neither this list nor the heroes of the best rank may be
    // empty, as back() on an empty vector is undefined.
    const RankID best = league.rankCanPlay.back();
    figure->SetLook(ToIndex(Ranks::HeroesInRank(best).back()));
    txtRanks->SetText(Ranks::Label(league.rankCanPlay.front()) + " - " + Ranks::Label(best));

    const GiftMatch& gift = league.giftMatch;
    txtCoins->SetText(std::to_string(gift.giftCoins));
    // Gems are shown multiplied by the factor, unlike coins and points.
    txtGems->SetText(std::to_string(gift.giftPvpCoins * LeagueRewards::kGemFactor));
    txtPoints->SetText(std::to_string(gift.PvpPoint));

    // Compared by address, so league must refer into League::All(); a copy would never count as
    // the last. The last league shows its wins alone with a full bar, the others something like
    // "3/10".
    const bool isLast = &league == &League::All().back();
    const int won = record.matchWin, needed = league.pointNeedToNextLuague;
    txtWinRate->SetText(isLast ? std::to_string(won) : fmt::format("{}/{}", won, needed));
    imgWins->SetFill(isLast ? 1 : Ratio(static_cast<float>(won), static_cast<float>(needed)));
    txdtPlayerOnline->SetText(std::to_string(record.playerOnline));
    ShowConditions(league);
}

void ItemLeaguePvp::ShowConditions(const League& league) {
    // All lines are hidden first, as a league may have fewer conditions than the card has lines.
    for (const Ref<GameObject>& line : objCondition) line->SetActive(false);
    for (std::size_t i = 0; i < league.condition.size(); ++i) {
        const ConditionLeague& condition = league.condition[i];
        const bool holds = LeagueAccess::Holds(condition, league.luagueType);
        // at() throws if there are more conditions than lines. The texts and icons below are
        // indexed unchecked, so those lists must be as long as this one.
        objCondition.at(i)->SetActive(true);
        txtCondition[i]->SetText(LeagueAccess::Describe(condition, league.luagueType));
        imgCondition[i]->SetSprite(holds ? "icons/check" : "icons/close");
        imgCondition[i]->SetColor(holds ? Colors::kGreen : Colors::kRed);
    }
}

void ItemLeaguePvp::Unlocked() {
    objInforLock->SetActive(false);
    objLock->SetActive(false);
    figure->SetLocked(false);
}

void ItemLeaguePvp::Locked() {
    objLock->SetActive(true);
    figure->SetLocked(true);
    // A card locked again starts with the icons showing, not the note.
    ShowInforLock(false);
}

bool ItemLeaguePvp::IsLocked() const {
    return objLock->ActiveSelf();
}

void ItemLeaguePvp::ShowInforLock(bool shown) {
    objInforLock->SetActive(shown);
    imgLock->SetActive(!shown);
    imgInfor->SetActive(!shown);
}
