/*
 * Builds hero cells from markup and checks the tint of their pictures, then checks how rank
 * colours are shared. The fixture's helper makes a fresh cell for each call and shows hero 1 in
 * it, so its two flags are the only things that vary. The colour test works on plain values and
 * needs no fixture.
 */
#include "screens/hero_cell.h"

#include <algorithm>

#include "engine/scene/blueprint.h"
#include "engine/ui/image.h"
#include "support/data_test.h"

namespace {

constexpr Color kGreyRank = Color::Bytes(169, 162, 162, 255);

class HeroCellLook : public DataTest {
protected:
    /// Whether a cell of that kind greys any of its pictures for the hero.
    static bool GreysRank(bool silhouettes, bool isLocked) {
        // The flag is written into the markup, so it is settled when the cell is instantiated,
        // before Show runs.
        GameObject& root = Blueprint::FromText(fmt::format("<include src='screens/parts/hero_face' "
                                                           "silhouettes='{}'/>",
                                                           silhouettes))
                               .Instantiate();
        HeroCell& cell = *root.GetComponentInChildren<HeroCell>();
        cell.Show(Hero(1), isLocked);
        const auto images = cell.Object().GetComponentsInChildren<Image>();
        return std::ranges::any_of(images,
                                   [](const Image* image) { return image->Main() == kGreyRank; });
    }
};

TEST_F(HeroCellLook, OnlyTheHeroScreensOwnListGreysALockedHerosRank) {
    EXPECT_TRUE(GreysRank(false, true));
    EXPECT_FALSE(GreysRank(false, false));
    EXPECT_FALSE(GreysRank(true, true)) << "a picker shows a silhouette instead";
}

TEST(RankColours, RanksOfOneColourGroupShareIt) {
    using enum RankID;
    const std::vector<std::vector<RankID>> groups{
        {E, D, E1, D1}, {C, B, A, A1, B1, C1, B2, A2}, {S, S1, S2},
        {SS, SS1},      {SL, SL1, SL2, SSL, SSL1},     {BE, BE1}};
    for (const std::vector<RankID>& group : groups) {
        for (const RankID rank : group) {
            EXPECT_EQ(RankColor(rank), RankColor(group.front())) << EnumName(rank);
        }
    }
    // Without these two checks, one colour shared by all ranks would pass the loop above.
    EXPECT_NE(RankColor(C), RankColor(D));
    EXPECT_NE(RankColor(A), RankColor(S));
}

}  // namespace
