/*
 * Follows the buckets' scene objects through boarding, merging, filling, unlocking and the props,
 * and compares them with the session's state. A test plays a layout, acts through a tap or
 * straight on the session, steps a known number of frames and then measures positions, scales,
 * labels, materials and sounds. The frame counts belong to the animations' timing, so a changed
 * duration or curve shows up here. References to nodes are kept where a test must see that the
 * object is gone.
 */
#include <algorithm>

#include "engine/animation/SkeletonGraphic.h"
#include "engine/render/MeshRenderer.h"
#include "engine/text/WorldText.h"
#include "puzzle/view/PeloraAtlasRenderer.h"
#include "world/WorldRig.h"

namespace velmoria {
namespace {

/// Notes how far an object stands from another in every frame, before it is drawn, for as long as
/// both are there.
class GapRecorder : public Component {
public:
    GapRecorder(Node& object, Node& other) : object_(object), other_(other) {}

    /// How much of the first gap had closed in the last frame.
    float LastClosed() const { return 1 - last_ / first_; }

private:
    // Measures after the frame's updates have moved the objects. Once either is destroyed the last
    // distance stays as it was, so it can be read after a merge has removed both.
    void LateUpdate() override {
        if (!object_ || !other_) return;
        last_ = glm::distance(object_->transform.Position(), other_->transform.Position());
        if (first_ < 0) first_ = last_;
    }

    Ref<Node> object_;
    Ref<Node> other_;
    // Below zero means that nothing has been measured yet, since a distance can't be negative.
    float first_ = -1;
    float last_ = 0;
};

// Reads a bucket's looks from its nodes and its due place from the session, so that a test can
// hold one against the other.
class BucketObjects : public WorldRig {
protected:
    std::string MaterialOf(const SandBucket& bucket) const {
        return Part(bucket, "render").Get<PeloraAtlasRenderer>()->meshRenderers[0]->material->name;
    }

    /// Empty while the label is hidden.
    std::string Number(const SandBucket& bucket, std::string_view label = "quantityLabel") const {
        const Node& node = Part(bucket, label);
        return node.ActiveInHierarchy() ? node.Get<WorldText>()->GetText() : "";
    }

    /// The greatest height of the bucket's object over the next seconds.
    float Summit(const SandBucket& bucket, double seconds) {
        // Starts from the present height, so the result is never below it. The game moves on while
        // this measures: half a second at 60 frames is about 30 steps, and later checks see the
        // state after them.
        float summit = PositionOf(bucket).y;
        for (double time = 0; time < seconds; time += frameSeconds) {
            Step();
            summit = std::max(summit, PositionOf(bucket).y);
        }
        return summit;
    }

    // The belt place comes from the session's X and the track's node, not from the bucket's
    // object. It moves with the belt, so it has to be asked for anew in each frame.
    Vec3 SeatOf(const SandBucket& bucket) const {
        const Vec3 belt = gameRoot->FindDeep("trackRoot")->transform.Position();
        return {bucket.X(), belt.y + 0.2f, belt.z};
    }

