/*
 * Builds UI nodes from JSON strings and checks the geometry, scales and references their
 * components produce. Make and Box create the nodes, a test then changes input, text or screen
 * size, and Step gives per-frame components time to react before the values are compared. SetUp
 * registers the widgets first, because the JSON names its components by string.
 */
#include <gmock/gmock.h>

#include "engine/assets/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvases.h"
#include "framework/ui/CanvasScreenAdapter.h"
#include "framework/ui/PeloraNodeBinding.h"
#include "framework/ui/PeloraProgressBar.h"
#include "framework/ui/PeloraRichText.h"
#include "framework/ui/WidgetRegistry.h"
#include "support/CanvasFixture.h"

namespace velmoria {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

struct ConvertedTemplateTest : CanvasFixture {
    void SetUp() override {
        CanvasFixture::SetUp();
        RegisterWidgets(ComponentRegistry::Current());
    }

    static PeloraNodeBinding& Binding(const Node& node) { return *node.Get<PeloraNodeBinding>(); }
};

TEST_F(ConvertedTemplateTest, ReferencesResolveWithinTheirOwnSourceFile) {
    // Id 3 occurs in both files, and the node from file b comes first in the tree, so a lookup by
    // id alone would find the wrong one.
    Node& root =
        Make(R"({"components": {"PeloraNodeBinding": {"sourceFile": "a", "sourceNodeId": 1}},
      "children": [
        {"name": "foreign", "components": {"PeloraNodeBinding": {"sourceFile": "b", "sourceNodeId": 3}},
         "children": [{"name": "island", "components": {"PeloraNodeBinding": {"sourceFile": "a",
            "sourceNodeId": 9, "customComponentsJson": [{"label": {"__id__": 3}}]}}}]},
        {"name": "owner", "components": {"PeloraNodeBinding": {"sourceFile": "a", "sourceNodeId": 2,
          "customComponentsJson": [
            {"className": "First", "label": {"__id__": 77}, "speed": 3, "top": {"__id__": 1}},
            {"className": "Second", "label": {"__id__": 3}, "icon": {"__id__": 31}}]}}},
        {"name": "label", "active": false, "components": {"Image": {},
          "PeloraNodeBinding": {"sourceFile": "a", "sourceNodeId": 3, "sourceComponentIds": [30, 31]}}}
      ]})");
    const PeloraNodeBinding& owner = Binding(*root.Find("owner"));
    Node* label = root.Find("label");
    // With no class given, a dead reference does not end the search: First's label points at 77,
    // which no node has, so Second's label, 3, answers.
    EXPECT_EQ(owner.ResolveNode("label"), label);
    EXPECT_EQ(owner.ResolveNode("top"), &root);
    // A reference may also hold a component's id: 31 is listed in the label's sourceComponentIds,
    // which leads to that node's Image.
    EXPECT_EQ(owner.Resolve<Image>("icon", "Second"), label->Get<Image>());
    EXPECT_EQ(owner.ResolveNode("label", "First"), nullptr);
    EXPECT_EQ(owner.ResolveNode("speed"), nullptr);
    EXPECT_EQ(Binding(root).ResolveNode("label"), nullptr);
    // The island shares file a with the label, but a node of file b lies between them, so its
    // reference to 3 finds nothing.
    EXPECT_EQ(Binding(*root.Find("foreign/island")).ResolveNode("label"), nullptr);
}

// A name written as &cost becomes a node id while the tree is built. Both copies hang under one
// page, so the second pass fails if a lookup strays into the first copy.
TEST_F(ConvertedTemplateTest, NamedReferencesOfEachCopyStayInThatCopy) {
    const char* card = R"({"children": [
        {"name": "left", "children": [{"name": "owner", "components": {"PeloraNodeBinding": {
          "records": {"Card": {"price": "&cost", "nodes": ["&owner"], "tint": "#fff"}}}}}]},
        {"name": "right", "children": [{"name": "cost"}]}]})";
    Node& page = Box(R"("PeloraNodeBinding": {})");
    for (int copy = 0; copy < 2; ++copy) {
        Node& root = Make(card, &page);
        const PeloraNodeBinding& owner = Binding(*root.FindDeep("owner"));
        EXPECT_EQ(owner.ResolveNode("price", "Card"), root.Find("right/cost"));
        EXPECT_EQ(owner.Records().at(0)["nodes"][0]["__id__"], Json(owner.sourceNodeId));
        EXPECT_EQ(owner.Records().at(0)["tint"], Json("#fff"));
    }
}

