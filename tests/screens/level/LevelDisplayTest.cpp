/*
 * Plays levels and checks what reaches the screen, by reading node texts, rectangles and pixels.
 * The fixture's tests start from a 40-pixel picture that is written before the level is entered,
 * while the world camera test builds its own harness for a shipped level. Two tests compare
 * pixels, frame after frame, with a drawing that has no past. The others step the game, or set up
 * a node tree or screen size, and look at the state that results.
 */
#include "engine/host/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Display.h"
#include "engine/render/DrawList.h"
#include "engine/render/RenderTexture.h"
#include "engine/ui/Canvases.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "puzzle/view/SandWorldView.h"
#include "screens/level/LevelFixture.h"
#include "screens/level/PortComboScoreController.h"
#include "screens/level/PortGameTheme.h"

namespace velmoria {
namespace {

class LevelDisplayTest : public LevelFixture {
protected:
    // Stripe 2 lies above stripe 1, 20 pixels each, and the three buckets take 10 + 10 + 20 = 40
    // pixels, so the first one accounts for a quarter of the picture.
    void SetUp() override { WriteLevel("21", R"([["1_10", "1_10", "2_20"]])"); }

    /// Reads the combo count off the parts of the atlas that its images show.
    std::string ComboDigits() const {
        std::string digits;
        // A digit's horizontal offset in the atlas is a tenth of its value, so 0.9 reads as 9, and
        // rounding keeps float error from making it an 8. Images that are switched off add no
        // digit.
        for (const RawImage* image : FindNode("comboLabel")->GetAllInChildren<RawImage>()) {
            if (image->IsActiveAndEnabled())
                digits += std::to_string(RoundToInt(image->UvRect().x * 10));
        }
        return digits;
    }

