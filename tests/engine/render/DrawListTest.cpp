/*
 * Paints small scenes through a DrawList and checks the captured pixels and the number of draw
 * calls. Paint runs a callback that fills the list, then keeps the screen in shown, from which At
 * reads; Calls asks the Gpu for its count. The screen is 64 x 64 and cleared to black, so black
 * means that nothing visible was drawn there. Positions have y pointing up, while row 0 of a
 * bitmap is its top.
 */
#include <array>
#include <functional>
#include <memory>

#include <gtest/gtest.h>

#include "engine/host/Screen.h"
#include "engine/render/Display.h"
#include "engine/render/DrawList.h"
#include "engine/render/Texture.h"
#include "support/EngineHarness.h"
#include "support/PlainColors.h"

namespace velmoria {
namespace {

constexpr Rect Everything{0, 0, 64, 64};

struct Quad {
    explicit Quad(const Rect& rect, Color32 color = White) {
        // Each corner's texture coordinate is also its place within the rect, so the whole picture
        // spans the quad.
        for (std::size_t i = 0; const Vec2 uv : {Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 1)}) {
            vertices[i++] = {rect.PointAt(uv), uv, color};
        }
    }
    operator Triangles() const { return {vertices, indices}; }

    std::array<DrawVertex, 4> vertices;
    std::array<DrawIndex, 6> indices{0, 1, 2, 0, 2, 3};
};

struct DrawLists : testing::Test, EngineHarness {
    DrawLists() {
        StartEngine();
        Screen::SetSize(64, 64);
    }
    void Paint(const std::function<void(DrawList&)>& paint) {
        engine->GetDisplay().Draw(Color::Black, paint);
        shown = engine->GetDisplay().Capture();
    }
    Color32 At(float x, float y) const { return PixelAt(shown, {x, y}); }
    int Calls() { return engine->GetDisplay().GetGpu().DrawCalls(); }