    // Null while no effect plays, which the tests use to see that one has ended.
    SkeletonGraphic* Effect() const { return screen->GetInChildren<SkeletonGraphic>(); }
};

TEST_F(BucketObjects, BoardingIsAJumpOntoTheMovingTrack) {
    Play({{"8_10", "9_10"}, {"10_10", "11_10_5"}});
    // The second bucket is winged. It may leave from the back row, and it jumps higher.
    const std::pair<SandBucket*, float> cases[] = {{&At(0), 3.5f}, {&At(1, 1), 6}};
    for (const auto& [bucket, height] : cases) {
        const float start = PositionOf(*bucket).y;
        const Vec3 scale = Part(*bucket, "model").transform.LocalScale();
        ASSERT_TRUE(session->Select(bucket));
        // The peak lies the given height above the midpoint of start and seat. From 0 to a seat at
        // 1, the plain bucket would reach 0.5 + 3.5 = 4. The 0.4 seconds cover the whole jump, as
        // the next check finds the bucket seated.
        EXPECT_NEAR(Summit(*bucket, 0.4), (start + SeatOf(*bucket).y) / 2 + height, 0.1);
        EXPECT_TRUE(IsAt(PositionOf(*bucket), SeatOf(*bucket)));
        EXPECT_TRUE(IsAt(Part(*bucket, "model").transform.LocalScale(), scale * 0.8f));
    }
    StepSeconds(0.3);
    EXPECT_FALSE(Part(*cases[1].first, "chibang").ActiveSelf());
}

TEST_F(BucketObjects, AJumpOntoALeavingTrackDoesNotCrossTheScreen) {
    Play({{"8_10", "9_10"}});
    SandBucket& bucket = At(1);
    SandTrack& track = session->Belt.Tracks[2];
    ASSERT_TRUE(StepUntil([&] { return track.X > SandConveyorBelt::EndX - 0.2f; }));
    ASSERT_TRUE(session->Select(&bucket));
    // `Select` has already given the bucket a track. That one is released before the leaving track
    // is occupied, so the bucket never holds two.
    session->Belt.Release(bucket);
    session->Belt.Occupy(track, bucket);
    // The track goes round to the negative side during these 20 frames, a third of a second. The
    // object must stay on the right until then, and three frames later sit at the new place.
    for (int frame = 0; frame < 20; ++frame) {
        Step();
        EXPECT_GT(PositionOf(bucket).x, 0) << frame;
    }
    Step(3);
    EXPECT_TRUE(IsAt(PositionOf(bucket), SeatOf(bucket)));
    EXPECT_LT(bucket.X(), 0);
}

TEST_F(BucketObjects, AHugeBucketsNumberLeavesItsBeltPlaceWhenTheMagnetLiftsIt) {
    Play({{"0_900_601", "0_900_601"}, {"0_900_601", "0_900_601"}, {"8_10"}});
    SandBucket& huge = At(0);
    const Transform& label = Part(huge, "quantityLabel").transform;
    // This is a copy, while `label` refers to the live transform. The two can therefore be
    // compared after the label has moved to its belt place and back.
    const Vec3 onBoard = label.LocalPosition();
    ASSERT_TRUE(session->Select(&huge));
    StepSeconds(0.4);
    EXPECT_TRUE(IsAt(label.LocalPosition(), {0, -0.1f, -0.84f}));
    ASSERT_TRUE(session->UseMagnet(&huge));
    Step(2);
    EXPECT_TRUE(IsAt(label.LocalPosition(), onBoard));
}

TEST_F(BucketObjects, TheLidOfABucketRemovedFromABackRowStaysOpen) {
    Play({{"8_10"}, {"0_900"}});
    SandBucket& bucket = At(0, 1);
    ASSERT_TRUE(session->UseRemove(&bucket));
    // Looks in each frame, since a lid that shut for just one of them would go unnoticed at the
    // end.
    for (int frame = 0; frame < 14; ++frame) {
        Step();
        EXPECT_FALSE(Part(bucket, "hinge").ActiveSelf()) << frame;
    }
}

TEST_F(BucketObjects, TheMaterialTellsWhatCanBeTapped) {
    Play({{"8_10", "9_10_3_9"}, {"3_10_2"}, {"10_10"}});
    SandBucket& front = At(0);
    SandBucket& hidden = At(0, 1);
    // Layout rows run from front to back, so this is the "3_10_2" behind the front bucket. While
    // it waits there, its material and its missing number must not give the colour away.
    EXPECT_EQ(MaterialOf(front), "bucketOutline");
    EXPECT_EQ(MaterialOf(At(1)), "emerald_green");
    EXPECT_EQ(MaterialOf(At(0, 2)), "orange");
    EXPECT_EQ(MaterialOf(hidden), "questionMark");
    EXPECT_EQ(Number(front), "30");
    EXPECT_EQ(Number(hidden), "");

    // With the front bucket gone, the hidden one moves up. It must then show its true colour and
    // number and get the outline of a bucket that can be tapped.
    TapBucket(front);
    StepSeconds(0.5);
    EXPECT_EQ(MaterialOf(front), "bucketDefault");
    EXPECT_EQ(MaterialOf(hidden), "bucketOutline");
    EXPECT_EQ(Part(hidden, "render").Get<PeloraAtlasRenderer>()->currentTextureName, "blue");
    EXPECT_NE(Number(hidden), "");
    EXPECT_EQ(TimesHeard("wh"), 1);
}

TEST_F(BucketObjects, TheHintedBucketHopsUntilTheFirstTap) {
    // The prompt counts columns from one, so 2 means `At(1)`.
    level.prompt = 2;
    Play({{"8_10", "9_10"}, {"10_10"}});
    const float ground = PositionOf(At(0)).y;
    EXPECT_NEAR(Summit(At(1), 0.5), ground + 0.5, 0.01);
    // The tap goes to the other bucket: any first tap ends the hint, not just one on the bucket
    // that hops.
    TapBucket(At(0));
    EXPECT_FLOAT_EQ(Summit(At(1), 0.5), ground);
}

TEST_F(BucketObjects, ThreeGatherInTheMiddleAndTheNewOneStaysOnItsTrack) {
    Play({{"8_10", "8_10", "8_10", "9_10"}});
    for (int column = 0; column < 3; ++column) session->Select(&At(column));
    ASSERT_TRUE(StepUntil([this] { return session->IsMerging(); }));
    // The merging buckets are ordered from the rear to the front, with the one that stays put in
    // the middle.
    const SandBucket& rear = *session->MergingBuckets()[0];
    const SandBucket& middle = *session->MergingBuckets()[1];
    const Ref<Node> source = ObjectOf(rear);

    // The rear bucket first draws back, away from the middle one, and only then closes in. After 7
    // frames it is behind its belt place, and after 17 it is near the middle.
    Step(7);
    EXPECT_LT(PositionOf(rear).x, rear.X() - 0.1f);
    EXPECT_NEAR(PositionOf(rear).y, SeatOf(rear).y, 0.01);
    Step(10);
    EXPECT_NEAR(PositionOf(rear).x, middle.X(), 0.5);
    EXPECT_TRUE(IsAt(PositionOf(middle), SeatOf(middle)));

    ASSERT_TRUE(StepUntil([this] { return session->Selected.size() == 1; }));
    const SandBucket& merged = *session->Selected[0];
    // The merged bucket gets an object of its own, so the old one must be gone. The new one is on
    // the belt from the start and must not repeat the boarding jump, which its summit shows.
    EXPECT_FALSE(source);
    EXPECT_TRUE(Effect());
    EXPECT_NEAR(Summit(merged, 0.5), SeatOf(merged).y, 0.001);
}

TEST_F(BucketObjects, TheOuterTwoAreLastDrawnOnTheMiddleOneAtAnyFrameRate) {
    // A frame clock is never exact: a hair over or under decides on which frame the gather ends.
    for (const double rate : {60.0, 59.9, 30.0, 29.9}) {
        SCOPED_TRACE(rate);
        BuildScreen(DesignSize);
        frameSeconds = 1 / rate;
        Play({{"8_10", "8_10", "8_10", "9_10"}});
        for (int column = 0; column < 3; ++column) session->Select(&At(column));
        ASSERT_TRUE(StepUntil([this] { return session->IsMerging(); }));
        const std::span<SandBucket* const> three = session->MergingBuckets();
        std::vector<const GapRecorder*> outer;
        for (const SandBucket* bucket : {three.front(), three.back()}) {
            // The recorders sit on the screen, not on the buckets, because the merge destroys the
            // buckets' objects and the last gap is read after that.
            outer.push_back(&screen->Add<GapRecorder>(ObjectOf(*bucket), ObjectOf(*three[1])));
        }

        ASSERT_TRUE(StepUntil([this] { return session->Selected.size() == 1; }));
        for (const GapRecorder* gap : outer) {
            // One means that the gap had closed entirely. With a first gap of 2, the last drawn
            // one may be at most 0.002, so the outer buckets can't vanish a step short of the
            // middle.
            EXPECT_NEAR(gap->LastClosed(), 1, 0.001);
        }
    }
}

TEST_F(BucketObjects, AFullBucketRisesShrinksAndLeavesConfetti) {
    Play({{"2_20", "9_10"}, {"2_20"}});
    const SandBucket& bucket = At(0);
    const Ref<Node> object = ObjectOf(bucket);
    TapBucket(bucket);
    ASSERT_TRUE(StepUntil([&] { return bucket.IsRemoved; }));
    EXPECT_GE(TimesHeard("xisha"), 1);
    const float seat = SeatOf(bucket).y;

    Step(11);
    EXPECT_NEAR(object->transform.Position().y, seat + 2, 0.01);
    EXPECT_NEAR(object->transform.LocalScale().x, 1.2, 0.01);
    // The confetti is part of the UI, so its place is compared in screen points. The point is
    // taken now, because the object is gone after the next steps.
    const Vec2 top = view->WorldToUIScreen(object->transform.Position());
    Step(14);
    EXPECT_FALSE(object);
    ASSERT_TRUE(Effect());
    EXPECT_TRUE(IsAt(Effect()->GetNode().transform.Position(), Vec3(top, 0), 1));
    EXPECT_TRUE(Effect()->Player().CurrentAnimation().starts_with("caidai"));
    StepSeconds(1);
    EXPECT_FALSE(Effect());
}

TEST_F(BucketObjects, IceAndCratesCountDownAndThenGiveWay) {
    // Ice and crate both start at 2, and each boarding of another bucket takes one off. The second
    // `At(0)` is the "11_10" that has moved up, so the count goes from 2 to 1 to nothing.
    Play({{"8_10", "9_10_3_2", "10_10_4_2"}, {"11_10"}, {"12_10"}});
    TapBucket(At(0));
    StepSeconds(0.5);
    for (const SandBucket* frozen : {&At(1), &At(2)}) {
        EXPECT_EQ(Number(*frozen, "remainLabel"), "1");
        EXPECT_EQ(Number(*frozen), "");
    }
    TapBucket(At(0));
    StepSeconds(0.6);
    for (const SandBucket* thawed : {&At(1), &At(2)}) {
        EXPECT_FALSE(Part(*thawed, "iceModel").ActiveSelf());
        EXPECT_TRUE(Part(*thawed, "render").ActiveInHierarchy());
        EXPECT_EQ(Number(*thawed, "remainLabel"), "");
        EXPECT_NE(Number(*thawed), "");
    }
    EXPECT_EQ(TimesHeard("ice_cube"), 1);
    EXPECT_EQ(TimesHeard("xz"), 1);
}

TEST_F(BucketObjects, AKeyIsShownStoredAndTurnedInItsLock) {
    Play({{"8_10_501", "9_10_1", "10_10"}});
    const SandBucket& lock = At(1);
    const Ref<Node> key = Part(At(0), "keyPoint").Child(0);
    TapBucket(At(0));
    // By now the key is held up at three times its size. It then goes to the inventory, from there
    // to the lock, and turns, and the checks below follow that order.
    StepSeconds(0.75);
    EXPECT_TRUE(IsAt(key->transform.Position(), {0, 5, -5}));
    EXPECT_TRUE(IsAt(key->transform.LocalScale(), Vec3(3)));

    ASSERT_TRUE(StepUntil([&] { return lock.UnlockRemaining > 0; }));
    EXPECT_TRUE(IsAt(key->transform.Position(), view->KeyInventoryWorldPosition(), 0.6f));
    StepSeconds(0.6);
    EXPECT_TRUE(IsAt(key->transform.Position(), Part(lock, "lockPoint").transform.Position()));
    // The key has reached the lock but not turned it yet. The sound belongs to the opening, so it
    // must still be silent.
    EXPECT_EQ(TimesHeard("unlock"), 0);

    ASSERT_TRUE(StepUntil([&] { return lock.IsUnlocked; }));
    EXPECT_FALSE(key);
    EXPECT_FALSE(Part(lock, "lockAnim").ActiveSelf());
    EXPECT_EQ(MaterialOf(lock), "bucketOutline");
    EXPECT_EQ(TimesHeard("unlock"), 1);
}

TEST_F(BucketObjects, ARopeJoinsItsPairExceptAcrossTheEndsOfTheBelt) {
    Play({{"8_10_101", "9_10_101", "10_10"}});
    const SandBucket& left = At(0);
    const SandBucket& right = At(1);
    const Transform& rope = gameRoot->FindDeep("lineModel")->transform;
    const auto middle = [&] { return (PositionOf(left).x + PositionOf(right).x) / 2; };
    EXPECT_NEAR(rope.Position().x, middle(), 0.01);

    TapBucket(left);
    StepSeconds(0.5);
    EXPECT_NEAR(rope.Position().x, middle(), 0.01);
    EXPECT_GT(rope.LocalScale().x, 0);
    // Such a distance means that one bucket has gone round the end of the belt before the other. A
    // rope drawn then would span the whole belt, so it is scaled to nothing.
    ASSERT_TRUE(StepUntil([&] { return std::abs(left.X() - right.X()) > 5; }));
    EXPECT_EQ(rope.LocalScale().x, 0);
}

TEST_F(BucketObjects, OnlyTheLatestRefreshHidesItsModel) {
    Play({{"0_10", "9_10"}, {"1_10", "2_10"}});
    const Node& model = *gameRoot->FindDeep("refreshAnim");
    EXPECT_FALSE(model.ActiveSelf());
    session->RefreshStarted.Raise();
    Step(9);
    EXPECT_NEAR(ObjectOf(At(0)).transform.LocalScale().x, 1.1, 0.001);
    // Counts how long a single refresh shows its model, including the 9 frames already stepped.
    // The limit of 600 ends the loop if the model never hides.
    int frames = 9;
    for (; model.ActiveSelf() && frames < 600; ++frames) Step();

    session->RefreshStarted.Raise();
    Step(frames / 2);
    session->RefreshStarted.Raise();
    // If a refresh takes 120 frames, this looks 177 frames after the second began and 117 after
    // the third. The second's end has passed without hiding the model. Six frames later the third
    // has ended too, and the model must be gone.
    Step(frames - 3);
    EXPECT_TRUE(model.ActiveSelf());
    Step(6);
    EXPECT_FALSE(model.ActiveSelf());
}

TEST_F(BucketObjects, TheBeltLineSwingsWhileTheBeltIsNearlyFull) {
    level.init = 2;
    Play({{"8_10", "9_10"}});
    const auto& line = *gameRoot->FindDeep("trackLineMeshRenderer")->Get<MeshRenderer>();
    // The property holds the scale in x and y and the offset in z and w, so z is the sideways
    // shift of the line.
    const auto offset = [&] { return line.Value(PropertyBlock::MainTextureST, {}).z; };
    const float rest = offset();
    TapBucket(At(0));
    Step(27);
    EXPECT_NEAR(offset(), rest + 0.7, 0.001);
    Step(15);
    // The 15 paused frames must not move the line: 42 frames count here, not 57.
    session->Pause();
    Step(15);
    EXPECT_NEAR(offset(), rest + 0.3, 0.001);
    session->Resume();
    // One more slot means that the belt is no longer nearly full, so the line returns to rest at
    // once.
    session->UnlockSlot();
    Step();
    EXPECT_EQ(offset(), rest);
}

}  // namespace
}  // namespace velmoria
