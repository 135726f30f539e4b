// A column that no belt bucket reaches makes a level that can be neither won nor lost. The skin
// sizes the picture, so this runs on the real level screen.
#include <algorithm>

#include "support/game/LevelPlayer.h"
#include "world/WorldRig.h"

namespace velmoria {
namespace {

class BeltReach : public testing::TestWithParam<IVec2>, public GameHarness {
protected:
    /// Follows the bucket once through the absorb range.
    void ExpectALapToReachEveryColumn(const SandBucket& bucket) {
        constexpr int SpareColumns = 1;
        const SandGameSession& session = player.Session();
        const auto inRange = [&] { return session.Belt.IsInRange(bucket); };
        WaitUntil("the lap's end", [&] { return !inRange(); });
        WaitUntil("the next lap", inRange);

        int reached = -SpareColumns - 1;
        for (; inRange(); Step()) {
            const int column = session.GetBoardColumn(bucket);
            ASSERT_LE(column - session.Target.CheckColCount(), reached + 1) << "skips columns";
            reached = std::max(reached, column);
        }
        EXPECT_GE(reached, session.Target.Board->Width() - 1 + SpareColumns) << "falls short";
    }

    LevelPlayer player{*this};
};

INSTANTIATE_TEST_SUITE_P(Sizes, BeltReach, testing::ValuesIn(WindowSizes));
// The picture at its widest, on the fewest pixels.
INSTANTIATE_TEST_SUITE_P(SmallAndTall, BeltReach, testing::Values(IVec2(324, 720)));

TEST_P(BeltReach, EveryLapReachesEveryColumnAtTopSpeedAndThirtyFrames) {
    screenSize = GetParam();
    // Colours that the whale lacks keep the buckets circling. A huge one turns back the earliest.
    player.Enter(4, R"({"reward": 1002, "hezi": [["8_9", "9_9_601", "9_9_601", "10_9"],
                                                 ["11_9", "9_9_601", "9_9_601"]]})");
    const SandBucket& plain = player.TapFront(0);
    const SandBucket& huge = player.TapFront(1);
    frameSeconds = 1.0 / 30;
    player.Session().Belt.Speed = player.Session().Config.BoostMaxSpeed;

    // The frames fall on other places of the belt in every lap.
    for (int lap = 0; lap < 20; ++lap) ExpectALapToReachEveryColumn(lap % 2 ? huge : plain);
}

}  // namespace
}  // namespace velmoria
