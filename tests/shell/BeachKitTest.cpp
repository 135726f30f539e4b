/*
 * Builds panels, buttons, inset-following widgets and a page background on a test canvas, then
 * checks their meshes, screen pixels, input and layout. Most cases create a widget through BeachUI
 * or a component's static Add, step the engine, and read the nodes back. Geometry is checked on
 * vertices where exact numbers matter and on a screenshot where overlap and blending matter. The
 * background cases also wait for an asset load and check what is held or logged afterwards.
 */
#include "engine/assets/Assets.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "shell/WidgetTest.h"
#include "shell/skin/BeachBackground.h"
#include "shell/skin/BeachPanelGraphic.h"
#include "shell/skin/BeachSafeAreaOffset.h"
#include "shell/skin/BeachUI.h"

namespace velmoria {
namespace {

using BeachKitTest = WidgetTest;
constexpr Vec2 Centre(300, 400);

// Adds up half the cross product of two edges per triangle. The absolute value makes winding
// irrelevant, and overlapping triangles count twice, so the sum measures how many pixels are drawn
// rather than the outline's size.
float Area(const UIMesh& mesh) {
    float area = 0;
    for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
        const auto at = [&](int corner) {
            return mesh.vertices[mesh.indices[i + corner]].position;
        };
        const Vec2 a = at(1) - at(0);
        const Vec2 b = at(2) - at(0);
        area += std::abs(a.x * b.y - a.y * b.x) / 2;
    }
    return area;
}

// A 40 by 40 panel leaves room for a radius of 20 at most, so the requested 24 is cut and the
// outline becomes a circle. The 90 vertices are two layers of 45: the outer shape first, then the
// face from index 45, inset by 3 (20 - 3 = 17).
TEST_F(BeachKitTest, PanelMeshClampsItsRadiusBevelsItsFaceAndPoints) {
    auto& panel = BeachUI::Panel(*canvas, "panel", {40, 40}, {0, 0}, BeachUI::Blue, 24, 0);
    const auto& vertices = panel.Mesh().vertices;
    ASSERT_EQ(vertices.size(), 90u);
    EXPECT_NEAR(glm::length(vertices[6].position), 20, 1e-3);
    EXPECT_NEAR(glm::length(vertices[45 + 6].position), 17, 1e-3);
    EXPECT_EQ(vertices[45].color, BeachUI::Blue.ToBytes());
    // The face's centre keeps the plain colour, while rim vertices 22 places apart carry a lighter
    // and a darker tint, which makes the bevel.
    EXPECT_EQ(vertices[45 + 11].color, (Color32{103, 191, 251, 255}));
    EXPECT_EQ(vertices[45 + 33].color, (Color32{35, 151, 228, 255}));

    // These are plain fields, so the mesh has to be marked dirty before the change shows. The
    // pointer adds six vertices and raises the top from 20 to 43.
    panel.pointerHeight = 23;
    panel.pointerUp = true;
    panel.SetMeshDirty();
    EXPECT_EQ(panel.Mesh().vertices.size(), 96u);
    EXPECT_EQ(panel.Mesh().Bounds().Max().y, 20 + 23);
}

TEST_F(BeachKitTest, ALargeCardShowsFaceBorderAndShadowWithoutSeamsInOneLayerOfPixels) {
    canvas->Add<Image>().SetColor(Color::FromRgb(0xFF0000));
    auto& card = BeachUI::Panel(*canvas, "card", {400, 600}, {0, 0}, BeachUI::Cream, 42, 10);
    // The limit is 276000 for a card of 240000, so a full-size face stacked on a full-size border
    // would already fail.
    EXPECT_LT(Area(card.Mesh()), 1.15f * 400 * 600);

    const Bitmap shot = Screenshot();
    const auto at = [&](float x, float y) { return PixelAt(shot, Centre + Vec2(x, y)); };
    // Offsets are from the card's centre, whose half size is 200 by 300. 198.5 lies in the border
    // at the right edge, -305 in the 10 deep shadow below, and (195, 295) outside the rounded
    // corner, where the red backdrop stays untouched.
    EXPECT_TRUE(IsNear(at(0, 0), BeachUI::Cream.ToBytes()));
    EXPECT_TRUE(IsNear(at(198.5f, 0), BeachUI::Edge.ToBytes()));
    EXPECT_TRUE(IsNear(at(0, -305), {222, 12, 10, 255}));
    EXPECT_TRUE(IsNear(at(195, 295), {255, 0, 0, 255}));
    // Walks diagonally into the lower right corner. The arc's centre is (158, -258), so the last
    // sample at (185, -285) is about 38 away, still inside the radius of 42. Red has no blue in
    // it, so a gap between triangles would pull the blue channel under 230.
    for (float step = 0; step < 26; ++step) {
        EXPECT_GE(at(160 + step, -260 - step).b, 230) << "red shows through at " << step;
    }
}

TEST_F(BeachKitTest, ButtonsShrinkUnderTheFingerAndOnlyPaleOnesHaveInkCaptions) {
    const std::pair<Color, Color> captions[] = {{BeachUI::Cream, BeachUI::Ink},
                                                {BeachUI::Sand, BeachUI::Ink},
                                                {BeachUI::Sand.WithAlpha(0.5f), Color::White},
                                                {BeachUI::Green, Color::White}};
    // Each round puts another button on top of the earlier ones at the same place. Four calls in
    // the end mean that a click reaches only the topmost button. Half-transparent sand counts as
    // not pale and gets a white caption.
    for (const auto& [face, caption] : captions) {
        Node& node = BeachUI::Button(*canvas, "ok", "好", {200, 80}, {0, 0}, face,
                                     BeachUI::Font(canvas), count)
                         .GetNode();
        EXPECT_EQ(node.Find("Caption")->Get<Text>()->GetColor(), caption);
        EXPECT_EQ(node.Get<BeachPanelGraphic>()->bevel, face == BeachUI::Green);
        Press(Centre);
        StepSeconds(0.1);
        EXPECT_FLOAT_EQ(node.transform.LocalScale().x, 0.96f);
        Release(Centre);
    }
    EXPECT_EQ(calls, 4);
}

TEST_F(BeachKitTest, ATemplateButtonKeepsWorkingWhenItIsSkinnedAndMoved) {
    Node& node =
        OnCanvas(R"({"anchor": [0, 1], "size": [90, 40], "components": {"Image": {}, "Button": {}},
        "children": [{"name": "label", "components": {"Text": {"outlineWidth": 0.1}}}]})");
    node.Get<Button>()->onClick.Subscribe(count);
    // Starts a scale animation before skinning, so that the rectangle checked five steps later
    // also shows the button is not left growing.
    Tweens::Scale(node, 3, 1);
    BeachUI::SkinButton(node, BeachUI::Cream);
    BeachUI::SkinButton(node, BeachUI::Blue);
    BeachUI::Position(node, {0, -100}, Vec2(300, 100));
    Step(5);

