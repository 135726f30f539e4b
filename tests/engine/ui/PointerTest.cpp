/*
 * Sends presses, drags and wheel turns through the engine and checks which handlers hear them and
 * how buttons, toggles, sliders and scroll views react. Listener writes the events into a string
 * in order of arrival, so one comparison covers both the kind and the order. Positions are screen
 * points, with boxes covering 50 to 150, so 190 lies beside them. The scroll view tests share a
 * view that is rebuilt for each test, and they let frames pass to observe glides and springs.
 */
#include <gmock/gmock.h>

#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "support/CanvasFixture.h"

namespace velmoria {
namespace {

using testing::ElementsAre;
using Phase = PointerInput::Phase;

struct Listener : Component, PressHandler, ClickHandler, HoverHandler {
    void OnPointerDown(const PointerEvent&) override { heard += "down "; }
    void OnPointerUp(const PointerEvent&) override { heard += "up "; }
    void OnPointerClick(const PointerEvent&) override { heard += "click "; }
    void OnPointerEnter(const PointerEvent&) override { heard += "enter "; }
    void OnPointerExit(const PointerEvent&) override { heard += "exit "; }

    // Empties the record, so the next expectation sees just what came after.
    std::string Take() { return std::exchange(heard, {}); }

    std::string heard;
};

struct DragListener : Listener, DragHandler {
    void OnBeginDrag(const PointerEvent&) override { heard += "begin "; }
    // Sums the movement instead of recording it, since the number of drag events depends on how
    // many steps the pointer takes.
    void OnDrag(const PointerEvent& event) override { moved += event.delta; }
    void OnEndDrag(const PointerEvent&) override { heard += "end "; }

