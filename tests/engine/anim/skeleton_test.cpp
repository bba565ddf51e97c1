/*
 * Plays clips on a Skeleton and measures where its sockets and poses stand after a set number of
 * steps. Most tests choose a look or a clip, advance the world with Steps or Wait, and compare
 * positions before and after. Two sets of sockets are kept apart throughout: those for the rules,
 * which ignore drawnSize, and those of the picture, which follow it. Likewise a freeze holds the
 * drawn pose while the current pose runs on.
 */
#include "engine/anim/skeleton.h"

#include "engine/assets/assets.h"
#include "support/world_test.h"

namespace {
class SkeletonTest : public WorldTest {
protected:
    Skeleton& skeleton = GameObject::Create().AddComponent<Skeleton>();
};

TEST_F(SkeletonTest, AStrikeReachesItsFoeInTime) {
    struct Strike {
        const char* clip;
        Socket limb;
        int steps;
    };
    // The steps say when each blow must have reached its foe: four for the single strikes, nine
    // for the finishers. At that step the limb must be 1.2 to 1.6 along x, so a clip that is
    // retimed or shortened fails here.
    for (const auto [clip, limb, steps] : {Strike{"punch_a", Socket::HandFront, 4},
                                           {"punch_b", Socket::HandBack, 4},
                                           {"kick_a", Socket::FootBack, 4},
                                           {"kick_b", Socket::FootFront, 4},
                                           {"finisher_a", Socket::HandFront, 9},
                                           {"finisher_b", Socket::FootFront, 9}}) {
        skeleton.Play(clip, false);
        Steps(steps);
        EXPECT_NEAR(skeleton.SocketPosition(limb).x, 1.4f, 0.2f) << clip;
    }
}

TEST_F(SkeletonTest, FeetStayPlantedWhileEveryBodyBreathes) {
    for (const char* look : {"0", "34", "giant_1"}) {
        skeleton.SetLook(look);
        const Vec2 foot = skeleton.SocketPosition(Socket::FootFront);
        const float head = skeleton.SocketPosition(Socket::Head).y;
        // No clip has been played, so this runs the idle clip a skeleton starts with. The foot
        // must match exactly afterwards, while the head need only have moved.
        Steps(13);
        EXPECT_EQ(skeleton.SocketPosition(Socket::FootFront), foot) << look;
        EXPECT_NE(skeleton.SocketPosition(Socket::Head).y, head) << look;
        // Sockets are measured from the hips, so the soles lie about kHipHeight below zero for
        // every look.
        EXPECT_NEAR(foot.y, -Skeleton::kHipHeight, 0.2f) << look;
    }
}

TEST_F(SkeletonTest, ALargerDrawingGrowsFromTheSolesAndLeavesTheRulesSockets) {
    constexpr float kLarger = 1.35f;
    // Growth is measured from this point, so the feet stay on the ground: a socket 1 above the
    // soles is drawn 1.35 above them.
    const Vec2 soles{0, -Skeleton::kHipHeight};
    for (const char* look : {"0", "giant_1"}) {
        skeleton.SetLook(look);
        for (const Socket socket : EnumValues<Socket>()) {
            // The round before left the size at 1.35, so it must go back to 1 before the usual
            // place is read.
            skeleton.drawnSize = 1;
            const Vec2 usual = skeleton.SocketPosition(socket);
            EXPECT_EQ(skeleton.SocketPositions().at(ToIndex(socket)), usual);
            skeleton.drawnSize = kLarger;
            const Vec2 grown = soles + (usual - soles) * kLarger;
            EXPECT_NEAR(glm::distance(skeleton.SocketPositions().at(ToIndex(socket)), grown), 0,
                        0.001f)
                << look << " " << EnumName(socket);
            EXPECT_EQ(skeleton.SocketPosition(socket), usual) << look << " " << EnumName(socket);
        }
        // The hands alone, mid-blow, come out exactly as the whole body puts them.
        skeleton.Play("punch_b", false);
        Steps(3);
        // The size is still 1.35 from the loop above, so the rules' hands and the drawn hands
        // differ and a mix-up of the two would show.
        const Skeleton::HandPlaces hands = skeleton.HandPositions();
        for (const auto [index, hand] : {std::pair{0, Socket::HandFront}, {1, Socket::HandBack}}) {
            EXPECT_EQ(hands.rules.at(index), skeleton.SocketPosition(hand)) << look;
            EXPECT_EQ(hands.drawn.at(index), skeleton.SocketPositions().at(ToIndex(hand))) << look;
        }
    }
}

TEST_F(SkeletonTest, AFreezeHoldsThePictureButNotTheClip) {
    skeleton.Play("punch_a", false);
    Steps(4);
    const Pose struck = skeleton.DrawnPose();
    skeleton.Freeze(0.2f);
    Steps(10);
    EXPECT_EQ(skeleton.DrawnPose().values, struck.values);
    EXPECT_NE(skeleton.CurrentPose().values, struck.values);
    // The first ten steps fall within the freeze and these three run past it. The picture then
    // joins the clip where it has got to meanwhile, rather than going on from the held pose.
    Steps(3);
    EXPECT_EQ(skeleton.DrawnPose().values, skeleton.CurrentPose().values);
}

TEST_F(SkeletonTest, AQueuedClipFollowsUnlessAnotherIsPlayed) {
    skeleton.Play("hit", false);
    skeleton.Queue("idle_ground_L");
    // The two waits bracket the change: 0.05 s before the end the clip still runs, and 0.05 s
    // after it the queued one has taken over.
    Wait(Skeleton::ClipLength("hit") - 0.05f);
    EXPECT_EQ(skeleton.CurrentClip(), "hit");
    Wait(0.1f);
    EXPECT_EQ(skeleton.CurrentClip(), "idle_ground_L");

    skeleton.Queue("victory", true, 0.5f);
    // Play must drop the queued clip, which would otherwise have its turn during the three seconds
    // below.
    skeleton.Play("die");
    Wait(3);
    EXPECT_EQ(skeleton.CurrentClip(), "die");
    EXPECT_LT(skeleton.SocketPosition(Socket::Head).y, -0.6f) << "a looped death must stay down";
}

TEST_F(SkeletonTest, AMomentKeptGivesTheSocketsAsTheyWereThenWhateverHappensAfter) {
    skeleton.SetLook("34");
    skeleton.Play("punch_a", false);
    Steps(3);
    const Skeleton::Moment then = skeleton.Now();
    const Vec2 hand = skeleton.SocketPosition(Socket::HandFront);
    const Vec2 foot = skeleton.SocketPosition(Socket::FootBack);

    skeleton.Play("kick_b", false);
    skeleton.SetLook("giant_1");
    skeleton.flipX = true;
    Steps(5);
    // Makes sure that the live hand has really moved, for otherwise the checks below would pass
    // even if the moment were ignored. Clip, look and facing have all changed, so the moment must
    // account for each of them.
    ASSERT_NE(skeleton.SocketPosition(Socket::HandFront), hand);
    EXPECT_EQ(skeleton.SocketPosition(Socket::HandFront, then), hand);
    EXPECT_EQ(skeleton.SocketPosition(Socket::FootBack, then), foot);
}

TEST_F(SkeletonTest, AnUnknownNameThrowsAndChangesNothing) {
    // A look given by number goes by that number as its name. The two failed calls must leave it
    // so, and leave the starting clip playing.
    skeleton.SetLook(7);
    EXPECT_THROW(skeleton.SetLook("nobody"), AssetError);
    EXPECT_THROW(skeleton.Play("nothing"), AssetError);
    EXPECT_EQ(skeleton.CurrentLook().name, "7");
    EXPECT_EQ(skeleton.CurrentClip(), "idle");
}
}  // namespace
