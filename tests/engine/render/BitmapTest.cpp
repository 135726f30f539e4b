/*
 * Decodes PNG and JPEG data into bitmaps and checks orientation, colours, refusals and the sprite
 * made from a picture. The PNG is encoded on the spot and the JPEG is read from the assets, so
 * both decoders run on whole, truncated and oversized input.
 */
#include <gmock/gmock.h>

#include "base/Files.h"
#include "engine/assets/Assets.h"
#include "engine/render/Bitmap.h"
#include "engine/render/Sprite.h"
#include "support/EngineHarness.h"

namespace velmoria {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

struct Bitmaps : testing::Test, EngineHarness {
    static std::string Png() {
        Bitmap bitmap(6, 4, {10, 20, 30, 255});
        // The one odd pixel sits in a corner and differs in every channel, alpha included, so a
        // flipped picture or swapped channels would show.
        bitmap.At(5, 0) = {200, 100, 50, 40};
        return bitmap.EncodePng();
    }
    static std::string Jpeg() {
        return ReadFile(Assets::PathOf("@Pelora/Raw/uiSprites/game/bg1.jpg"));
    }
};

TEST_F(Bitmaps, APngComesBackAsItWasWritten) {
    const Bitmap bitmap = Bitmap::Decode(Png());
    ASSERT_EQ(IVec2(bitmap.Width(), bitmap.Height()), IVec2(6, 4));
    EXPECT_EQ(bitmap.At(5, 0), (Color32{200, 100, 50, 40}));
    EXPECT_EQ(bitmap.At(5, 3), (Color32{10, 20, 30, 255}));
}

TEST_F(Bitmaps, AJpegHasItsSkyAtTheTop) {
    StartEngine();
    const Bitmap beach = Bitmap::Decode(Jpeg());
    const Color32 sky = beach.At(beach.Width() / 2, 0);
    const Color32 sand = beach.At(beach.Width() / 2, beach.Height() - 1);
    EXPECT_GT(sky.b, sky.r);
    EXPECT_GT(sand.r, sand.b);
    EXPECT_TRUE(Texture(beach).IsOpaque());
}

TEST_F(Bitmaps, DamagedForeignAndOversizedFilesAreRefused) {
    StartEngine();
    for (const std::string& file : {Png(), Jpeg()}) {
        // Nothing at all, a cut just after the 8 bytes of a PNG's signature, and a cut further in,
        // after a plausible beginning.
        for (const std::size_t kept : {std::size_t{0}, std::size_t{12}, file.size() * 2 / 3}) {
            EXPECT_THROW(Bitmap::Decode(file.substr(0, kept)), BitmapError) << kept;
        }
        // The PNG has 6 x 4 = 24 pixels, one more than this limit.
        EXPECT_THAT([&] { Bitmap::Decode(file, 23); },
                    ThrowsMessage<BitmapError>(HasSubstr("refused")));
    }
    EXPECT_THROW(Bitmap::Decode("GIF89a"), BitmapError);
}

TEST_F(Bitmaps, ASpriteIsHalfItsPictureAndTakesItsBorderFromBesideIt) {
    host.WriteAsset("@panel.png", Png());
    host.WriteAsset("@panel.png.sprite", R"({"border": [1, 0.5, 1, 0]})");
    StartEngine();
    const auto sprite = Assets::LoadNow<Sprite>("@panel.png");
    // The size is halved from 6 x 4 pixels, but the border keeps the numbers of the .sprite file.
    EXPECT_EQ(sprite->Size(), Vec2(3, 2));
    EXPECT_EQ(sprite->border, Vec4(1, 0.5f, 1, 0));
}

}  // namespace
}  // namespace velmoria
