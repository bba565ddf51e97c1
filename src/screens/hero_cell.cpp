/*
 * Turns a hero's record into a cell: portrait, rank colours, lock, level and stars. Three values
 * read from the layout choose which parts show and how a locked hero looks, so one class can serve
 * different lists. `RankColor` and `ShowBreakthroughStars` use no cell state and can be called
 * without a cell.
 */
#include "screens/hero_cell.h"

#include "core/text/tr.h"
#include "data/heroes/character_data.h"
#include "data/heroes/ranks.h"
#include "engine/anim/portrait.h"
#include "engine/scene/binder.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

REGISTER_COMPONENT(HeroCell);

namespace {
constexpr Color kLockedRank = Color::Bytes(169, 162, 162, 255);
}  // namespace

Color RankColor(RankID rank) {
    using enum RankID;
    switch (rank) {
    case E:
    case D:
    case E1:
    case D1: return Color::Bytes(143, 160, 200, 255);
    case C:
    case B:
    case A:
    case A1:
    case B1:
    case C1:
    case B2:
    case A2: return Colors::kBlue;
    case S:
    case S1:
    case S2:
    case SS:
    case SS1: return Colors::kGold;
    default: return Colors::kRed;
    }
}

void HeroCell::Bind(Binder& layout) {
    layout.Value("showsProgress", showsProgress);
    layout.Value("showsRank", showsRank);
    layout.Value("silhouettes", silhouettes);
    layout.Field("imgAvt", imgAvt);
    layout.Field("imgFrame", imgFrame);
    layout.Field("imgRank", imgRank);
    layout.Field("txtRank", txtRank);
    layout.Field("txtLevel", txtLevel);
    layout.Field("objStrip", objStrip);
    layout.Field("objLock", objLock);
    layout.Field("objSelected", objSelected);
    layout.Field("arrImgStars", arrImgStars);
}

void HeroCell::Show(const CharacterData& hero, bool isLocked) {
    imgAvt->SetLook(ToIndex(hero.charId));
    imgAvt->SetSilhouette(isLocked && silhouettes);
    if (showsRank) imgFrame->SetMain(RankColor(hero.rank));
    imgRank->Object().SetActive(showsRank);
    // Grey only when the hero is locked and keeps his colours; beside a silhouette the badge keeps
    // its rank colour.
    imgRank->SetMain(isLocked && !silhouettes ? kLockedRank : RankColor(hero.rank));
    txtRank->SetText(Ranks::Label(hero.rank));
    objLock->SetActive(isLocked);
    // Follows ownership in the record, not `isLocked`: a hero who is owned but locked by a
    // screen's own rule can show both lock and strip.
    objStrip->SetActive(showsProgress && hero.isUnlock);
    txtLevel->SetText(TrNumbered("HeroCellLevel", hero.level));
    ShowBreakthroughStars(arrImgStars, hero.indexBreakthrough);
}

void ShowBreakthroughStars(const std::vector<Ref<Image>>& stars, int breakthrough) {
    const int count = static_cast<int>(stars.size());
    for (int i = 0; i < count; ++i) {
        stars[i]->SetActive(i < breakthrough);
        // With 5 stars and a breakthrough of 7, all are lit and stars 0 and 1 turn red, as 1 + 5 <
        // 7 but 2 + 5 is not.
        stars[i]->SetSprite(i + count < breakthrough ? "icons/star_red" : "icons/star");
    }
}