    const Mat4 same{1};
    // Members are built before the constructor's body, so this texture exists before the engine
    // starts.
    const Texture blue{Bitmap(1, 1, Blue)};
    Bitmap shown;
};

TEST_F(DrawLists, ShapesJoinEarlierCallsButNeverSlipUnderWhatTheyCover) {
    Paint([&](DrawList& list) {
        for (const float x : {0.0f, 16.0f, 32.0f}) {
            list.Add(Quad({x, 0, 12, 12}, Red), nullptr, same);
            list.Add(Quad({x, 0, 8, 8}), &blue, same);
        }
        // Like the red quads this one has no texture, but joining their call would put it under
        // the blue quad at the same place. Seven shapes thus take three calls: reds, blues, green.
        list.Add(Quad({0, 0, 4, 4}, Green), nullptr, same);
    });
    EXPECT_EQ(Calls(), 3);
    EXPECT_EQ(At(42, 10), Red);
    EXPECT_EQ(At(34, 2), Blue);
    EXPECT_EQ(At(2, 2), Green);
}

TEST_F(DrawLists, OnlyAnOpaqueBackgroundDropsWhatLiesUnderIt) {
    for (const float alpha : {1.0f, 0.5f}) {
        Paint([&](DrawList& list) {
            list.Add(Quad({0, 0, 8, 8}), &blue, same);
            list.Add(Quad(Everything, Red), nullptr, same, {1, 1, 1, alpha});
        });
        // At full alpha the red quad hides the blue one, whose call is dropped. At half alpha both
        // are drawn and mix to about {128, 0, 127}.
        EXPECT_EQ(Calls(), alpha == 1 ? 1 : 2);
        EXPECT_TRUE(IsNear(At(2, 2), alpha == 1 ? Red : Color32{128, 0, 127, 255}));
    }
}

TEST_F(DrawLists, TheKeptBackgroundFollowsItsPictureItsTintAndTheScreen) {
    const auto show = [&](const Texture& picture, Color tint) {
        Paint([&](DrawList& list) { list.Add(Quad({0, 0, 128, 128}), &picture, same, tint); });
    };
    for (const Color32 color : {Red, Green}) {
        Bitmap picture(1, 4, color);
        // The upper half is white. The quad is twice the screen's size, so at first its lower left
        // quarter shows, and (8, 8) lies in the coloured half.
        picture.At(0, 0) = picture.At(0, 1) = White;
        const Texture texture(picture);
        show(texture, Color::White);
        EXPECT_EQ(At(8, 8), color);
        show(texture, Color::White);
        EXPECT_EQ(Calls(), 0) << "nothing changed";
        // The green pass goes on to the resize. By then it has shown that a new texture of the
        // same size replaces the background kept from the red one.
        if (color == Red) continue;

        Screen::SetSize(128, 128);
        // The tint multiplies: the white upper half turns blue, and the green lower half turns
        // black.
        show(texture, {0, 0, 1, 1});
        EXPECT_EQ(At(120, 120), Blue);
        EXPECT_EQ(At(120, 8), Black);
    }
}

TEST_F(DrawLists, TheColourOfTransparentTexelsDoesNotBleed) {
    Texture texture(2, 1, TextureFilter::Smooth);
    texture.SetPixels(std::array{Red, Color32{0, 255, 0, 0}});
    Paint([&](DrawList& list) { list.Add(Quad(Everything), &texture, same); });
    // Just right of the middle, red weighs about 0.484, which gives 124 over black. Mixing colour
    // and alpha separately would let green in and darken the red to about 60.
    EXPECT_TRUE(IsNear(At(32, 32), {124, 0, 0, 255}, 4));

    texture.SetPixels(std::array{Blue, Blue});
    Paint([&](DrawList& list) { list.Add(Quad(Everything), &texture, same); });
    EXPECT_EQ(At(32, 32), Blue);
}

// Changes are sent before a frame draws anything, and again when a picture changes in the frame.
TEST_F(DrawLists, APictureShowsItsLatestTexelsWhenEverTheyChanged) {
    Texture kept(1, 1, TextureFilter::Point);
    auto gone = std::make_unique<Texture>(1, 1, TextureFilter::Point);
    kept.SetPixels(std::array{Red});
    gone->SetPixels(std::array{Red});
    const auto show = [&](const std::function<void()>& meanwhile) {
        Paint([&](DrawList& list) {
            // Runs while the list is being filled, so a change made here comes after the frame has
            // begun.
            meanwhile();
            list.Add(Quad({0, 0, 8, 8}), &kept, same);
            if (gone) list.Add(Quad({8, 0, 8, 8}), gone.get(), same);
        });
    };
    show([] {});
    EXPECT_EQ(At(2, 2), Red);
    EXPECT_EQ(At(10, 2), Red);

    kept.SetPixels(std::array{Green});
    gone->SetPixels(std::array{Green});
    // Destroyed with new texels that no frame has shown yet; the next frame must still bring the
    // change to the other texture.
    gone.reset();
    show([] {});
    EXPECT_EQ(At(2, 2), Green);
    EXPECT_EQ(At(10, 2), Black);

    show([&] { kept.SetPixels(std::array{Blue}); });
    EXPECT_EQ(At(2, 2), Blue);
}

TEST_F(DrawLists, AFinePatternShownSmallAveragesOut) {
    Bitmap lines(64, 64, Black);
    for (int y = 0; y < 64; ++y) {
        for (int x = 0; x < 64; x += 4) lines.At(x, y) = White;
    }
    const Texture texture(lines);
    Paint([&](DrawList& list) { list.Add(Quad({0, 0, 16, 16}), &texture, same); });
    // Each pixel covers four texels, one of them white: 255 / 4 is about 64. Picking single texels
    // would give black or white.
    EXPECT_TRUE(IsNear(At(8, 8), {64, 64, 64, 255}, 4));
}

// Sides that are not powers of two, and clear texels whose colour must not bleed into the smaller.
TEST_F(DrawLists, AClearPatternOfOddSizeShownSmallAveragesOut) {
    Bitmap lines(60, 36, {0, 255, 0, 0});
    for (int y = 0; y < 36; ++y) {
        for (int x = 0; x < 60; x += 4) lines.At(x, y) = Red;
    }
    const Texture texture(lines);
    Paint([&](DrawList& list) { list.Add(Quad({0, 0, 15, 9}), &texture, same); });
    // A quarter of the texels are opaque red, hence 64; any green would come from the clear ones.
    EXPECT_TRUE(IsNear(At(7, 4), {64, 0, 0, 255}, 4));
}

TEST_F(DrawLists, ScissorsAndMasksNestAndEnd) {
    Paint([&](DrawList& list) {
        list.PushScissor({0, 8, 64, 40});
        list.PushMask(Quad({8, 0, 40, 64}), nullptr, same);
        list.PushScissor({0, 0, 64, 32});
        list.PushMask(Quad({0, 0, 32, 64}), &blue, same);
        // Clipped by all four: the scissors leave y from 8 to 32 and the masks x from 8 to 32. The
        // blue texture of the inner mask lends its shape, not its colour.
        list.Add(Quad(Everything, Red), nullptr, same);
        list.PopMask();
        list.PopScissor();
        // With the inner pair gone, the outer one allows x and y from 8 to 48, so this quad shows
        // from y 28 up to 48.
        list.Add(Quad({0, 28, 64, 36}, Green), nullptr, same);
        list.PopMask();
        list.PopScissor();
        list.PushMask(Quad({56, 0, 8, 64}), nullptr, same);
        list.Add(Quad(Everything, Blue), nullptr, same);
        list.PopMask();
    });
    EXPECT_EQ(At(20, 20), Red);
    EXPECT_EQ(At(40, 40), Green);
    EXPECT_EQ(At(60, 60), Blue);
    for (const Vec2 outside :
         {Vec2(4, 20), Vec2(20, 4), Vec2(40, 20), Vec2(52, 40), Vec2(40, 52)}) {
        // In turn these lie left of the outer mask, below the outer scissor, right of the inner
        // mask, right of the outer mask and above the outer scissor.
        EXPECT_EQ(At(outside.x, outside.y), Black) << outside.x << ", " << outside.y;
    }
}

TEST_F(DrawLists, AGlyphHasItsFaceInsideItsOutline) {
    Texture ramp(2, 1, TextureFilter::Smooth, TextureFormat::Distance);
    // Smooth filtering between the two texel centres, at x 16 and 48, makes a ramp 32 pixels wide,
    // the same number as the spread below. The outline's edge of 0.25 falls at x = 16 + 8 = 24,
    // and the face begins halfway, at x = 32.
    ramp.SetDistances(1, 0, 1, 1, std::array<std::uint8_t, 1>{255});
    const GlyphStyle style{.outlineEdge = 0.25f, .outlineColor = {0, 0, 1, 1}, .spread = 32};
    Paint([&](DrawList& list) { list.AddGlyphs(Quad(Everything, Red), ramp, style, same); });
    EXPECT_EQ(At(22, 8), Black);
    EXPECT_EQ(At(25, 8), Blue);
    EXPECT_EQ(At(30, 8), Blue);
    EXPECT_EQ(At(33, 8), Red);
}

}  // namespace
}  // namespace velmoria
