/*
 * Tests how the collection's pictures turn from JSON into textures: what Decode accepts and
 * refuses, how it spreads its work over frames, and how Bind shares, replaces and caches the
 * results. The pictures are made so that the width of a texture tells its number. A surface is
 * enabled once its picture is there, which is what the tests wait for.
 */
#include <gtest/gtest.h>

#include "engine/assets/Assets.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RawImage.h"
#include "puzzle/data/SandPalette.h"
#include "screens/home/PortCollectThumbnails.h"
#include "support/EngineHarness.h"

namespace velmoria {
namespace {

// Stands in for the question whether a picture is still wanted, in tests where the answer does not
// matter.
bool Always() {
    return true;
}

std::string Address(int picture) {
    return fmt::format("@maps/{}.json", picture);
}

/// A host on which every look at the clock takes a millisecond and a half.
struct SlowHost : FakeHost {
    // Time moves only when it is asked for, so the work done per frame depends on the number of
    // looks at the clock and not on the speed of the machine.
    double SteadySeconds() const override { return now += 0.0015; }

    mutable double now = 0;
};

struct ThumbnailsTest : testing::Test, EngineHarness {
    /// Picture n is one row of n points.
    void StartWithPictures(int count) {
        std::string columns = "[1]";
        // The list grows after each picture is written, so picture 3 gets "[1],[1],[1]". The files
        // have to exist before the engine starts.
        for (int n = 1; n <= count; ++n, columns += ",[1]") {
            host.WriteAsset(Address(n), R"({"points": [)" + columns + "]}");
        }
        StartEngine();
    }
    static RawImage& Surface() { return Node::Create("surface").Add<RawImage>(); }
    void Show(RawImage& surface, int picture) {
        thumbnails.Bind(surface, Address(picture), Always);
        ASSERT_TRUE(StepUntil([&] { return surface.Enabled(); }));
        // The width equals the picture's number, so this also finds a surface that was given the
        // wrong picture.
        EXPECT_EQ(surface.GetTexture()->Width(), picture);
    }
    bool IsCached(int picture) {
        RawImage& probe = Surface();
        thumbnails.Bind(probe, Address(picture), Always);
        // No frame passes between Bind and this line, so a surface already enabled got its picture
        // from the cache. The probe is cleared afterwards and does not keep the picture bound.
        const bool atOnce = probe.Enabled();
        thumbnails.Clear(probe);
        return atOnce;
    }

    PortCollectThumbnails thumbnails;
};

TEST_F(ThumbnailsTest, DrawsEveryKindOfPointFromTheTopDownAndLeavesShortColumnsClear) {
    StartEngine();
    // The word "points" first appears as a plain value, a key contains an escaped quote, and
    // another key is a bracket, so the reader must tell strings from structure. The points
    // themselves come as a number, an object and a string.
    const auto texture = thumbnails
                             .Decode(R"({"note": "points", "a\"": {"points" : [
                                 [1203], [{"color": 1203, "]": ","}, "0_0_8;1_2"] ]}})",
                                     Always)
                             .Result();
    ASSERT_EQ(IVec2(texture->Width(), texture->Height()), IVec2(2, 2));

    Node& canvas = Node::Create("canvas");
    canvas.Add<Canvas>();
    Node& picture = canvas.AddChild("picture");
    picture.rect.Stretch();
    // Taken before the texture is set, as the colour expected wherever the picture is clear.
    const Color32 backdrop = PixelAt(Screenshot(), {100, 100});
    picture.Add<RawImage>().SetTexture(texture);
    const Bitmap shot = Screenshot();

    Random random(17);
    // The first column has one point and the second has two. Its only point lies at the top, and
    // the place below it stays clear, while the string's colour 8 appears at the lower right.
    EXPECT_TRUE(IsNear(PixelAt(shot, {100, 1200}), SandPalette::RandomShade(3, random)));
    EXPECT_TRUE(IsNear(PixelAt(shot, {650, 1200}), SandPalette::RandomShade(1203, random)));
    EXPECT_TRUE(IsNear(PixelAt(shot, {650, 100}), SandPalette::RandomShade(8, random)));
    EXPECT_TRUE(IsNear(PixelAt(shot, {100, 100}), backdrop));
}

