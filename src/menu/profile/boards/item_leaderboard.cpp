/*
 * Fills one board row with its place, name, flag and score, once BoardScreen has made the row from
 * a blueprint.
 */
#include "menu/profile/boards/item_leaderboard.h"

#include "core/util/formats.h"
#include "data/countries.h"
#include "engine/scene/binder.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "online/net_controller.h"

REGISTER_COMPONENT(ItemLeaderboard);

void ItemLeaderboard::Bind(Binder& layout) {
    // A row's layout may have no text for the place, so Init tests this reference before it
    // writes.
    layout.OptionalField("txtRank", txtRank);
    layout.Field("txtName", txtName);
    layout.Field("txtScore", txtScore);
    layout.Field("imgFlagNational", imgFlagNational);
}

void ItemLeaderboard::Init(int rank, const BoardRow& row, double score) {
    if (txtRank) txtRank->SetText(std::to_string(rank));
    txtName->SetText(row.Name);
    imgFlagNational->SetSprite(Countries::Flag(Countries::Known(row.IdNational)));
    txtScore->SetText(Utils::GetCompactNumber(score));
}
