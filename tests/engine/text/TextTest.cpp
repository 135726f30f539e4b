/*
 * Draws labels on a white 400 by 200 canvas and counts coloured pixels down single columns, which
 * gives stroke thickness without stored reference pictures. One test checks the distance field's
 * numbers directly, with no engine running. The others go through the fixture, which starts the
 * engine, sizes the screen and builds the canvas before a label can be made. The last ones cover
 * measuring, and an input field driven by queued events followed by a frame.
 */
#include <gmock/gmock.h>

#include "base/Utf8.h"
#include "engine/host/Screen.h"
#include "engine/text/Font.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "support/EngineHarness.h"
#include "support/PlainColors.h"

namespace velmoria {
namespace {

class TextTest : public testing::Test, public EngineHarness {
protected:
    TextTest() {
        StartEngine();
        Screen::SetSize(400, 200);
        canvas = Make(R"({"components": {"Canvas": {}, "PointerRaycaster": {}, "Image": {}}})");
    }

    // The fields are pasted into the JSON as they are, so they must be well-formed members with
    // their quotes. The node has the size of the screen, so alignment works against the screen's
    // edges.
    Text& Label(const std::string& fields) {
        const std::string json =
            R"({"size": [400, 200], "components": {"Text": {)" + fields + "}}}";
        return *Make(json, canvas.Get()).Get<Text>();
    }

    /// How many pixels of the screen's middle column have the colour.
    static int CountDown(const Bitmap& shot, Color32 color, int x = 200) {
        int count = 0;
        // The bool from IsNear adds one for a matching pixel.
        for (int y = 0; y < 200; ++y) count += IsNear(PixelAt(shot, Vec2(x, y)), color);
        return count;
    }