    void FillFirstBucket() {
        // The bucket is still read once it has been removed, so the object has to outlive its
        // removal.
        const SandBucket& bucket = player.TapFront(0);
        WaitUntil("the bucket to fill", [&] { return bucket.IsRemoved; }, 30);
    }
};

TEST_F(LevelDisplayTest, TheHeaderAndTheComboBoxFollowTheSand) {
    Enter();
    EXPECT_EQ(FindNode("comboRoot"), nullptr);
    FillFirstBucket();
    StepSeconds(0.5);
    // 10 of 40 pixels are gone: 25 percent, and a quarter of a bar 375 wide.
    EXPECT_EQ(TextOf("ProgressPercent"), "25%");
    EXPECT_FLOAT_EQ(FindNode("ProgressFill")->rect.Width(), 375.0f / 4);
    EXPECT_EQ(TextOf("ScoreBadge/Score"), std::to_string(Session().Score));
    EXPECT_EQ(ComboDigits(), "90");
    EXPECT_FLOAT_EQ(FindNode("comboLabel")->rect.Width(), 54 + 39);
}

// The screen is drawn again only where it changed; a list without a past draws all of it.
TEST_F(LevelDisplayTest, WhatIsDrawnWhereTheScreenChangedIsWhatAWholeDrawingShows) {
    Enter();
    Display& display = engine->GetDisplay();
    Gpu& gpu = display.GetGpu();
    RenderTexture whole(Screen::Width(), Screen::Height());
    // A new DrawList for every call means that nothing is carried over from an earlier frame. The
    // texture is made the target again before the read, because ReadPixels is not told which
    // texture to read.
    const auto drawnWhole = [&] {
        DrawList fresh;
        fresh.Begin(Screen::Size());
        Canvases::Current().Draw(fresh);
        fresh.DrawAlone(gpu, &whole, Canvases::Current().BackgroundColor());
        gpu.SetTarget(&whole);
        return gpu.ReadPixels();
    };
    // Taps fall on frames 0, 30 and 60 and go to columns 0, 1 and 2. The comparison is an ASSERT,
    // so the first frame that differs ends the test.
    for (int frame = 0; frame < 90; ++frame) {
        // Buckets go onto the belt, fill and leave; the sand falls, the header counts.
        if (frame % 30 == 0) player.TapFront(frame / 30 % 3);
        const Bitmap shown = Screenshot();
        const Bitmap expected = drawnWhole();
        ASSERT_TRUE(std::ranges::equal(shown.Pixels(), expected.Pixels())) << "frame " << frame;
    }
}

// A shipped level on a large phone: where the buckets come in, the world's camera draws only
// around them, and each frame it has to show what a camera that draws all of it into a new
// texture shows. Buckets that stood still long enough to be kept apart then go to the belt.
TEST(LevelWorldCamera, WhatItDrawsAroundWhatMovesIsWhatAWholeDrawingShows) {
    GameHarness game;
    game.screenSize = {1080, 2400};
    LevelPlayer player(game);
    player.Enter(12);
    const Camera& world = *player.View().WorldView()->WorldCamera();
    // As a child of the world camera's node, the second camera goes where that one goes, with no
    // position to copy.
    Camera& whole = Node::Create("whole", &world.GetNode()).Add<Camera>();
    Gpu& gpu = game.engine->GetDisplay().GetGpu();
    const auto pixels = [&](RenderTexture& texture) {
        gpu.SetTarget(&texture);
        return gpu.ReadPixels();
    };
    int kept = 0;
    for (int frame = 0; frame < 150; ++frame) {
        // Each of them leaves the still layer as it starts to move, by far more than its ink.
        if (frame == 60 || frame == 100) player.TapFront(frame == 60 ? 0 : 2);
        // Copied before every draw, so that a change the world camera made since the last frame
        // reaches both. The new texture takes the same size, without which the two pixel ranges
        // could not be equal.
        whole.orthographicSize = world.orthographicSize;
        whole.aspect = world.aspect;
        whole.cullingMask = world.cullingMask;
        whole.clearColor = world.clearColor;
        whole.targetTexture = std::make_shared<RenderTexture>(world.targetTexture->Width(),
                                                              world.targetTexture->Height());
        game.Draw();
        kept += world.targetTexture->Still().InUse() ? 1 : 0;
        ASSERT_TRUE(std::ranges::equal(pixels(*world.targetTexture).Pixels(),
                                       pixels(*whole.targetTexture).Pixels()))
            << "frame " << frame;
    }
    // Equal pixels would prove little if the still layer had hardly been used, so it must be in
    // use in more than 100 of the 150 frames.
    EXPECT_GT(kept, 100);
}

TEST_F(LevelDisplayTest, TheComboBoxLeavesWhenAllIsQuietAndReturnsWithTheNextGrain) {
    Enter();
    FillFirstBucket();
    const Node& box = *FindNode("comboRoot");
    const Vec3 home = box.transform.LocalPosition();
    // The quiet time must stand still during a pause: six seconds of it leave the box where it
    // was.
    Session().Pause();
    StepSeconds(6);
    EXPECT_EQ(box.transform.LocalPosition(), home);

    Session().Resume();
    StepSeconds(0.9);
    EXPECT_GT(box.transform.LocalPosition().x, home.x + 100);
    // Raising the event by hand signals a grain without any sand having to move, so the box's
    // return hangs on this signal alone.
    Session().Target.Removed.Raise(1);
    StepSeconds(2.9);
    EXPECT_EQ(box.transform.LocalPosition(), home);
    // By now 2.9 + 1.3 = 4.2 seconds have passed since that grain, and the box is switched off,
    // not just moved aside.
    StepSeconds(1.3);
    EXPECT_FALSE(box.ActiveSelf());
}

TEST_F(LevelDisplayTest, AFloatingScoreRisesAndGoesAndItsTwinIsDropped) {
    Enter();
    auto& combo = *player.View().GetNode().GetInChildren<PortComboScoreController>();
    // Both calls come in the same frame and at the same point, and only the first gets a label.
    combo.ShowFloatingText(30, {375, 700, 0});
    combo.ShowFloatingText(40, {375, 700, 0});
    WaitForLabel("+30");
    StepSeconds(0.65);
    EXPECT_NEAR(FindNode("starFloatingText")->transform.Position().y, 800, 1);
    EXPECT_FALSE(HasLabel("+40"));
    StepSeconds(0.3);
    EXPECT_EQ(FindNode("floatingTextPool")->ChildCount(), 0);
}

TEST_F(LevelDisplayTest, ThePictureFitsBetweenTheBeltAndTheHeader) {
    struct Case {
        IVec2 screen;
        int notch;
        float side;
    };
    // A notch takes its height off the picture: 422 - 60 = 362. On the tall screen the side stops
    // at 556, although 466 more units are free. A notch of 400 would leave 22, so the lower bound
    // of 35 percent of 556 applies. The frame's y ignores the notch: 1334 / 2 + 32 = 699.
    for (const Case& c : {Case{{750, 1334}, 0, 422},
                          {{750, 1334}, 60, 362},
                          {{750, 1800}, 0, 556},
                          {{750, 1334}, 400, 556 * 0.35f}}) {
        screenSize = c.screen;
        topInset = c.notch;
        Enter();
        const Rect frame = FindNode("BeachSandFrame")->rect.World();
        EXPECT_NEAR(frame.height, c.side, 0.1f);
        EXPECT_NEAR(frame.y, static_cast<float>(c.screen.y) / 2 + 32, 0.1f);
    }
}

TEST_F(LevelDisplayTest, AThemeGivesEachListedNodeTheSpriteOfItsNameAndSkin) {
    Enter();
    // The inactive node must get its sprite too, the entry that is a bare id must not stop its
    // list, and the record named Other must have no effect.
    Node& root = Make(R"({
        "components": {"PeloraNodeBinding": {"records": {
            "GameUI": {"bgSprites": ["&bg"], "uiSprites": ["&titou", {"__id__": 77}]},
            "Other": {"uiSprites": ["&shezhi"]}}}},
        "children": [{"name": "bg"}, {"name": "titou", "active": false}, {"name": "shezhi"}]})");
    // The two arguments end up in file names: "bg" and "1" give bg1.jpg, "titou" and "_2" give
    // titou_2.png.
    PortGameTheme::Apply(root, "1", "_2");
    Step(5);
    const auto textureOf = [](std::string_view file) {
        return Assets::LoadNow<Sprite>(fmt::format("@Pelora/Raw/uiSprites/game/{}", file))->texture;
    };
    // GetOrAdd turns a missing image into a failed comparison instead of a null dereference.
    EXPECT_EQ(root.Find("bg")->GetOrAdd<Image>().MainTexture(), textureOf("bg1.jpg").get());
    EXPECT_EQ(root.Find("titou")->GetOrAdd<Image>().MainTexture(), textureOf("titou_2.png").get());
    EXPECT_EQ(root.Find("shezhi")->Get<Image>(), nullptr);
}

}  // namespace
}  // namespace velmoria
