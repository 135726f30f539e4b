/*
 * Checks how a popup's content is wrapped, animated and backed by a dark backdrop, depending on
 * the records in its node's data. Prepare starts the opening and Hide the closing, and each takes
 * a callback for its end. Time is measured by counting frames until that callback arrives.
 */
#include "engine/scene/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "shell/WidgetTest.h"
#include "shell/overlay/PortPopupVisual.h"

namespace velmoria {
namespace {

class PopupVisualTest : public WidgetTest {
protected:
    // With 0.05 seconds per frame, expected durations become whole frame counts: 0.3 seconds is 6
    // frames.
    PopupVisualTest() { frameSeconds = 0.05; }

    // The component is added after the children exist, because it moves them into its own content
    // node. The records are pasted into a JSON array, so several can be passed separated by
    // commas.
    PortPopupVisual& Popup(const std::string& records) {
        return OnCanvas(R"({"anchor": "stretch", "children": [{"name": "a"}, {"name": "b"}],
                            "components": {"PeloraNodeBinding": {"customComponentsJson": [)" +
                        records + "]}}}")
            .Add<PortPopupVisual>();
    }

    // Returns 0 when the callback already ran inside Prepare or Hide. The cap of 100 turns a
    // callback that never comes into a failed comparison instead of an endless loop, and the reset
    // readies the counter for the next phase.
    int FramesUntilCalled() {
        int frames = 0;
        for (; calls == 0 && frames < 100; ++frames) Step();
        calls = 0;
        return frames;
    }
};

TEST_F(PopupVisualTest, WrapsOnceAndReopensInTheMiddleOfClosing) {
    PortPopupVisual& popup = Popup("");
    popup.Prepare(count);
    EXPECT_EQ(FramesUntilCalled(), 7);
    // This closing is interrupted one frame later by a new Prepare, so its callback must never
    // run. The backdrop clears at once, without waiting for the content.
    popup.Hide([] { FAIL(); });
    EXPECT_EQ(popup.backdrop->GetColor(), Color::Clear);
    Step();

    popup.Prepare(count);
    std::string tree;
    popup.GetNode().Visit([&](const Node& node) { tree += node.name + " "; });
    // The order shows that the backdrop draws behind the content, and that reopening did not wrap
    // the children a second time.
    EXPECT_THAT(tree, testing::EndsWith(" PopupBackground PopupContent a b "));
    EXPECT_EQ(popup.content->ChildCount(), 2);
    EXPECT_EQ(popup.content->transform.LocalScale(), Vec3(0.01f, 0.01f, 1));
    EXPECT_EQ(popup.backdrop->GetColor().ToBytes(), (Color32{0, 0, 0, 200}));
    EXPECT_EQ(popup.backdrop->GetNode().rect.Size(), Vec2(600, 800));
    // Four frames in, the scale is beyond 1; three more make the same seven frames as the first
    // opening, so the reopening starts afresh.
    Step(4);
    EXPECT_GT(popup.content->transform.LocalScale().x, 1) << "it overshoots";
    EXPECT_EQ(FramesUntilCalled(), 3);
}

TEST_F(PopupVisualTest, EachAnimationTakesItsTimeAlsoWhileTheGameStandsStill) {
    const struct {
        const char* records;
        int opening, closing;
        float endScale, endAlpha;
    } cases[] = {
        {R"({"animType": 1})", 5, 2, 0, 1},
        {R"({"animType": 2, "closeTime": 0.3})", 5, 6, 1, 0},
        {R"({"animType": 0})", 0, 0, 1, 1},
        {R"({"animType": 3})", 0, 2, 0, 1},
        {R"({"animType": 4, "hideAnim": false})", 7, 0, 1, 1},
        {R"({"animType": 0}, {"bgColor": 1}, {"closeTime": 3})", 7, 2, 0, 1},
    };
    // With game time stopped, the animations finish only if they run on unscaled time.
    Time::SetScale(0);
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.records);
        PortPopupVisual& popup = Popup(expected.records);
        popup.Prepare(count);
        EXPECT_EQ(FramesUntilCalled(), expected.opening);
        popup.Hide(count);
        EXPECT_EQ(FramesUntilCalled(), expected.closing);
        EXPECT_EQ(popup.content->transform.LocalScale().x, expected.endScale);
        EXPECT_EQ(popup.content->Get<CanvasGroup>()->alpha, expected.endAlpha);
    }
}

TEST_F(PopupVisualTest, BackdropKeepsAnEarlierColourWhenALaterRecordHasNone) {
    // Green is missing and becomes 0, and the missing alpha becomes 200. The later "red" is not an
    // object, so the earlier colour stays, but blockInput from that same record still applies.
    PortPopupVisual& popup = Popup(R"({"bgColor": {"r": 255, "b": 51}},
                                      {"bgColor": "red", "blockInput": false})");
    popup.Prepare();
    EXPECT_EQ(popup.backdrop->GetColor().ToBytes(), (Color32{255, 0, 51, 200}));
    EXPECT_FALSE(popup.backdrop->raycastTarget);
}

}  // namespace
}  // namespace velmoria
