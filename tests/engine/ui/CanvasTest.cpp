/*
 * Renders small canvases and compares pixels and hit tests with positions worked out by hand. Most
 * cases use a 200 by 200 screen with a black background, where Box places a node of 100 units in
 * the middle, covering 50 to 150. Pixel and Hit ask the same point of the picture and of the
 * pointer logic, so drawing and hitting can be checked against each other. Disc is a graphic with
 * its own mesh that counts its builds and draws, which shows when the canvas reuses a mesh or
 * skips one.
 */
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Canvases.h"
#include "engine/ui/GridLayout.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/ScreenSpace.h"
#include "support/CanvasFixture.h"
#include "support/PlainColors.h"

namespace velmoria {
namespace {

/// The ellipse inside its rectangle, wound either way.
struct Disc : Graphic {
    // Builds a fan around vertex 0. The rectangle's upper corner serves as the two radii, which
    // needs the pivot at the centre.
    void PopulateMesh(UIMesh& mesh) override {
        ++builds;
        constexpr int Corners = 48;
        mesh.AddVertex({0, 0}, GetColor());
        for (int i = 0; i < Corners; ++i) {
            const float angle = winding * 2 * Pi * i / Corners;
            mesh.AddVertex(Vec2(std::cos(angle), std::sin(angle)) * LocalRect().Max(), GetColor());
            // The modulo closes the fan: the last triangle is 0, 48, 1.
            mesh.AddTriangle(0, i + 1, (i + 1) % Corners + 1);
        }
    }
    void Draw(DrawList& list, const GraphicPass& pass) override {
        ++draws;
        Graphic::Draw(list, pass);
    }

    float winding = 1;
    int builds = 0;
    int draws = 0;
};

/// Columns of red, green and blue, each `column` texels wide.
std::shared_ptr<Texture> Stripes(int column, int height) {
    // Point filtering keeps the stripe edges hard, so tests can compare colours exactly.
    auto texture = std::make_shared<Texture>(3 * column, height, TextureFilter::Point);
    std::vector<Color32> pixels;
    for (int row = 0; row < height; ++row) {
        for (const Color32 color : {Red, Green, Blue}) pixels.insert(pixels.end(), column, color);
    }
    texture->SetPixels(pixels);
    return texture;
}

struct CanvasTest : CanvasFixture {
    // Takes a new screenshot per call. Tests that check several points of one state keep a single
    // shot instead.
    Color32 Pixel(Vec2 point) { return PixelAt(Screenshot(), point); }
    static Node* Hit(Vec2 point) {
        const Graphic* hit = Canvases::Current().HitTest(point);
        return hit ? &hit->GetNode() : nullptr;
    }
};

TEST_F(CanvasTest, ScalesTheDesignToTheScreenAndConvertsPoints) {
    Node& corner = Make(R"({"anchor": 1, "position": [-10, -10], "size": 20,
                            "components": {"Image": {}}})",
                        canvas.Get());
    auto& scaler = canvas->Add<CanvasScaler>();
    scaler.SetReferenceResolution({100, 50});
    // The width asks for a scale of 200 / 100 = 2 and the height for 200 / 50 = 4. The width wins
    // until the match is 1, and the canvas measures the screen divided by the scale.
    EXPECT_EQ(canvas->rect.Size(), Vec2(100, 100));
    scaler.SetMatch(1);
    EXPECT_EQ(canvas->rect.Size(), Vec2(50, 50));

    // Matching the height gives 100 / 50 = 2. The box then covers 40 pixels, from 260 to 300
    // across and 60 to 100 up, with its centre at (280, 80).
    Screen::SetSize(300, 100);
    EXPECT_EQ(Pixel({261, 61}), White);
    EXPECT_EQ(Pixel({259, 61}), Black);
    EXPECT_EQ(CanvasScaleAt(corner), 2);
    EXPECT_EQ(LocalToScreen(corner, {0, 0}), Vec2(280, 80));
    EXPECT_EQ(ScreenToLocal(corner, {300, 60}), Vec2(10, -10));
}

