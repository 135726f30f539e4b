/*
 * Builds small node trees with binding records and steps them in coarse frames, comparing
 * positions, time scales and active children with values worked out by hand.
 */
#include "engine/animation/SkeletonHolder.h"
#include "engine/tween/Tweens.h"
#include "shell/WidgetTest.h"
#include "shell/binding/PeloraFrameAnimation.h"
#include "shell/binding/PeloraVisualBehaviour.h"

namespace velmoria {
namespace {

using VisualBehaviourTest = WidgetTest;

TEST_F(VisualBehaviourTest, RecordsApplyOnceUnderTwoBehavioursAndFloatingEndsWithThem) {
    frameSeconds = 0.25;
    Node& root = OnCanvas(R"({"components": {"PeloraVisualBehaviour": {}}, "children": [
        {"position": [0, 100], "components": {"PeloraVisualBehaviour": {}, "SkeletonGraphic": {},
            "PeloraNodeBinding": {"records": {
                "FloatAnim": {"timer": "abc", "distance": "40", "delayTime": 0.5},
                "BSpineTimeScaleRandom": {"randomStart": 0.5, "randomEnd": 0.6},
                "BAnimTimeScaleRandom": {}}}}}]})");
    const Node& node = root.Child(0);
    // Each sample is two frames of 0.25 s. The first half second is the delay, then y moves 20 per
    // sample: 40 up in one second and 40 down in the next.
    for (const float y : {100.0f, 120.0f, 140.0f, 120.0f, 100.0f, 120.0f}) {
        Step(2);
        EXPECT_EQ(node.transform.LocalPosition().y, y);
    }
    EXPECT_NEAR(node.Get<SkeletonHolder>()->Player().timeScale, 1.55f, 0.05f);
    // Both behaviours cover the child, yet only one tween may live.
    EXPECT_EQ(Tweens::LiveCount(), 1u);
    for (auto* behaviour : root.GetAllInChildren<PeloraVisualBehaviour>()) behaviour->Destroy();
    Step();
    EXPECT_EQ(Tweens::LiveCount(), 0u);
}

TEST_F(VisualBehaviourTest, FramesPlayInTheOrderOfTheRecordAndASingleRunEndsOnTheFirst) {
    Node& root = OnCanvas(R"({"components": {"PeloraVisualBehaviour": {}, "PeloraNodeBinding": {
        "records": {"BNodeAnimation": {"nodes": ["&c", {"__id__": 77}, {}, "&a", "&b"]}}}},
        "children": [{"name": "a"}, {"name": "b"}, {"name": "c"}]})");
    Step();
    auto& animation = *root.Get<PeloraFrameAnimation>();
    // Samples before each step and appends the name of every active child, so two frames shown at
    // once would add an extra letter.
    const auto watch = [&](int frames) {
        std::string seen;
        for (int i = 0; i < frames; ++i, Step()) {
            for (const Node& frame : root.Children()) seen += frame.ActiveSelf() ? frame.name : "";
        }
        return seen;
    };
    // Three frames share 0.75 s, 0.25 s each. Steps of 0.26 s cross one boundary at a time without
    // landing on it: 0, 0.26, 0.52 and 0.78 give c, a, b and c.
    frameSeconds = 0.26;
    animation.Play(0.75f, false);
    EXPECT_EQ(watch(7), "cabcccc");
    animation.Play(0.75f, true);
    EXPECT_EQ(watch(7), "cabcabc");
    // The loop has reached 1.82 s, which is in a's share, so seeing c proves that stopping returns
    // to the first frame.
    animation.Stop();
    EXPECT_EQ(watch(2), "cc");
    animation.ResetFrames();
    EXPECT_EQ(watch(2), "");
}

}  // namespace
}  // namespace velmoria
