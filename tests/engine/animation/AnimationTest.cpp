/*
 * Checks curves by themselves and then clips played on a small hierarchy, a box with a lid. The
 * fixture builds it from a template whose "open" clip moves and hides the lid and whose looping
 * "spin" clip scales the box. The cases step the engine and read the nodes' poses, and faulty
 * clips have to be refused while the node is being made.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/animation/Animation.h"
#include "support/EngineHarness.h"

namespace velmoria {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

TEST(Curve, EasesIntoEachKeyAndHoldsItsEnds) {
    const Curve curve =
        Curve::Parse(Json::Parse(R"([[1, 10], [2, 20], [3, [40, 0], "InQuad"], [4, 0, "Step"]])"));
    // An easing governs the way into its own key: at 2.5 "InQuad" has covered 0.5 * 0.5 = 0.25 of
    // the way from 20 to 40, which gives 25. "Step" holds 40 until its key at 4 is reached.
    const std::pair<float, float> cases[] = {{0, 10},    {1.5f, 15}, {2.5f, 25},
                                             {3.9f, 40}, {4, 0},     {9, 0}};
    for (const auto& [time, x] : cases) EXPECT_FLOAT_EQ(curve.At(time).x, x) << time;
    // A plain number fills all three components.
    EXPECT_EQ(curve.At(1), Vec3(10));
}

class AnimationTest : public testing::Test, public EngineHarness {
protected:
    void SetUp() override {
        StartEngine();
        Node& box = Make(R"({"children": [{"name": "lid"}], "components": {"Animation": {"clips": {
            "open": {"tracks": {"lid": {"position": [[0, 0], [1, [0, 8, 0]]],
                                        "active": [[0, 1], [1, 0, "Step"]]}}},
            "spin": {"loop": true, "tracks": {"": {"scale": [[0, 1], [0.5, 3]]}}}}}}})");
        animation = box.Get<Animation>();
        lid = box.Find("lid");
    }

    float Height() const { return lid->transform.LocalPosition().y; }

    Ref<Animation> animation;
    Ref<Node> lid;
};

TEST_F(AnimationTest, AClipPlaysAtItsSpeedAndKeepsItsLastPose) {
    animation->SetSpeed("open", 2);
    EXPECT_TRUE(animation->Play("open"));
    EXPECT_FALSE(animation->Play("missing"));
    Step(15);
    // 15 frames are 0.25 s, or 0.5 s of the clip at speed 2, which is half of the way to 8. The 20
    // frames below carry it past its end at 1 s.
    EXPECT_NEAR(Height(), 4, 0.01);
    EXPECT_TRUE(lid->ActiveSelf());
    Step(20);
    EXPECT_FALSE(animation->IsPlaying("open"));
    EXPECT_EQ(Height(), 8);
    EXPECT_FALSE(lid->ActiveSelf());
}

TEST_F(AnimationTest, ALoopGoesRoundUntilAPoseIsSampled) {
    animation->Play("spin");
    Step(45);
    const Transform& box = animation->GetNode().transform;
    // 45 frames are 0.75 s, one and a half rounds of 0.5 s, so the scale is midway between 1 and
    // 3.
    EXPECT_NEAR(box.LocalScale().x, 2, 0.01);

    animation->Sample("open", 0.25f);
    // Sampling stops the loop, so ten more frames must move neither the lid nor the box.
    Step(10);
    EXPECT_FLOAT_EQ(Height(), 2);
    EXPECT_NEAR(box.LocalScale().x, 2, 0.01);
}

TEST_F(AnimationTest, AFaultyClipIsRefusedWithItsFault) {
    const std::pair<std::string, std::string> cases[] = {
        {R"({"lenght": 1})", "lenght"},
        {R"({"tracks": {"ghost": {}}})", "ghost"},
        {R"({"tracks": {"": {"scale": [[1, 1], [0, 2]]}}})", "back in time"},
        {R"({"tracks": {"": {"scale": [[0, 1, "Wobbly"]]}}})", "Wobbly"},
        {R"({"tracks": {"": {"scale": [[0, "big"]]}}})", "big"},
    };
    for (const auto& [clip, fault] : cases) {
        const std::string node = R"({"components": {"Animation": {"clips": {"c": )" + clip + "}}}}";
        EXPECT_THAT([&] { Make(node); }, ThrowsMessage<std::exception>(HasSubstr(fault)));
    }
}

}  // namespace
}  // namespace velmoria