    Ref<Node> canvas;
};

TEST(DistanceFieldTest, HoldsTheSignedDistanceToShapesAndTheirHoles) {
    std::vector<OutlineEdge> ring;
    const auto onCircle = [](float radius, int step) {
        // Taking the step modulo 200 makes the last edge end exactly where the first begins, so
        // rounding leaves no gap in the ring.
        const float angle = static_cast<float>(step % 200) * Pi / 100;
        return radius * Vec2(std::cos(angle), std::sin(angle));
    };
    // The inner circle runs the opposite way to the outer one, which makes it a hole.
    for (int i = 0; i < 200; ++i) {
        ring.push_back({onCircle(30, i), onCircle(30, i + 1)});
        ring.push_back({onCircle(15, i + 1), onCircle(15, i)});
    }
    const DistanceField field = DistanceField::Of(ring);
    // The field reaches 12 units past the outer radius on both sides: 2 * (30 + 12) = 84.
    ASSERT_EQ(std::ssize(field.texels), 84 * 84);
    for (int i = 0; i < std::ssize(field.texels); ++i) {
        const IVec2 texel(field.left + i % field.width, field.bottom + i / field.width);
        const float radius = glm::length(Vec2(texel) + 0.5f);
        // The nearer circle decides, positive inside the ring: at radius 20 that is min(10, 5) =
        // 5. Far outside the value stops at -12. No upper limit is needed, since the ring is at
        // most 7.5 deep.
        const float inside = std::max(std::min(30 - radius, radius - 15), -12.0f);
        // Bytes 0 to 255 span -12 to 12 with the edge halfway. One step is 24 / 255, about 0.094,
        // so rounding alone can cost 0.047 of the tolerance.
        ASSERT_NEAR((field.texels[i] / 255.0f - 0.5f) * 24, inside, 0.06f) << "texel " << i;
    }
}

// "一" is one level stroke through the middle of its square.
TEST_F(TextTest, EdgesAreSharpAtALargeSizeAndTheOutlineLiesAroundTheFace) {
    Text& label = Label(R"("text": "一", "fontSize": 160, "color": "#FF0000")");
    const Bitmap plain = Screenshot();
    const int stroke = CountDown(plain, Red);
    EXPECT_GT(stroke, 15);
    // Of the 200 rows at most two may be neither red nor white.
    EXPECT_GE(stroke + CountDown(plain, White), 198) << "at most one mixed pixel on each edge";

    label.SetMaterial(TextMaterial::Outlined(Color::FromBytes(Blue), 0.1f));
    const Bitmap outlined = Screenshot();
    EXPECT_EQ(CountDown(outlined, Red), stroke);
    // A width of 0.1 at font size 160 gives 16 pixels above the stroke and 16 below it, while the
    // red face keeps its thickness.
    EXPECT_NEAR(CountDown(outlined, Blue), 2 * 16, 2);

    // The outline has to go first, so that the bold stroke is compared with the plain one.
    label.SetMaterial({});
    label.SetText("<b>一</b>");
    EXPECT_GT(CountDown(Screenshot(), Red), stroke + 1);
}

TEST_F(TextTest, TagsColourTheirRunAndFadeWithTheLabel) {
    Text& label =
        Label(R"("text": "一<color=#00ff00>一</color>", "fontSize": 100, "color": "#FF0000")");
    // Two glyphs of 100 units centred on 400 cover 100 to 200 and 200 to 300, so columns 150 and
    // 250 run through their middles.
    const Bitmap shot = Screenshot();
    EXPECT_GT(CountDown(shot, Red, 150), 5);
    EXPECT_GT(CountDown(shot, Green, 250), 5);
    label.SetAlpha(0.5f);
    // Half-transparent green over white leaves green at 255 and brings red and blue to about 127.
    EXPECT_GT(CountDown(Screenshot(), {127, 255, 127, 255}, 250), 5);
}

TEST_F(TextTest, LabelsKeepTheirGlyphsWhenTheAtlasFillsUp) {
    Label(R"("text": "一 ", "fontSize": 100, "color": "#FF0000", "alignment": "Left")");
    Text& busy = Label(R"("fontSize": 100, "color": "#00FF00", "alignment": "Right")");
    const int stroke = CountDown(Screenshot(), Red, 50);
    // A weak pointer lets the test recognise the first page without keeping it alive itself.
    const std::weak_ptr firstPage = Font::Default()->Atlas().Page();

    // Adds a hundred unused characters a round until the atlas has moved to another page. The
    // first label is left alone meanwhile, so its old glyphs must stay valid.
    for (char32_t next = U'丁'; Font::Default()->Atlas().Page() == firstPage.lock();) {
        std::u32string text;
        while (text.size() < 100) text += next++;
        // The line is far wider than the screen and overflows to the left. The three wide spaces
        // cover 0 to 300, which keeps the other glyphs off the red label, and the last glyph is
        // centred at 350.
        busy.SetText(Utf8::Encode(text) + "　　　一");
        busy.Mesh();
    }
    const Bitmap shot = Screenshot();
    EXPECT_EQ(CountDown(shot, Red, 50), stroke);
    EXPECT_EQ(CountDown(shot, Green, 350), stroke);
}

TEST_F(TextTest, MeasuresWithMarginsAndFollowsItsRectangle) {
    Text& label = Label(R"("text": "沙画收藏海边", "fontSize": 50, "wordWrap": true,
                           "margin": [10, 1, 20, 2])");
    // Unwrapped, six glyphs of 50 plus side margins of 10 and 20 make 330. One line of 65 plus
    // margins of 1 and 2 makes 68.
    EXPECT_EQ(label.PreferredSize(), Vec2(330, 68));
    // A width of 130 less 30 of margin leaves room for two glyphs a line, hence three lines. The
    // two extra lines add 55 each.
    label.GetNode().rect.SetWidth(130);
    label.SetLineHeight(55);
    EXPECT_EQ(label.LineCount(), 3);
    EXPECT_NEAR(label.PreferredSize().y, 68 + 2 * 55, 1e-3);
}

TEST_F(TextTest, InputFieldEditsByCharacterAndKeepsTheCaretInView) {
    Node& node = Make(R"({"size": [100, 50],
        "components": {"Image": {},
                       "InputField": {"label": "label", "placeholder": "hint", "characterLimit": 6}},
        "children": [{"name": "label", "anchor": "stretch", "components": {"Text": {}}},
                     {"name": "hint"}]})",
                      canvas.Get());
    const auto& field = *node.Get<InputField>();
    // Queues the events before a single step, so one frame has to handle them in order.
    const auto send = [&](std::initializer_list<InputEvent> events) {
        for (const InputEvent& event : events) engine->Send(event);
        Step();
        return field.GetText();
    };

    EXPECT_EQ(send({TextInput{"a"}}), "") << "not yet tapped";
    Tap(node);
    EXPECT_TRUE(Screen::WantsText());
    // Both deletions meet an empty text and change nothing. The line break is dropped, and the
    // limit of six counts characters, not bytes.
    EXPECT_EQ(send({KeyInput::Backspace, KeyInput::Delete, TextInput{"沙画\n收藏海边小铺"}}),
              "沙画收藏海边");
    // The caret stands at the end, so the label shows the tail of the text that fits.
    EXPECT_EQ(field.label->GetText(), "藏海边");
    EXPECT_FALSE(field.placeholder->ActiveSelf());
    // Left puts the caret before the last character, Backspace removes 海, and Delete at the start
    // removes 沙.
    EXPECT_EQ(send({KeyInput::Left, KeyInput::Backspace, KeyInput::Home, KeyInput::Delete}),
              "画收藏边");
    // The field covers 150 to 250, and a tap 35 units in puts the caret after the first character.
    // Enter then ends editing, so the question mark is lost.
    Tap(Vec2(185, 100));
    EXPECT_EQ(send({TextInput{"!"}, KeyInput::Enter, TextInput{"?"}}), "画!收藏边");
    EXPECT_FALSE(Screen::WantsText());

    Tap(node);
    EXPECT_TRUE(Screen::WantsText());
    // Switching the node off during editing must also withdraw the request for text input.
    node.SetActive(false);
    EXPECT_FALSE(Screen::WantsText());
}

}  // namespace
}  // namespace velmoria
