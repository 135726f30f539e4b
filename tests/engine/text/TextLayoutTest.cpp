/*
 * Lays out short strings with the engine's default font and compares line breaks, sizes, pens and
 * character attributes with values worked out by hand. The fixture starts the engine first,
 * because the font comes from it. Tests change the shared format and then call Set, which reads
 * the format as it stands at that moment. Shown turns a layout back into a plain string, so one
 * comparison covers both the surviving characters and the line breaks.
 */
#include <gmock/gmock.h>

#include "base/Utf8.h"
#include "engine/text/Font.h"
#include "engine/text/TextLayout.h"
#include "support/EngineHarness.h"

namespace velmoria {
namespace {

class TextLayoutTest : public testing::Test, public EngineHarness {
protected:
    TextLayoutTest() { StartEngine(); }

    TextLayout Set(std::string_view text, float width = 1000, float height = 1000) const {
        return TextLayout::Of(text, *Font::Default(), format, {0, 0, width, height});
    }

    /// What is shown, with "|" between the lines.
    static std::string Shown(const TextLayout& layout) {
        std::u32string shown;
        for (std::size_t i = 0; i < layout.characters.size(); ++i) {
            // A change of pen height marks a new line, so an empty line leaves no bar of its own:
            // "a\n\nb" reads "a|b".
            if (i > 0 && layout.characters[i].pen.y != layout.characters[i - 1].pen.y) shown += '|';
            shown += layout.characters[i].character.code;
        }
        return Utf8::Encode(shown);
    }

    /// An ideograph is ten units wide, and a line thirteen high.
    TextFormat format{.fontSize = 10};
};

TEST_F(TextLayoutTest, WrapsBetweenWordsAndIdeographsButNeverBeforeClosingPunctuation) {
    format.wordWrap = true;
    // At ten units each, four ideographs fill a width of 40. A comma in fifth place may not open a
    // line, so the fourth ideograph moves down with it. A word too long for its line is split
    // inside, and width 0 still puts one character on a line.
    const std::tuple<const char*, float, const char*> cases[] = {
        {"沙画收藏海边", 40, "沙画收藏|海边"},
        {"沙画收藏，海边", 40, "沙画收|藏，海边"},
        {"沙画收藏！”海", 50, "沙画收|藏！”海"},
        {"沙画收（藏）", 40, "沙画收|（藏）"},
        {"沙。画", 10, "沙。|画"},
        {"sand and  sea", 50, "sand and|sea"},
        {"沙画收2026", 40, "沙画收|2026"},
        {"00000000", 30, "00000|000"},
        {"沙\n画", 100, "沙|画"},
        {"沙画", 0, "沙|画"},
    };
    for (const auto& [text, width, lines] : cases) EXPECT_EQ(Shown(Set(text, width)), lines);
}

TEST_F(TextLayoutTest, MeasuresAndAligns) {
    format.lineSpacing = 20;
    format.alignment = TextAlignment::BottomRight;
    // The blank middle line counts. The height is 3 * 13 plus two gaps of 2, so a spacing of 20
    // adds a fifth of the font size per gap. Right alignment starts three ideographs at 100 - 30
    // and one at 100 - 10.
    const TextLayout layout = Set("沙画收\n\n藏", 100, 100);
    EXPECT_EQ(layout.lineCount, 3);
    EXPECT_FLOAT_EQ(layout.size.x, 30);
    EXPECT_FLOAT_EQ(layout.size.y, 43);
    EXPECT_FLOAT_EQ(layout.characters.front().pen.x, 70);
    EXPECT_FLOAT_EQ(layout.characters.back().pen.x, 90);
    EXPECT_NEAR(layout.characters.back().pen.y, 2.7f, 1e-3);
    EXPECT_EQ(Set("").size, Vec2(0));
}

TEST_F(TextLayoutTest, ShrinksToItsMinimumAndThenCutsWithAnEllipsis) {
    // Replacing the whole format also resets wordWrap, which stays off until it is set again
    // below.
    format = {
        .overflow = TextOverflow::Ellipsis, .autoSize = true, .fontSizeMin = 10, .fontSizeMax = 20};
    EXPECT_EQ(Set("沙画", 60).fontSize, 20);
    // Four ideographs share 60 units, which gives 15 apiece. The tolerance allows for a size that
    // is only close to the best fit.
    EXPECT_NEAR(Set("沙画收藏", 60).fontSize, 15, 0.1f);
    EXPECT_EQ(Shown(Set("沙画收藏", 60)), "沙画收藏");
    // At the minimum of 10 the width holds six places, five characters and the ellipsis. A height
    // of 5 is less than a line, yet the first line stays.
    EXPECT_EQ(Shown(Set("沙画收藏海边小铺", 60, 5)), "沙画收藏海…");
    // The first line fits by itself. It gets the ellipsis because the second needs 26 units of
    // height and has 15.
    EXPECT_EQ(Shown(Set("沙画\n收藏", 60, 15)), "沙画…");
    format.wordWrap = true;
    EXPECT_EQ(Shown(Set("沙画收藏海边小铺", 30, 30)), "沙画收|藏海…");
}

TEST_F(TextLayoutTest, ReadsNestedTagsAndLeavesEverythingElseAsText) {
    // The first closing colour tag brings red back, bold ends while red is still open, and the
    // surplus closing tag vanishes without becoming text.
    const char* text = "<b><color=#f00>a<COLOR=#00ff00>b</color>c</b></color></color>d";
    const TextLayout layout = Set(text);
    ASSERT_EQ(Shown(layout), "abcd");
    EXPECT_EQ(layout.characters[1].character.color, (Color32{0, 255, 0, 255}));
    EXPECT_EQ(layout.characters[2].character.color, (Color32{255, 0, 0, 255}));
    EXPECT_TRUE(layout.characters[2].character.bold);
    EXPECT_FALSE(layout.characters[3].character.color || layout.characters[3].character.bold);
    EXPECT_EQ(Shown(Set("1<2 <i> <color=#zz> <b")), "1<2 <i> <color=#zz> <b");
    format.richText = false;
    EXPECT_EQ(Shown(Set(text)), text);
}

TEST_F(TextLayoutTest, InvalidBytesAndMissingGlyphsShowOneReplacement) {
    EXPECT_EQ(Shown(Set("a\xFF")), "a\uFFFD");
    Font& font = *Font::Default();
    const auto replacement = font.Glyph(Utf8::Replacement).value();
    EXPECT_FALSE(replacement.bounds.Empty());
    EXPECT_EQ(font.Glyph(U'\U0001F980')->corner, replacement.corner);
    // Iterating over the literal also visits its terminating zero, which the check below skips.
    for (const char32_t known : U"沙あ한é∞★×") {
        if (known) EXPECT_NE(font.Glyph(known)->corner, replacement.corner);
    }
}

}  // namespace
}  // namespace velmoria
