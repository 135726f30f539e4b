/*
 * Checks the picture itself: bucket colours, partial redraws, atlas frames and the sand board's
 * texture. Some tests read pixels from a screenshot at points that the view works out, others read
 * the material values that lead to the picture. Where two pictures are compared, time stands still
 * between them.
 */
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderTexture.h"
#include "puzzle/data/SandPalette.h"
#include "puzzle/view/PeloraAtlasRenderer.h"
#include "puzzle/view/SandBoardTexture.h"
#include "world/WorldRig.h"

namespace velmoria {
namespace {

using Look = WorldRig;

TEST_F(Look, EachBucketWearsItsSandsColour) {
    Layout layout(4);
    // Fills four rows of five and starts the colours over when the ids pass the last one.
    for (int id = 0; id < 20; ++id)
        layout[id / 5].push_back(fmt::format("{}_1", id % SandPalette::ColorCount));
    Play(layout);
    const Bitmap shown = Screenshot();
    for (const SandBucket* bucket : session->BoardBuckets()) {
        // One matching spot is enough, so a bucket doesn't fail when something else shows at the
        // other. The tolerance leaves room for light and shade.
        const Vec2 rim = view->WorldToUIScreen(PositionOf(*bucket) + Vec3(0.5f, 1.1f, -0.47f));
        const Vec2 wall = view->WorldToUIScreen(PositionOf(*bucket) + Vec3(-0.5f, 0.6f, -0.33f));
        const Color32 sand = SandPalette::Get(bucket->ColorId);
        EXPECT_TRUE(IsNear(PixelAt(shown, rim), sand, 45) || IsNear(PixelAt(shown, wall), sand, 45))
            << SandPalette::Names[bucket->ColorId];
    }
}

TEST_F(Look, RedrawingOnlyWhatChangedLeavesNoTrace) {
    Play({{"0_90", "1_9_501", "5_9_1", "6_9_101", "7_9_101"},
          {"2_9_2", "3_9_3_1", "4_9_4_2", "8_9_601", "8_9_601"},
          {"9_9", "1_9_5", "2_9", "8_9_601", "8_9_601"}});
    RenderTexture& target = *view->WorldCamera()->targetTexture;
    for (const int column : {0, 1, 3}) {
        ASSERT_TRUE(session->Select(&At(column)));
        // Drawing after every fifth frame lets partial redraws pile up, so that a remnant of any
        // of them is still in the picture compared below.
        for (int frame = 0; frame < 8; ++frame) {
            Step(5);
            Draw();
        }
        // With no time passing, both screenshots show the same moment and can differ only in how
        // they were drawn.
        frameSeconds = 0;
        const Bitmap patched = Screenshot();
        // Resizing discards what the target held, so the next picture has to be drawn in full.
        target.Resize(1, 1);
        target.Resize(DesignSize.x, DesignSize.y);
        const Bitmap whole = Screenshot();
        frameSeconds = 1.0 / 60;

        int different = 0;
        for (std::size_t i = 0; i < whole.Pixels().size(); ++i) {
            different += IsNear(patched.Pixels()[i], whole.Pixels()[i], 8) ? 0 : 1;
        }
        EXPECT_EQ(different, 0) << column;
    }
}

TEST_F(Look, TheQuestionMarkGoesForGoodOnceTheColourIsKnown) {
    Play({{"5_1"}, {"6_1_2"}});
    SandBucket& secret = At(0, 1);
    EXPECT_TRUE(Part(secret, "badge").ActiveInHierarchy());
    // Set directly, with the bucket still in the back row, so the badge has to follow the flag and
    // not the bucket's move to the front.
    secret.IsRevealed = true;
    Step();
    EXPECT_FALSE(Part(secret, "badge").ActiveInHierarchy());
}

TEST_F(Look, TheAtlasKeepsItsFrameThroughUnknownNamesAndTints) {
    Node& node = Make(R"({"components": {"MeshRenderer": {}, "PeloraAtlasRenderer": {
        "meshRenderers": [null, "."], "frames": {"red": [0.5, 0, 0.25, 1]}}}})");
    auto& atlas = *node.Get<PeloraAtlasRenderer>();
    const auto value = [&](const char* name) { return node.Get<MeshRenderer>()->Value(name, {}); };
    Step();
    EXPECT_EQ(value("_MainTex_ST"), Vec4(1, 1, 0, 0));
    atlas.SetTexture("red");
    // An unknown name keeps the frame of "red". Frames are given as x, y, width and height, but
    // the material takes scale before offset, so [0.5, 0, 0.25, 1] becomes (0.25, 1, 0.5, 0).
    atlas.SetTexture("mauve");
    atlas.SetTintColor({0, 1, 0, 1});
    EXPECT_EQ(value("_BaseMap_ST"), Vec4(0.25f, 1, 0.5f, 0));
    EXPECT_EQ(value("_Color"), Vec4(0, 1, 0, 1));
}

TEST_F(Look, TheBoardIsShownTopRowUpAndUploadedOnlyAfterAChange) {
    const auto board = std::make_shared<SandBoard>(3, 2, 1);
    SandBoardTexture& boardView = *view->BoardView;
    const Rect image = boardView.GetNode().rect.World();
    // Hides the world picture, so that the pixels read below are the board's own.
    screen->Find("world")->SetActive(false);
    boardView.Bind(board);
    const Vec2 topLeft = boardView.CellWorldPosition({0, 0});
    // The first of three columns has its middle at 1/6 of the width, and the upper of two rows at
    // 3/4 of the height. Row 0 is therefore the top one.
    EXPECT_LT(glm::distance(topLeft, image.PointAt({1.0f / 6, 0.75f})), 0.01f);
    EXPECT_EQ(boardView.WorldXToColumn(image.Max().x - 1), 2);
    EXPECT_EQ(boardView.WorldXToColumn(image.x - 1), -1);

    const int uploads = boardView.Texture()->Revision();
    Step(3);
    board->SetPixelColor(0, 0, 8, SandPalette::Get(8));
    board->SetPixelColor(2, 1, 3, SandPalette::Get(3));
    const Bitmap shown = Screenshot();
    // The idle frames upload nothing, and the two changed cells share a single upload.
    EXPECT_EQ(boardView.Texture()->Revision(), uploads + 1);
    // The point lies just inside the corner of cell (0, 0), which ends at 0.333 across and 0.5 up.
    // An exact match shows that neighbouring cells don't blend.
    EXPECT_EQ(PixelAt(shown, image.PointAt({0.32f, 0.51f})), SandPalette::Get(8));
    EXPECT_EQ(PixelAt(shown, boardView.CellWorldPosition({2, 1})), SandPalette::Get(3));

    const std::weak_ptr<Texture> texture = boardView.Texture();
    boardView.Bind(nullptr);
    EXPECT_TRUE(texture.expired());
}

}  // namespace
}  // namespace velmoria