    // Skinning twice must not stack graphics: the two children are one skin, placed first so that
    // it draws behind, and the original label. The label loses its outline material and is ink
    // even though the last face was blue.
    ASSERT_EQ(node.ChildCount(), 2);
    EXPECT_EQ(node.Child(0).rect.World(), (Rect{150, 250, 300, 100}));
    EXPECT_FALSE(node.Get<Image>()->Enabled());
    EXPECT_EQ(node.Child(1).Get<Text>()->Material(), TextMaterial{});
    EXPECT_EQ(node.Child(1).Get<Text>()->GetColor(), BeachUI::Ink);
    // x = 160 is just inside the new left edge at 150, but outside the old 90 wide button, which
    // would span 255 to 345. The hit also has to work with the node's own Image disabled.
    Tap(Vec2(160, 300));
    EXPECT_EQ(calls, 1);
}

// The canvas is 1200 by 1600 units on a 600 by 800 screen, so one pixel is two units. An inset of
// 100 moves the top widget from -20 to -220, and 40 moves the bottom one from 20 to 100.
TEST_F(BeachKitTest, WidgetsFollowTheInsetsInCanvasUnitsWithoutDrifting) {
    Node& scaled = Make(
        R"({"components": {"Canvas": {}, "CanvasScaler": {"referenceResolution": [1200, 1600]}}})");
    Screen::SetInsets(100, 40);
    Step();
    Node& top = BeachUI::Top(scaled, "top", {10, 10}, {5, -20});
    Node& bottom = BeachUI::Bottom(scaled, "bottom", {10, 10}, {0, 20});
    BeachSafeAreaOffset::Add(top, true);
    BeachSafeAreaOffset::Add(bottom, false);
    // Read before any step: Add applies the offset at once. The steps after it would reveal an
    // offset that is added again each frame, and clearing the insets must give back the original
    // position.
    EXPECT_EQ(top.rect.AnchoredPosition(), Vec2(5, -220));
    Step(3);
    EXPECT_EQ(bottom.rect.AnchoredPosition(), Vec2(0, 100));
    Screen::SetInsets(0, 0);
    Step();
    EXPECT_EQ(top.rect.AnchoredPosition(), Vec2(5, -20));
}

