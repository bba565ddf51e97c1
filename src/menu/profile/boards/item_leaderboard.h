/*
 * Declares the row that BoardScreen instantiates and then fills through Init.
 */
#pragma once

#include "engine/scene/component.h"

class Image;
class Text;
struct BoardRow;

/// One player's line of a leaderboard.
class ItemLeaderboard : public Component {
public:
    // The score is passed separately because each board ranks by a different field of the row.
    void Init(int rank, const BoardRow& row, double score);

private:
    void Bind(Binder& layout) override;

    Ref<Text> txtRank, txtName, txtScore;
    Ref<Image> imgFlagNational;
};
