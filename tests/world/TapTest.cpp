/*
 * Taps on the world picture and checks which bucket answers, and how. A tap passes from the screen
 * through the view's image to a bucket, which is reported by `BucketClicked` and, with
 * `AutoSelect` on, sent to the belt. The tests cover window sizes, refusals and the aiming of
 * props, where the highlight picture and the nodes' layers must agree with what can be tapped.
 */
#include <algorithm>

#include "engine/render/Camera.h"
#include "engine/ui/RawImage.h"
#include "puzzle/view/SandBoardTexture.h"
#include "world/WorldRig.h"

namespace velmoria {
namespace {

class WorldWindow : public WorldRig, public testing::WithParamInterface<IVec2> {
protected:
    void SetUp() override { BuildScreen(GetParam()); }
};

INSTANTIATE_TEST_SUITE_P(Sizes, WorldWindow, testing::ValuesIn(WindowSizes));

TEST_P(WorldWindow, ATapSendsTheBucketUnderIt) {
    Play({{"8_10", "9_10", "10_10", "11_10", "12_10"}, {"13_9", "13_9", "14_9", "14_9", "15_9"}});
    // Each tapped column moves up while the half second passes, so the next tap meets a settled
    // board.
    for (int column = 0; column < 5; ++column) {
        const SandBucket& bucket = At(column);
        TapBucket(bucket);
        EXPECT_TRUE(bucket.Track) << column;
        StepSeconds(0.5);
    }
}

TEST_P(WorldWindow, GrainsAndKeysMeetTheUiWhereItIs) {
    Play({{"8_10"}});
    const Vec3 grain = session->CellToWorld({5, 90});
    // The world point and the board cell must meet on the screen, with the grain 20 units above
    // the cell's middle. A mismatch would make grains jump as they leave the board.
    EXPECT_NEAR(grain.y, 3, 0.001);
    EXPECT_TRUE(IsAt(Vec3(view->WorldToUIScreen(grain), 0),
                     view->BoardView->CellWorldPosition({5, 90}) + Vec3(0, 20, 0), 0.1f));
    EXPECT_TRUE(IsAt(Vec3(view->WorldToUIScreen(view->KeyInventoryWorldPosition()), 0),
                     view->KeyInventoryUITransform->transform.Position(), 0.1f));
}

using WorldTaps = WorldRig;

TEST_F(WorldTaps, OnlyABucketAnswersAndOnlyAutoSelectSendsIt) {
    Play({{"8_10", "9_10"}});
    SandBucket& bucket = At(0);
    int clicks = 0;
    view->BucketClicked.Subscribe([&](const SandBucket& clicked) {
        EXPECT_EQ(&clicked, &bucket);
        ++clicks;
        // Switched on from inside the event. The first tap must still leave the bucket where it
        // is, so the view has to decide about sending before it tells its listeners.
        view->AutoSelect = true;
    });
    Tap(Vec2(375, 1000));
    EXPECT_EQ(clicks, 0);

    view->AutoSelect = false;
    TapBucket(bucket);
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(bucket.Track);

    TapBucket(bucket);
    EXPECT_TRUE(bucket.Track);
    StepSeconds(0.5);
    // The bucket is on the belt now and no longer answers, so the count stays at 2.
    TapBucket(bucket);
    EXPECT_EQ(clicks, 2);
}

TEST_F(WorldTaps, ARefusalWobblesABucketOrShakesTheCounterOfItsIce) {
    Play({{"8_10", "9_10_3_2"}, {"10_10", "11_10"}});
    TapBucket(At(0, 1));
    // A second tap during the wobble must not sound the refusal again.
    TapBucket(At(0, 1));
    EXPECT_EQ(TimesHeard("wufashanzhen"), 1);
    Step(3);
    EXPECT_NEAR(ObjectOf(At(0, 1)).transform.LocalEuler().z, 12, 1);

    const Transform& counter = Part(At(1), "hintNode").transform;
    const Vec3 rest = counter.LocalPosition();
    // This bucket is frozen, so its counter moves and the bucket itself must not turn.
    TapBucket(At(1));
    Step(3);
    EXPECT_NEAR(glm::distance(counter.LocalPosition(), rest), 0.15, 0.01);
    EXPECT_EQ(ObjectOf(At(1)).transform.LocalEuler().z, 0);
    EXPECT_EQ(TimesHeard("wufashanzhen"), 2);

    StepSeconds(0.4);
    // No tolerance here: a rest place that was a little off after each shake would let the counter
    // drift.
    EXPECT_TRUE(IsAt(counter.LocalPosition(), rest, 0));
    EXPECT_EQ(ObjectOf(At(0, 1)).transform.LocalEuler().z, 0);
}

TEST_F(WorldTaps, AimingAPropLeavesExactlyItsTargetsLitAndTappable) {
    Play({{"8_10", "9_10_3_5", "10_10_1", "11_10_101", "12_10_101"}, {"13_10"}, {"14_10"}});
    // Kept from before the tap, since `At(0)` means the "13_10" behind it once this bucket has
    // left.
    const SandBucket* onBelt = &At(0);
    TapBucket(*onBelt);
    StepSeconds(1);
    // The pause holds the belt still under the taps. With `AutoSelect` off they are only reported,
    // so the board stays the same for both props.
    session->Pause();
    view->AutoSelect = false;
    const SandBucket* clicked = nullptr;
    view->BucketClicked.Subscribe([&](const SandBucket& bucket) { clicked = &bucket; });

    const std::pair<PropAim, std::vector<const SandBucket*>> cases[] = {
        {PropAim::Remove, {&At(0), &At(0, 1)}}, {PropAim::Magnet, {onBelt}}};
    for (const auto& [aim, targets] : cases) {
        view->PropSelectionMode = aim;
        Step();
        EXPECT_TRUE(view->WorldHighlightImage()->IsActiveAndEnabled());
        EXPECT_EQ(gameRoot->FindDeep("conveyorBelt")->layer, LayerFor(aim == PropAim::Magnet));
        for (const SandBucket* bucket : session->AllBuckets()) {
            const bool isTarget = std::ranges::count(targets, bucket) > 0;
            TapBucket(*bucket);
            // Takes the reported bucket and clears it, so a tap that reports nothing can't pass on
            // the strength of the one before.
            EXPECT_EQ(std::exchange(clicked, nullptr) == bucket, isTarget) << bucket->ColorId;
            EXPECT_EQ(Part(*bucket, "model").layer, LayerFor(isTarget)) << bucket->ColorId;
        }
    }

    view->PropSelectionMode = PropAim::None;
    Step();
    EXPECT_FALSE(view->WorldHighlightImage()->IsActiveAndEnabled());
    // Looks at the whole scene, since a node left on the highlight's layer could drop out of the
    // main picture after aiming.
    gameRoot->Visit([this](const Node& node) {
        EXPECT_TRUE(view->WorldCamera()->Sees(node.layer)) << node.Path();
    });
}

}  // namespace
}  // namespace velmoria