TEST_F(BeachKitTest, BackgroundLoadsOnceAndCoversAnyShape) {
    canvas->AddChild("page");
    BeachBackground::Add(*canvas, BeachUI::BackgroundAddress);
    BeachBackground::Add(*canvas, "ignored.png");
    // The page and one background: the second Add is ignored, and the background goes in as child
    // 0 so that it draws behind what was there.
    ASSERT_EQ(canvas->ChildCount(), 2);
    Node& node = canvas->Child(0);
    const RawImage& image = *node.Get<RawImage>();
    ASSERT_TRUE(StepUntil([&] { return image.GetTexture() != nullptr; }));
    EXPECT_TRUE(node.Get<BeachBackground>()->Ready().Succeeded());

    const Vec2 picture(image.GetTexture()->Width(), image.GetTexture()->Height());
    for (const IVec2 screen : {IVec2(800, 400), IVec2(100, 800)}) {
        Screen::SetSize(screen.x, screen.y);
        Step();
        const Rect uv = image.UvRect();
        // Equal magnification on both axes means no distortion, and a larger UV side of 1 means no
        // more is cropped than needed. A square picture on 800 by 400 would show a UV area of 1 by
        // 0.5.
        const Vec2 magnified = Vec2(screen) / (uv.Size() * picture);
        EXPECT_FLOAT_EQ(magnified.x, magnified.y);
        EXPECT_FLOAT_EQ(std::max(uv.width, uv.height), 1);
        EXPECT_NEAR(glm::distance(uv.Center(), Vec2(0.5f)), 0, 1e-6);
    }
    node.Destroy();
    Step();
    EXPECT_TRUE(Assets::Held().empty());
}

TEST_F(BeachKitTest, AMissingBackgroundLeavesCreamAndLetsTheScreenGoOn) {
    BeachBackground::Add(*canvas, "Assets/Addressables/nowhere.png");
    // Ready succeeds even though the picture cannot be loaded, since a caller waiting for it would
    // otherwise never show its screen. The failure is only visible in the log and as a plain cream
    // backdrop.
    const Task<> ready = canvas->GetInChildren<BeachBackground>()->Ready();
    ASSERT_TRUE(StepUntil([&] { return ready.Succeeded(); }));
    EXPECT_EQ(log.Count("[Beach UI] Background unavailable: "), 1);
    EXPECT_EQ(PixelAt(Screenshot(), Centre), BeachUI::Cream.ToBytes());
}

}  // namespace
}  // namespace velmoria
