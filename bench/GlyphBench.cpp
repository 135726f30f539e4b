// Glyph/field should take at most five times as long as Glyph/bitmap.
#include <benchmark/benchmark.h>
#include <freetype/freetype.h>

#include "engine/assets/Assets.h"
#include "engine/text/Font.h"
#include "support/EngineHarness.h"

namespace velmoria {
namespace {

constexpr std::u32string_view Sample = U"沙画收藏海边小铺排行榜每日签到领取奖励继续游戏";

// The harness goes when this returns and the face lives on, so starting the engine stays out of
// the timed loops.
FontFace OpenDefaultFace() {
    EngineHarness harness;
    harness.StartEngine();
    return FontFace(Assets::PathOf(Font::DefaultAddress));
}

/// FreeType's plain bitmap, at the size that the fields are made for.
void PlainBitmap(benchmark::State& state) {
    const FontFace face = OpenDefaultFace();
    // A width of 0 tells FreeType to use the height for both.
    FT_Set_Pixel_Sizes(face.Handle(), 0, FontFace::PointSize);
    for (auto _ : state) {
        for (const char32_t character : Sample) {
            // The glyph lookup is timed here as it is in Field, so the two differ only in what
            // they make of the glyph.
            FT_Load_Glyph(face.Handle(), face.GlyphOf(character), FT_LOAD_RENDER);
        }
    }
    // An item is one character, so the reported rate is in glyphs and not in passes over the
    // sample.
    state.SetItemsProcessed(state.iterations() * std::ssize(Sample));
}
BENCHMARK(PlainBitmap)->Name("Glyph/bitmap")->Unit(benchmark::kMicrosecond);

void Field(benchmark::State& state) {
    const FontFace face = OpenDefaultFace();
    for (auto _ : state) {
        for (const char32_t character : Sample) {
            // The field is not used otherwise, and its making could be optimised away.
            benchmark::DoNotOptimize(DistanceField::Of(face.Outline(face.GlyphOf(character))));
        }
    }
    state.SetItemsProcessed(state.iterations() * std::ssize(Sample));
}
BENCHMARK(Field)->Name("Glyph/field")->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace velmoria
