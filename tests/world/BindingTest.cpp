/*
 * Binds levels to the world view, then checks what that loads, leaves behind and releases. Held
 * assets and the scene's node count are the measure: a test notes them, binds, plays or destroys,
 * and compares. Tests that look at a view which may not be ready call `Bind` and step the frames
 * themselves, while the others go through `Play`.
 */
#include <gmock/gmock.h>

#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/ui/RawImage.h"
#include "world/WorldRig.h"

namespace velmoria {
namespace {

using testing::AnyOf;
using testing::Contains;
using testing::HasSubstr;
using testing::Not;

using WorldBinding = WorldRig;

TEST_F(WorldBinding, LoadsOnlyWhatTheLevelNeeds) {
    Play({{"8_10", "9_10_3_1"}});
    EXPECT_THAT(Assets::Held(), Not(Contains(AnyOf(HasSubstr("wings-red"), HasSubstr("bucketFly"),
                                                   HasSubstr("bucketHuge")))));

    // The second level is played on the same rig and adds a winged bucket and a huge one. Layout
    // lists are rows, so `At(0, 1)` is the "8_10_5" of the second row.
    Play({{"8_10", "9_5_601", "9_5_601"}, {"8_10_5", "9_5_601", "9_5_601"}});
    EXPECT_TRUE(Part(At(0, 1), "chibang").ActiveInHierarchy());
    // The four "9_5_601" cells are one huge bucket, reached through its first cell. Its expected
    // place is given in the space of `entityRoot`, so it is turned into a world point first.
    const Node& entityRoot = *gameRoot->FindDeep("entityRoot");
    EXPECT_TRUE(IsAt(PositionOf(At(1)), entityRoot.transform.TransformPoint({1.4f, 0, -1.1f})));
}

TEST_F(WorldBinding, AFailedLoadIsReportedOnceAndLeavesTheViewUnready) {
    level.bg = "nowhere";
    Bind({{"8_10"}});
    StepSeconds(1);
    EXPECT_FALSE(view->IsReady());
    // A whole second of frames has passed by now, so a count of one also shows that the failure
    // isn't reported again frame after frame.
    EXPECT_EQ(log.TakeErrors("SandWorldView original prefab load failed: "), 1);
    EXPECT_FALSE(view->HandleScreenClick(view->WorldToUIScreen(PositionOf(At(0)))));
}

TEST_F(WorldBinding, BindingAgainStartsAfresh) {
    // A tall screen can give the camera another size than the authored one. A second binding that
    // scaled the scaled size once more would then fail the size check below.
    BuildScreen({1080, 2400});
    const Layout layout{{"0_90_501", "8_10_101", "9_10_101"}, {"8_10", "8_10", "8_10"}};
    Play(layout);
    const int nodes = Scene::Current().NodeCount();
    const float size = view->WorldCamera()->orthographicSize;
    TapBucket(At(0));
    ASSERT_TRUE(StepUntil([this] { return !session->Flying.empty(); }));

    const std::shared_ptr<SandGameSession> previous = session;
    Play(layout);
    EXPECT_EQ(Scene::Current().NodeCount(), nodes);
    EXPECT_FLOAT_EQ(view->WorldCamera()->orthographicSize, size);
    // `previous` keeps the old session alive, so its hook can still be looked at. It must be
    // empty, or the old session could go on asking a view that now shows another one.
    EXPECT_FALSE(previous->BucketWorldPosition);
}

TEST_F(WorldBinding, DestroyingTheViewReleasesEverythingWheneverItHappens) {
    // Destroys the view right after binding, one frame later, and once play is under way. The
    // baseline is taken after `BuildScreen`, so what the bare screen holds doesn't count as a
    // leak.
    for (const int frames : {0, 1, 60}) {
        BuildScreen(DesignSize);
        const std::vector<std::string> held = Assets::Held();
        const int nodes = Scene::Current().NodeCount();
        Bind({{"0_1", "8_10"}});
        Step(frames);
        session->Select(&At(0));
        Step(frames);
        view->Destroy();
        StepSeconds(3);
        EXPECT_EQ(Assets::Held(), held) << frames;
        EXPECT_EQ(Scene::Current().NodeCount(), nodes) << frames;
    }
}

TEST_F(WorldBinding, ATallerImageShowsMoreOfTheSceneAtTheSameScale) {
    Play({{"8_10"}});
    const float authored = view->WorldCamera()->orthographicSize;
    int changes = 0;
    view->ProjectionChanged.Subscribe([&changes] { ++changes; });

    // The texture follows the image's size until its longer side would pass 2048. At 1500 by 3000
    // both sides shrink by 2048/3000, which gives 1024 by 2048.
    const std::pair<Vec2, IVec2> cases[] = {{{750, 1624}, {750, 1624}},
                                            {{1500, 3000}, {1024, 2048}}};
    for (const auto& [size, texels] : cases) {
        view->WorldImage()->GetNode().rect.SetSize(size);
        Step(3);
        for (const RawImage* image : {view->WorldImage(), view->WorldHighlightImage()}) {
            EXPECT_EQ(IVec2(image->GetTexture()->Width(), image->GetTexture()->Height()), texels);
        }
        // The camera's size grows with the image's height: 1624 gives about 1.22 times the
        // authored size. Each size lasts three frames but may raise only one change, hence the two
        // at the end.
        EXPECT_FLOAT_EQ(view->WorldCamera()->orthographicSize, authored * size.y / 1334);
    }
    EXPECT_EQ(changes, 2);
}

}  // namespace
}  // namespace velmoria