    Vec2 moved{0};
};

using PointerTest = CanvasFixture;

TEST_F(PointerTest, EventsRiseFromTheGraphicToTheNearestEnabledHandler) {
    auto& outer = Box("").Add<Listener>();
    auto& inner = Box("", &outer.GetNode()).Add<Listener>();
    // Neither listener has a graphic of its own. The press rises from this image and stops at the
    // nearest handler, while entering and leaving reach both.
    Box(R"("Image": {})", &inner.GetNode());

    Tap(Middle);
    EXPECT_EQ(inner.Take(), "enter down up click exit ");
    EXPECT_EQ(outer.Take(), "enter exit ");

    inner.SetEnabled(false);
    Tap(Middle);
    EXPECT_EQ(inner.Take(), "");
    EXPECT_EQ(outer.Take(), "enter down up click exit ");
}

TEST_F(PointerTest, OnlyAReleaseOnThePressedNodeClicks) {
    auto& listener = Box(R"("Image": {})").Add<Listener>();
    // The press stays with its node: it hears the release even outside, after the exit, but gets
    // no click.
    Drag(Middle, {190, 100});
    EXPECT_EQ(listener.Take(), "enter down exit up ");
    // Pressed outside and released on the node: it notices the hover and nothing else.
    Drag({190, 100}, Middle);
    EXPECT_EQ(listener.Take(), "enter exit ");
    Drag(Middle, {140, 100});
    EXPECT_EQ(listener.Take(), "enter down up click exit ");

    Press(Middle);
    // A cancelled press ends like one released elsewhere, without a click.
    engine->Send(PointerInput{Phase::Cancel, 0, Middle});
    Step();
    EXPECT_EQ(listener.Take(), "enter down exit up ");

    // Another finger's release is not this one's.
    Press(Middle, 0);
    Press({190, 100}, 1);
    Release({190, 100}, 1);
    EXPECT_EQ(listener.Take(), "enter down ");
}

TEST_F(PointerTest, ADragReportsTheWholeWayAndTakesThePressFromANodeInside) {
    auto& outer = Box(R"("Image": {})").Add<DragListener>();
    Drag(Middle, {190, 130}, 30);
    EXPECT_EQ(outer.Take(), "enter down begin exit up end ");
    // The sum must equal the whole way from press to release, including the part travelled before
    // the drag was recognised.
    EXPECT_NEAR(glm::distance(outer.moved, Vec2(90, 30)), 0, 1e-3);

    auto& inner = Box(R"("Image": {})", &outer.GetNode()).Add<Listener>();
    // About 7 units are too short for a drag, so the inner node still gets its click.
    Drag(Middle, {105, 105});
    EXPECT_EQ(inner.Take(), "enter down up click exit ");
    // Once the outer node's drag begins, the inner one hears its release at once, before the exit,
    // and loses the click.
    Drag(Middle, {130, 100});
    EXPECT_EQ(inner.Take(), "enter down up exit ");
}

TEST_F(PointerTest, AHandlerMayThrowOrDestroyItsOwnNode) {
    // A Ref turns false when its node is destroyed, which the end of the test relies on.
    const Ref<Node> box = Box(R"("Image": {}, "Button": {})");
    int clicks = 0;
    box->Get<Button>()->onClick.Subscribe([&] {
        ++clicks;
        box->Destroy();
        Fail("thrown by a click");
    });
    Press(Middle, 0);
    Press(Middle, 1);
    Press(Middle, 2);
    // Both releases arrive in one frame. The first click destroys the node, so the second must not
    // click it again. Finger 2 then lets go of a node that no longer exists.
    for (const int finger : {0, 1}) engine->Send(PointerInput{Phase::Up, finger, Middle});
    Step();
    Release(Middle, 2);
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(box);
    // The exception must end up in the log, once, and leave the frame running.
    EXPECT_EQ(log.TakeErrors("thrown by a click"), 1);
}

TEST_F(PointerTest, AButtonTintsWhilePressedAndSwallowsClicksWhenSwitchedOff) {
    auto& behind = Box(R"("CanvasGroup": {})").Add<Listener>();
    auto& button = *Box(R"("Image": {}, "Button": {"pressedColor": "#808080"})", &behind.GetNode())
                        .Get<Button>();
    int clicks = 0;
    button.onClick.Subscribe([&] { ++clicks; });
    // Waits 0.15 seconds so that the tint has finished fading before the pixel is read.
    const auto settledRed = [&] {
        StepSeconds(0.15);
        return PixelAt(Screenshot(), Middle).r;
    };

    Press(Middle);
    EXPECT_EQ(settledRed(), 128);
    // Leaving the button removes the tint although the press is still held. Coming back for the
    // release still makes a click.
    MoveTo({190, 100});
    EXPECT_EQ(settledRed(), 255);
    Release(Middle);
    EXPECT_EQ(clicks, 1);

    button.SetInteractable(false);
    Tap(Middle);
    EXPECT_NEAR(settledRed(), 100, 2);
    button.SetInteractable(true);
    // Switching off the whole group blocks clicks as well, but the button keeps its normal colour.
    behind.GetNode().Get<CanvasGroup>()->interactable = false;
    Tap(Middle);
    EXPECT_EQ(settledRed(), 255);
    EXPECT_EQ(clicks, 1);
    // The click must not rise past a switched-off button to the listener around it.
    EXPECT_THAT(behind.heard, testing::Not(testing::HasSubstr("click")));
}

TEST_F(PointerTest, AToggleFlipsAndASliderFollowsTheFinger) {
    Node& node = Make(R"({"size": 100, "children": [{"name": "tick"}], "components": {
        "Image": {}, "Toggle": {"isOn": true, "checkmark": "tick"}}})",
                      canvas.Get());
    std::vector<bool> states;
    node.Get<Toggle>()->onValueChanged.Subscribe([&](bool on) { states.push_back(on); });
    Tap(node);
    EXPECT_FALSE(node.Child(0).ActiveSelf());
    // Changes the state without telling subscribers, so the two taps that follow report false and
    // then true.
    node.Get<Toggle>()->SetIsOnWithoutNotify(true);
    Tap(node);
    Tap(node);
    EXPECT_THAT(states, ElementsAre(false, false, true));

    Node& track = Make(R"({"size": 100, "children": [{"name": "fill"}, {"name": "knob"}],
        "components": {"Image": {}, "Slider": {"maxValue": 8, "fill": "fill", "handle": "knob"}}})",
                       canvas.Get());
    std::vector<float> values;
    track.Get<Slider>()->onValueChanged.Subscribe([&](float value) { values.push_back(value); });
    // The track covers 50 to 150, so 75 is a quarter of the way: value 2 of 8, a fill of 25 and
    // the knob at 75.
    Tap(Vec2(75, 100));
    EXPECT_EQ(track.Child(0).rect.Width(), 25);
    EXPECT_EQ(track.Child(1).transform.Position().x, 75);
    // Moves in steps of 25 from 4 through 6 to 8. Beyond the end the value stays at 8 and is not
    // reported again.
    Drag(Middle, {200, 100}, 4);
    EXPECT_THAT(values, ElementsAre(2, 4, 6, 8));
}

