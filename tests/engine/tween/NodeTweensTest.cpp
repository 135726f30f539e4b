/*
 * Starts seven tweens on one node and its image, lets the engine's frames advance them together,
 * and checks the halfway values and the clean-up.
 */
#include <gmock/gmock.h>

#include "engine/ui/Image.h"
#include "engine/ui/UiTweens.h"
#include "support/EngineHarness.h"

namespace velmoria {
namespace {

struct NodeTweensTest : testing::Test, EngineHarness {};

TEST_F(NodeTweensTest, RunSideBySideInTheFrameWithTheDefaultEaseAndEndWithTheirNode) {
    StartEngine();
    frameSeconds = 0.25;
    Node& node = Node::Create("node");
    auto& image = node.Add<Image>();
    Tweens::AnchoredMoveX(node, 100, 1);
    Tweens::LocalMoveY(node, -40, 1);
    Tweens::ScaleY(node, 5, 1);
    Tweens::LocalRotate(node, {0, 0, 40}, 1);
    Tweens::Recolor(image, Color::Black, 1);
    Tweens::Fade(image, 0, 1);
    Tweens::Fill(image, 0, 1);

    // Two frames of 0.25 give t = 0.5, and the ease gives 1 - 0.5 * 0.5 = 0.75. Scale 1 to 5
    // therefore stands at 4, and the fill at 0.25.
    Step(2);  // half of the time is three quarters of the way
    EXPECT_EQ(node.transform.LocalPosition(), Vec3(75, -30, 0));
    EXPECT_EQ(node.transform.LocalScale(), Vec3(1, 4, 1));
    EXPECT_NEAR(node.transform.LocalEuler().z, 30, 1e-3);
    EXPECT_EQ(image.GetColor(), Color::White * 0.25f);
    EXPECT_EQ(image.FillAmount(), 0.25f);

    // Nothing kills the tweens by hand; losing their node has to end them.
    node.Destroy();
    Step();
    EXPECT_EQ(Tweens::LiveCount(), 0u);
}

}  // namespace
}  // namespace velmoria