TEST_F(CanvasTest, DrawsAndHitsBySortOrderAndThenByHierarchy) {
    const std::string layer = R"("Canvas": {"sortOrder": 5}, "PointerRaycaster": {}, )";
    Node& red = Box(layer + R"("Image": {"color": "#F00"})");
    // Shares the sort order of the red layer but comes later in the hierarchy, so it wins although
    // it is nested one level deeper.
    Node& green = Box(layer + R"("Image": {"color": "#0F0"})", &Box(""));
    Node& blue = Box(R"("Image": {"color": "#00F"})");
    EXPECT_EQ(Pixel(Middle), Green);
    EXPECT_EQ(Hit(Middle), &green);

    // With equal sort orders, moving the node to the end is enough to bring it to the front.
    red.SetAsLastSibling();
    EXPECT_EQ(Pixel(Middle), Red);
    EXPECT_EQ(Hit(Middle), &red);

    // A negative order puts red below the root canvas, so blue shows once green is gone.
    red.Get<Canvas>()->sortOrder = -1;
    green.Destroy();
    // The step lets the destruction take effect.
    Step();
    EXPECT_EQ(Pixel(Middle), Blue);
    EXPECT_EQ(Hit(Middle), &blue);
}

TEST_F(CanvasTest, ShowsTheCamerasColourWhereNothingIsDrawn) {
    canvas->Get<Canvas>()->camera =
        Box(R"("CanvasCamera": {"backgroundColor": "#00F"})").Get<CanvasCamera>();
    EXPECT_EQ(Pixel(Middle), Blue);
}

TEST_F(CanvasTest, GroupsFadeAndUnblockEverythingBelowThemNestedCanvasesToo) {
    Node& outer = Box(R"("CanvasGroup": {"alpha": 0.5})");
    Node& inner = Box(R"("Canvas": {}, "PointerRaycaster": {}, "CanvasGroup": {"alpha": 0.5},
                         "Image": {})",
                      &outer);
    // The alphas multiply across the nested canvas: 0.5 * 0.5 of white over black is about 64.
    EXPECT_TRUE(IsNear(Pixel(Middle), {64, 64, 64, 255}));

    // Invisible is not the same as unblocked: hits pass through only when blocksRaycasts is off.
    outer.Get<CanvasGroup>()->alpha = 0;
    EXPECT_EQ(Hit(Middle), &inner);
    outer.Get<CanvasGroup>()->blocksRaycasts = false;
    EXPECT_EQ(Hit(Middle), nullptr);
}

TEST_F(CanvasTest, HitsFollowRotationScaleAndTheSwitches) {
    // Fully transparent, yet still a target for hits.
    Node& box = Box(R"("Image": {"color": "#0000"})");
    // Turned by 45 degrees, the box reaches 70.7 along the axes, so 65 to the right is inside. The
    // old corner region at (145, 145) is 63.6 from the centre towards a side that is 50 away.
    box.transform.SetLocalEuler({0, 0, 45});
    EXPECT_EQ(Hit({165, 100}), &box);
    EXPECT_EQ(Hit({145, 145}), nullptr);

    box.transform.SetLocalScale(0);
    EXPECT_EQ(Hit(Middle), nullptr);
    box.transform.SetLocalScale(1);
    box.Get<Image>()->raycastTarget = false;
    EXPECT_EQ(Hit(Middle), nullptr);

    // Lies on top, but its raycaster is off, and the box below no longer accepts hits either.
    Box(R"("Canvas": {}, "PointerRaycaster": {"enabled": false}, "Image": {})");
    EXPECT_EQ(Hit(Middle), nullptr);
}

TEST_F(CanvasTest, ImagesStretchSliceFitAndFill) {
    struct Case {
        const char* fields;
        std::vector<std::pair<Vec2, Color32>> pixels;
    };
    // The image covers 50 to 150. Its sprite is 30 by 15, in three stripes.
    const Case cases[] = {
        {R"("type": "simple")", {{{80, 145}, Red}, {{100, 55}, Green}, {{120, 100}, Blue}}},
        {R"("type": "sliced")",
         {{{58, 100}, Red}, {{62, 100}, Green}, {{138, 55}, Green}, {{142, 145}, Blue}}},
        {R"("preserveAspect": true)", {{{52, 123}, Red}, {{52, 127}, Black}, {{148, 73}, Black}}},
        {R"("type": "filled", "fillAmount": 0.5)",
         {{{80, 100}, Red}, {{98, 100}, Green}, {{102, 100}, Black}}},
        {R"("type": "filled", "fillAmount": 0.25, "fillMethod": "vertical", "fillOrigin": 1)",
         {{{100, 127}, Green}, {{100, 123}, Black}}},
        {R"("type": "filled", "fillAmount": 0.3, "fillMethod": "radial", "fillOrigin": 2)",
         {{{148, 148}, Blue}, {{148, 90}, Blue}, {{148, 78}, Black}, {{95, 148}, Black}}},
        {R"("type": "filled", "fillAmount": 0.25, "fillMethod": "radial", "fillClockwise": false)",
         {{{148, 52}, Blue}, {{52, 52}, Black}, {{148, 105}, Black}}},
    };
    // The sliced borders keep 10 units, so red ends at 60 and blue starts at 140. Keeping the
    // aspect gives 100 by 50, from 75 to 125. The radial fill of 0.3 sweeps 108 degrees clockwise
    // from the top: (148, 90) lies at about 102 degrees and is filled, (148, 78) at about 115 and
    // is not.
    for (const auto& [fields, pixels] : cases) {
        Node& box = Box(std::string(R"("Image": {)") + fields + "}");
        box.Get<Image>()->SetSprite({Stripes(20, 30), {10, 2, 10, 2}});
        // Destruction waits for the end of a frame, so the screenshot still shows this box, and
        // the next case starts without it.
        box.Destroy();
        const Bitmap shot = Screenshot();
        for (const auto& [point, color] : pixels) {
            EXPECT_EQ(PixelAt(shot, point), color)
                << fields << " at " << point.x << ", " << point.y;
        }
    }
}

TEST_F(CanvasTest, ARawImageShowsAPartOfItsTexture) {
    auto& image = Box("").Add<RawImage>();
    image.SetTexture(Stripes(4, 4));
    EXPECT_EQ(Pixel({55, 100}), Red);
    // The right half holds texels 6 to 12: two green ones, then four blue, so green fills the
    // first third of the box.
    image.SetUvRect({0.5f, 0, 0.5f, 1});
    EXPECT_EQ(Pixel({55, 100}), Green);
    EXPECT_EQ(Pixel(Middle), Blue);
}

TEST_F(CanvasTest, MasksClipPixelsAndHitsButNotWhatFollowsThem) {
    Node& window = Box(R"("RectMask": {})");
    // Clips to 80 to 120 in height, while the disc below it has a radius of 50.
    window.rect.SetSize({200, 40});
    Node& porthole = Box(R"("Mask": {"showGraphic": false})", &window);
    porthole.Add<Disc>();
    Node& red = Box(R"("Image": {"color": "#F00"})", &porthole);
    red.rect.SetSize({200, 200});
    // Covers 80 to 280 across, which leaves the disc's left part empty: (60, 100) shows whether
    // the mask itself is drawn.
    red.rect.SetAnchoredPosition({80, 0});
    Make(R"({"anchor": 0, "size": 20, "components": {"Image": {"color": "#0F0"}}})", canvas.Get());

    const Bitmap shot = Screenshot();
    // 47 from the centre is inside the disc. The next point is about 51 away, outside the disc
    // though still inside the window.
    EXPECT_EQ(PixelAt(shot, {147, 100}), Red);
    EXPECT_EQ(PixelAt(shot, {148, 118}), Black);  // Outside the disc.
    EXPECT_EQ(PixelAt(shot, {100, 122}), Black);  // Outside the window.
    EXPECT_EQ(PixelAt(shot, {60, 100}), Black);   // The disc itself.
    // A later sibling outside the masks, so their clipping must have been undone by then.
    EXPECT_EQ(PixelAt(shot, {5, 5}), Green);
    EXPECT_EQ(Hit(Middle), &red);
    EXPECT_EQ(Hit({100, 122}), nullptr);
    EXPECT_EQ(Hit({160, 100}), nullptr);

    porthole.Get<Mask>()->showGraphic = true;
    EXPECT_EQ(Pixel({60, 100}), White);
}

TEST_F(CanvasTest, OwnMeshesHaveSmoothEdgesAndKeepTheirAreaAtAnyScale) {
    for (const auto& [scale, winding] : {std::pair{1.0f, 1.0f}, {4, -1}, {0.5f, 1}}) {
        Node& box = Box("");
        // Size times scale stays at 100 pixels, so the same area is expected in all three cases,
        // for either winding.
        box.rect.SetSize(Vec2(100 / scale));
        box.transform.SetLocalScale(scale);
        box.Add<Disc>().winding = winding;
        box.Destroy();

        const Bitmap shot = Screenshot();
        float area = 0;
        int blended = 0;
        for (const Color32 pixel : shot.Pixels()) {
            // White on black makes the red channel the covered share of a pixel.
            area += pixel.r / 255.0f;
            blended += pixel.r > 0 && pixel.r < 255 ? 1 : 0;
        }
        // 48 / 2 * 50 * 50 * sin(7.5 degrees) = 7831.6, a little less than the full circle's 7854.
        EXPECT_NEAR(area, 7831.6, 15) << scale;  // That of the 48-gon.
        EXPECT_NEAR(blended, 390, 60) << scale;  // A band about a pixel wide.
    }
}

TEST_F(CanvasTest, BuildsAMeshOnlyWhenItChangedAndDrawsOnlyWhatCanBeSeen) {
    Node& window = Box(R"("RectMask": {}, "CanvasGroup": {})");
    Node& box = Box("", &window);
    auto& disc = box.Add<Disc>();
    // Draws one frame and resets both counters, so a result covers just the changes since the
    // previous call.
    const auto buildsAndDraws = [&] {
        Draw();
        return std::pair(std::exchange(disc.builds, 0), std::exchange(disc.draws, 0));
    };
    EXPECT_EQ(buildsAndDraws(), std::pair(1, 1));
    // One unit of the box is still inside the window, so it is drawn. Neither moving nor the
    // group's alpha touches the mesh.
    box.rect.SetAnchoredPosition({99, 0});
    window.Get<CanvasGroup>()->alpha = 0.5f;
    EXPECT_EQ(buildsAndDraws(), std::pair(0, 1));
    // The box now spans 154 to 244, past the window's edge at 150. A new size needs a new mesh
    // even so.
    box.rect.SetWidth(90);
    EXPECT_EQ(buildsAndDraws(), std::pair(1, 0));  // Wholly clipped now.
    box.rect.SetAnchoredPosition({0, 0});
    // The graphic's own alpha is part of its vertex colours, so changing it rebuilds the mesh,
    // unlike the group's.
    disc.SetAlpha(0);
    EXPECT_EQ(buildsAndDraws(), std::pair(1, 0));
    disc.SetAlpha(1);
    // The mesh is out of date again, but a group at alpha 0 hides it, so building it is put off.
    window.Get<CanvasGroup>()->alpha = 0;
    EXPECT_EQ(buildsAndDraws(), std::pair(0, 0));
}

TEST_F(CanvasTest, NeighbouringGraphicsShareADrawCall) {
    for (int i = 0; i < 20; ++i) Box("").Add<Disc>();
    EXPECT_EQ(CountDrawCalls(), 1);
}

TEST_F(CanvasTest, AGridPlacesItsActiveChildrenAndAFitterSizesIt) {
    Node& grid = Make(R"({"anchor": [0, 1, 1, 1], "pivot": [0.5, 1], "components": {
        "GridLayout": {"columns": 2, "cellSize": [40, 30], "spacing": [7, 5],
                       "padding": [20, 3, 0, 15]},
        "SizeFitter": {}},
        "children": [{}, {"active": false}, {"pivot": 0}, {}]})",
                      canvas.Get());
    Step();
    // Padding of 20 at the left and 15 at the top puts the first cell at x 20 and y 200 - 15 - 30
    // = 155. The next column starts at 20 + 40 + 7, the next row 35 lower. The inactive child
    // takes no cell, and a child's pivot does not shift its rectangle.
    EXPECT_EQ(grid.Child(0).rect.World(), (Rect{20, 155, 40, 30}));
    EXPECT_EQ(grid.Child(2).rect.World(), (Rect{67, 155, 40, 30}));
    EXPECT_EQ(grid.Child(3).rect.World(), (Rect{20, 120, 40, 30}));
    // 15 + 30 + 5 + 30 + 3 = 83. The width comes from the stretched anchors.
    EXPECT_EQ(grid.rect.Size(), Vec2(200, 83));

    grid.Child(0).Destroy();
    Step();
    // Two active children fit in one row: 15 + 30 + 3.
    EXPECT_EQ(grid.rect.Height(), 48);

    grid.Get<GridLayout>()->SetEnabled(false);
    grid.AddChild("late");
    Step();
    // The late child keeps its own size of zero, because a disabled layout no longer places it.
    EXPECT_EQ(grid.Child(3).rect.Size(), Vec2(0));
}

}  // namespace
}  // namespace velmoria