struct ScrollViewTest : CanvasFixture {
    /// A view of 200 over content of 1000, which scrolls from 0 to 800.
    void SetUp() override {
        // The base set-up comes first, because the view is made as a child of its canvas.
        CanvasFixture::SetUp();
        scroll = Make(R"({"anchor": "stretch",
            "components": {"Image": {}, "ScrollView": {"content": "content", "scrollSensitivity": 40}},
            "children": [{"name": "content", "anchor": [0.5, 1], "pivot": [0.5, 1], "size": [200, 1000]}]})",
                      canvas.Get())
                     .Get<ScrollView>();
    }
    float Position() const { return scroll->content->rect.AnchoredPosition().y; }
    void Wheel(float notches) {
        engine->Send(WheelInput{Middle, {0, notches}});
        Step();
    }

    Ref<ScrollView> scroll;
};

TEST_F(ScrollViewTest, FollowsTheFingerAlongItsAxisAndStaysWhenLetGoAtRest) {
    Vec2 reported{0};
    scroll->onValueChanged.Subscribe([&](Vec2 position) { reported = position; });
    Press({100, 20});
    MoveTo({150, 140});
    // Holding still lets the measured speed fade, so the release starts no glide. The sideways 50
    // units are ignored and the 120 upwards are followed one to one.
    StepSeconds(0.5);
    Release({150, 140});
    StepSeconds(1);
    EXPECT_EQ(reported, Vec2(0, 120));
}

TEST_F(ScrollViewTest, AFlingGlidesOnUntilItFadesOrIsTouched) {
    Drag({100, 20}, {100, 120});  // 600 units a second.
    StepSeconds(4);
    // The glide adds half a second's worth of the starting speed, 300 units, with some tolerance
    // for frame steps.
    EXPECT_NEAR(Position(), 100 + 600 / 2, 15);
    EXPECT_EQ(scroll->Velocity(), Vec2(0));

    Drag({100, 20}, {100, 120});
    const float caught = Position();
    // A touch during the glide stops the content where it is.
    Tap(Middle);
    StepSeconds(1);
    EXPECT_EQ(Position(), caught);
}

TEST_F(ScrollViewTest, GivesAtItsEndsAndSpringsBackUnlessClamped) {
    Press({100, 180});
    MoveTo({100, 80});
    // Pulling 100 units past the start moves the content by just 43, because the view resists
    // beyond its ends.
    EXPECT_NEAR(Position(), -43, 1);
    Release({100, 80});
    StepSeconds(1);
    EXPECT_EQ(Position(), 0);

    // Long frames must not make the spring overshoot or swing: from 900 it has to settle at
    // exactly 800.
    frameSeconds = 0.25;
    scroll->content->rect.SetAnchoredPosition({0, 900});
    StepSeconds(1);
    EXPECT_EQ(Position(), 800);

    frameSeconds = 1.0 / 60;
    scroll->movement = ScrollView::Movement::Clamped;
    // The drag itself leads to 750, and its fling would carry the content well past 800. Clamped
    // movement must hold it there in each single frame, which the loop checks.
    scroll->content->rect.SetAnchoredPosition({0, 650});
    Drag({100, 20}, {100, 120});
    for (int frame = 0; frame < 60; ++frame, Step()) ASSERT_LE(Position(), 800);
    EXPECT_EQ(Position(), 800);
}

TEST_F(ScrollViewTest, TheWheelScrollsWithinTheEndsAndShortContentRestsAtItsPivot) {
    // Two notches at a sensitivity of 40 scroll 80 units. The five notches back are worth 200 and
    // stop at the start.
    Wheel(-2);
    EXPECT_EQ(Position(), 80);
    Wheel(5);
    EXPECT_EQ(Position(), 0);

    // Content of 50 in a view of 200 leaves nothing to scroll, so it returns to the top after the
    // drag.
    scroll->content->rect.SetHeight(50);
    Drag({100, 180}, {100, 80});
    StepSeconds(1);
    EXPECT_EQ(Position(), 0);
}

}  // namespace
}  // namespace velmoria