TEST_F(ConvertedTemplateTest, MalformedDataNamesTheNode) {
    for (const std::string fields :
         {R"("customComponentsJson": "[{")", R"("customComponentsJson": [3])", R"("records": [])",
          R"("records": {"A": {"b": "&nobody"}})"}) {
        EXPECT_THAT([&] { Box(R"("PeloraNodeBinding": {)" + fields + "}"); },
                    ThrowsMessage<std::runtime_error>(HasSubstr("canvas/box")));
    }
    // An id of the wrong type gets through building and throws only when the field is resolved.
    Node& box = Box(R"("PeloraNodeBinding": {"records": {"A": {"b": {"__id__": "x"}}}})");
    EXPECT_THAT([&] { Binding(box).ResolveNode("b"); },
                ThrowsMessage<std::runtime_error>(HasSubstr("canvas/box")));
}

TEST_F(ConvertedTemplateTest, LayoutsArrangeRowsColumnsAndGrids) {
    struct Case {
        std::string fields;
        Vec2 containerSize;
        /// Of the three active children, from the container's pivot, its top left corner.
        std::vector<Vec2> positions;
        Vec2 firstSize{40, 20};
    };
    // In the first row the children share 300 - 20 - 2 * 5 = 270, so each gets 90; the first is
    // centred at 10 + 45 = 55, and without isAlign it keeps its offset of 7, giving -43. In the
    // second row the scale of -2 counts as a width of 80, so the container shrinks to 4 + 40 + 40
    // + 80 = 164.
    const Case cases[] = {
        {R"("layoutType": "row", "resizeMode": "children", "paddingLeft": 10, "paddingRight": 10, "spacingX": 5)",
         {300, 100},
         {{55, -43}, {105, -50}, {245, -50}},
         {90, 20}},
        {R"("layoutType": "row", "resizeMode": "container", "horizontalDirection": "left", "paddingRight": 4, "affectedByScale": true, "isAlign": true)",
         {164, 100},
         {{140, -50}, {80, -50}, {40, -50}}},
        {R"("layoutType": "column", "resizeMode": "container", "paddingTop": 5, "spacingY": 10, "isAlign": true)",
         {300, 85},
         {{150, -15}, {150, -55}, {150, -75}}},
        {R"("layoutType": "column", "verticalDirection": "up", "paddingBottom": 5)",
         {300, 100},
         {{150, -85}, {150, -75}, {150, -45}}},
        {R"("layoutType": "grid", "constraint": "columns", "resizeMode": "container", "spacingX": 2, "spacingY": 3, "paddingTop": 1)",
         {300, 84},
         {{20, -11}, {42, -21}, {20, -54}}},
        {R"("layoutType": "grid", "constraint": "rows", "startAxis": "columns", "resizeMode": "container", "verticalDirection": "up")",
         {80, 100},
         {{20, -90}, {0, -40}, {60, -90}}},
        {R"("layoutType": "grid", "cellSize": [140, 30], "resizeMode": "children", "horizontalDirection": "left")",
         {300, 100},
         {{230, -15}, {160, -30}, {230, -45}},
         {140, 30}},
    };
    // Grids without a cellSize use cells of 40 by 40: in the first one the second row starts 1 +
    // 40 + 3 = 44 below the top, which centres the third child at -54. Cells 140 wide fit twice
    // into 300, so there too the third child opens a new row.
    for (const auto& [fields, containerSize, positions, firstSize] : cases) {
        SCOPED_TRACE(fields);
        Node& node = Make(R"({"size": [300, 100], "pivot": [0, 1], "children": [
            {"size": [40, 20], "position": [0, 7]}, {"size": [40, 20], "pivot": 0},
            {"size": [40, 20], "scale": [-2, 1]}, {"size": 9, "active": false}],
            "components": {"PeloraLayout": {)" +
                          fields + "}}}");
        EXPECT_EQ(node.rect.Size(), containerSize);
        EXPECT_EQ(node.Child(0).rect.Size(), firstSize);
        EXPECT_EQ(node.Child(3).rect.Size(), Vec2(9));
        for (int i = 0; i < 3; ++i) {
            const Vec2 position = node.Child(i).transform.LocalPosition();
            EXPECT_EQ(position, positions[i]) << i << " is at " << position.x << ", " << position.y;
        }
    }
}

TEST_F(ConvertedTemplateTest, WidgetsKeepTheirDistancesAsTheParentChanges) {
    // Opposite edges stretch the box: 0.1 of 500 on each side leaves 50 to 450. A single edge only
    // moves it: 500 - 10 - 100 = 390. Where top 300 and bottom 200 exceed the screen height of
    // 400, the height stops at 0 instead of going negative.
    const std::pair<std::string, Rect> cases[] = {
        {R"("left": 0.1, "right": 0.1, "absLeft": false, "absRight": false)", {50, 150, 400, 100}},
        {R"("right": 10, "top": 20)", {390, 280, 100, 100}},
        {R"("top": 300, "bottom": 200, "horizontalCenter": -30)", {170, 200, 100, 0}},
        {R"("alignFlags": 10, "top": 5, "verticalCenter": 0.25, "absVerticalCenter": false)",
         {0, 250, 100, 100}},
    };
    for (const auto& [fields, rect] : cases) {
        Screen::SetSize(200, 200);
        Step();
        const Node& box = Box(R"("PeloraWidget": {)" + fields + "}");
        Screen::SetSize(500, 400);
        Step();
        EXPECT_EQ(box.rect.World(), rect) << fields;
    }
}

TEST_F(ConvertedTemplateTest, LayoutsAndWidgetsAtRestWriteNothing) {
    // Distances such as 0.13 and 0.7 have no exact binary form, so a recomputed position may
    // differ from the stored one in its last bits. Writing it back regardless would raise the
    // transform's version.
    Node& row = Box(R"("PeloraWidget": {"left": 0.13, "right": 7.7, "absLeft": false, "top": 3.3},
        "PeloraLayout": {"layoutType": "row", "resizeMode": "children", "spacingX": 0.7})");
    for (int i = 0; i < 3; ++i) row.AddChild("cell").rect.Stretch();
    Step(2);
    const auto version = row.Child(2).transform.Version();
    Step(2);
    EXPECT_EQ(row.Child(2).transform.Version(), version);
}

TEST_F(ConvertedTemplateTest, AnOutlineTagBecomesTheLabelsOutline) {
    struct Case {
        const char* text;
        Color color;
        float pixels;
    };
    // Tag names match in any case, TOULINE works like outline, and the closing tag may be absent.
    // A missing width means 1, an unreadable one 0, and an unknown colour gives black. In #0f08
    // each digit is doubled, so alpha is 0x88 = 136.
    const Case cases[] = {
        {"<outline color=#ff0000 width=2>沙</outline>", {1, 0, 0}, 2},
        {"<TOULINE Color = 'Blue'>沙</touline>", {0, 0, 1}, 1},
        {R"(<outline width="4.5" color="#0f08">沙)", Color::FromBytes(0, 255, 0, 136), 4.5f},
        {"<outline width=.. color=nameless>沙</outline>", Color::Black, 0},
    };
    Text& label = *Box(R"("Text": {"fontSize": 40}, "PeloraRichText": {})").Get<Text>();
    for (const auto& [text, color, pixels] : cases) {
        SCOPED_TRACE(text);
        label.SetText(text);
        Step();
        const TextMaterial& material = label.Material();
        EXPECT_EQ(label.GetText(), "沙");
        EXPECT_EQ(material.outlineColor, color);
        EXPECT_EQ(material.outlineEnabled, pixels > 0);
        EXPECT_EQ(material.faceDilate, material.outlineWidth);
        // The width in pixels is taken relative to the font size: 2 / 40 = 0.05 in the first case.
        EXPECT_NEAR(material.outlineWidth * material.ScaleRatio(),
                    TextMaterial::Outlined(color, pixels / 40).outlineWidth, 1e-4);
    }
}

TEST_F(ConvertedTemplateTest, AButtonScalesForThePressingFingerAlone) {
    Node& box = Box(R"("Image": {}, "Button": {}, "PeloraButtonScale": {"zoomScale": 1.5})");
    const auto scale = [&] { return box.transform.LocalScale(); };
    box.transform.SetLocalScale({0.5f, 1, 3});
    Press(Middle);
    Step(2);
    EXPECT_NEAR(scale().y, 1.25f, 1e-3);
    // A second pointer that presses and lifts on the same box must not end the first one's press.
    Press(Middle, 1);
    Release(Middle, 1);
    StepSeconds(0.2);
    // The zoom multiplies x and y of the resting scale, 0.5 * 1.5 = 0.75, and leaves z at 3.
    EXPECT_EQ(scale(), Vec3(0.75f, 1.5f, 3));

    MoveTo({195, 100});
    EXPECT_EQ(scale(), Vec3(0.5f, 1, 3));
    MoveTo(Middle);
    EXPECT_GT(scale().y, 1);

    // Taps faster than the animation must not ratchet the resting scale up.
    Release(Middle);
    for (int i = 0; i < 3; ++i) Tap(Middle);
    StepSeconds(0.2);
    EXPECT_EQ(scale(), Vec3(0.5f, 1, 3));

    Press(Middle);
    box.Get<Button>()->SetInteractable(false);
    Step();
    EXPECT_EQ(scale(), Vec3(0.5f, 1, 3));
}

TEST_F(ConvertedTemplateTest, AnImageWithoutASpriteIsBlankButTakesPointersAndMasks) {
    auto* image = Box(R"("PeloraImage": {})").Get<Image>();
    EXPECT_TRUE(image->Mesh().Invisible());
    EXPECT_EQ(Canvases::Current().HitTest(Middle), image);
    EXPECT_FALSE(Box(R"("PeloraImage": {}, "Mask": {})").Get<Image>()->Mesh().Invisible());
}

TEST_F(ConvertedTemplateTest, AProgressBarGrowsFromItsStartingEdge) {
    const auto make = [&](const std::string& fields) -> PeloraProgressBar& {
        return *Make(R"({"children": [{"name": "bar", "size": [80, 40], "pivot": [0.25, 1],
                                       "components": {"Image": {}}}],
            "components": {"PeloraProgressBar": {"barSprite": "bar", "progress": 0.25, )" +
                     fields + "}}}")
                    .Get<PeloraProgressBar>();
    };
    // The bar is 80 by 40 with pivot [0.25, 1], so it spans -20 to 60 across. A quarter is 20
    // wide, starting at -20, or at 60 - 20 = 40 when reversed.
    const std::pair<std::string, Rect> cases[] = {
        {R"("mode": "horizontal")", {-20, -40, 20, 40}},
        {R"("reverse": true)", {40, -40, 20, 40}},
        {R"("mode": "vertical")", {-20, -40, 80, 10}},
        {R"("mode": "vertical", "reverse": true)", {-20, -10, 80, 10}},
    };
    for (const auto& [fields, rect] : cases) {
        EXPECT_EQ(make(fields).barSprite->GetNode().rect.World(), rect) << fields;
    }

    // The fill is the clamped progress times totalLength without its sign: 1.5 becomes 1, and 1 *
    // 0.5 gives 0.5.
    PeloraProgressBar& filled = make(R"("mode": "filled", "totalLength": -0.5, "reverse": true)");
    filled.SetProgress(1.5f);
    EXPECT_EQ(filled.progress, 1);
    EXPECT_EQ(filled.barSprite->FillAmount(), 0.5f);
    EXPECT_EQ(filled.barSprite->FillOrigin(), 1);
    EXPECT_FALSE(filled.barSprite->FillClockwise());
    filled.SetProgress(-1);
    EXPECT_EQ(filled.progress, 0);
}

TEST_F(ConvertedTemplateTest, TheAdaptersFitTheDesignAndABackgroundToTheScreen) {
    // 2400 / 1080 = 2.22 is taller than the design's 1334 / 750 = 1.78, so the width is fitted and
    // the height follows.
    Screen::SetSize(1080, 2400);
    Node& root = Make(R"({"name": "root",
        "components": {"Canvas": {}, "CanvasScaler": {"match": 1}, "CanvasScreenAdapter": {}},
        "children": [{"components": {"BgAdapter": {"canvas": "root"}}},
                     {"components": {"BgAdapter": {"type": "DragonBones", "_targetWidth": 375}}}]})");
    Step();
    EXPECT_TRUE(root.Get<CanvasScreenAdapter>()->isFitWidth);
    EXPECT_FLOAT_EQ(root.rect.Width(), 750);
    EXPECT_LT(glm::distance(root.Child(0).transform.LocalScale(), Vec3(1.5625f, 1.5625f, 1)), 1e-3);
    EXPECT_LT(glm::distance(root.Child(1).transform.LocalScale(), Vec3(200, 200, 100)), 1e-3);

    // 1920 / 1080 = 1.7778 falls just below 1334 / 750 = 1.7787, which tips the choice to the
    // height.
    Screen::SetSize(1080, 1920);
    Step();
    EXPECT_TRUE(root.Get<CanvasScreenAdapter>()->isFitHeight);
    EXPECT_FLOAT_EQ(root.rect.Height(), 1334);

    Box(R"("CanvasScreenAdapter": {})");
    Step(2);
    EXPECT_EQ(log.TakeErrors("缺少Canvas或CanvasScaler组件"), 1);
}

}  // namespace
}  // namespace velmoria
