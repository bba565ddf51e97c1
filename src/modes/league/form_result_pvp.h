#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/form_base.h"
#include "data/modes/league_match.h"

class ContenderCard;
class Figure;

/// The end of a league match: both sides next to each other with what they won, and the ratings
/// that they give each other. It settles the match, and after a win it opens the card pick.
class FormResultPvp : public FormBase {
public:
    /// Only the first call counts and pays.
    void Init(bool isWinMatch);
    void Open() override;
    /// Shows the match's gems with those of the prize cards on top.
    void OnSetTextPvpCoin(int gemsFromCards);

private:
    enum Rating { kLike, kDislike, kReport };

    /// The widgets of one side; their ids end in "Player" or "Bot".
    struct Side {
        void Bind(Binder& layout, const std::string& suffix);
        void ShowOutcome(bool won, const GiftMatch& gift) const;

        Ref<ContenderCard> card;
        Ref<Figure> figure;
        Ref<Text> txtPB, txtRewardCoin, txtPvpCoin, txtPvpPoint, txtWinRate;
        /// Lost, won.
        std::vector<Ref<GameObject>> objSttResult;
        /// One for each rating, which flies to this side.
        std::vector<Ref<GameObject>> objRateFor;
    };

    void Bind(Binder& layout) override;
    static Sequence IEShowGiftCard();
    void SetTypeRate();
    void ShowRatingCounts();
    void OnClickSelectRate(int type);
    void ActiveMoveRate(const Side& receiver, int idRate);
    void OnClickClose();

    bool isGifted = false;
    bool isWinMatch = false;
    /// The ratings that the player has given the opponent on this screen, each at most once.
    std::array<bool, 3> isRated{};
    GiftMatch paid;

    Side player, bot;
    /// Defeat, victory.
    std::vector<Ref<GameObject>> arrTitleStt;
    Ref<GameObject> objLabelX2, objSelectTypeRate;
    Ref<Image> imgLeague;
    Ref<Text> txtLeague, txtLike, txtDislike, txtReport;
};

/// Says that a won match counts as lost because the connection is gone.
class PopupDisconnect : public FormBase {};