TEST_F(ThumbnailsTest, ASlowDecodeGoesOnInTheNextFrameUnlessItIsNoLongerWanted) {
    StartEngine();
    for (const bool wanted : {true, false}) {
        int columnsBegun = 0;
        SlowHost slow;
        Host::SetCurrent(slow);
        const auto decode = thumbnails.Decode(R"({"points": [[1], [2], [3], [4]]})",
                                              [&] { return ++columnsBegun <= 2 || wanted; });
        // The usual host returns before the next frame, and before `slow` ends with this round of
        // the loop.
        Host::SetCurrent(host);
        EXPECT_TRUE(decode.IsRunning());
        // The slow clock has used up the frame's time after two of the four columns. The rest
        // follows in the next frames, or the decode ends without a texture.
        EXPECT_EQ(columnsBegun, 2);
        Step(2);
        EXPECT_EQ(decode.Result() != nullptr, wanted);
    }
}

TEST_F(ThumbnailsTest, ABadPictureIsLoggedAndTheNextOneFollows) {
    // The second text has "points" as a value and not as a key. The last one breaks off right
    // after a backslash inside a string, where the reader must not run past the end.
    const std::pair<const char*, const char*> faults[] = {
        {R"({"points": 3})", "no points array"},        {R"({"name": "points")", "no points array"},
        {R"({"points": [[1], [null]]})", "null point"}, {R"({"points": [[1], 2]})", "not an array"},
        {R"({"points": [[1], [2, "\)", "ends inside"},
    };
    for (const auto& [text, error] : faults) {
        StopEngine();
        host.WriteAsset("@bad.json", text);
        StartWithPictures(1);
        // The engine restarts for every fault, so each round also gets a cache that knows nothing
        // of the last one.
        PortCollectThumbnails fresh;
        RawImage& bad = Surface();
        RawImage& good = Surface();
        fresh.Bind(bad, "@bad.json", Always);
        fresh.Bind(good, Address(1), Always);
        EXPECT_TRUE(StepUntil([&] { return good.Enabled(); })) << text;
        EXPECT_FALSE(bad.Enabled()) << text;
        EXPECT_EQ(log.TakeErrors(error), 1) << text;
    }
}

TEST_F(ThumbnailsTest, ARecycledSurfaceNeverShowsItsOldPictureAndTwinsShareOneDecode) {
    StartWithPictures(2);
    RawImage& recycled = Surface();
    RawImage& twin = Surface();
    thumbnails.Bind(recycled, Address(1), Always);
    thumbnails.Bind(twin, Address(2), Always);
    // Rebinds the surface while picture 1 is still pending. Its late result must neither reach the
    // surface nor enter the cache.
    Show(recycled, 2);
    EXPECT_EQ(recycled.GetTexture(), twin.GetTexture());
    EXPECT_EQ(thumbnails.Count(), 1);
    // The texts are needed only for decoding, so none of them stays loaded.
    EXPECT_TRUE(Assets::Held().empty());
}

TEST_F(ThumbnailsTest, TheCacheKeepsTheBoundPicturesAndThoseUsedLast) {
    StartWithPictures(70);
    Show(Surface(), 1);
    RawImage& recycled = Surface();
    for (int picture = 2; picture <= 70; ++picture) {
        Show(recycled, picture);
        // Shown again after 60, picture 2 counts as newly used and outlives 3, which came after
        // it.
        if (picture == 60) Show(recycled, 2);
    }
    // Picture 1 stays because its own surface still shows it. Of the 70, pictures 3 to 8 have been
    // dropped, and 1, 2 and 9 to 70 make up the 64 that fit.
    EXPECT_EQ(thumbnails.Count(), PortCollectThumbnails::Capacity);
    for (const int picture : {1, 2, 9, 70}) EXPECT_TRUE(IsCached(picture)) << picture;
    for (const int picture : {3, 8}) EXPECT_FALSE(IsCached(picture)) << picture;
}

}  // namespace
}  // namespace velmoria
