/*
 * Taps two buttons on a small canvas and checks what a click causes: calls to handlers, a short
 * pulse in scale and, for one kind of button, a sound. The buttons lie apart, so that a tap on one
 * does not hit the other.
 */
#include <gtest/gtest.h>

#include "engine/assets/Assets.h"
#include "framework/FrameworkRegistry.h"
#include "framework/ui/IButton.h"
#include "support/EngineHarness.h"

namespace velmoria {
namespace {

struct IButtonTest : testing::Test, EngineHarness {
    IButtonTest() {
        StartEngine();
        // Must come before Make, whose description names components of the framework.
        RegisterFramework();
        canvas = Make(R"({
            "components": {"Canvas": {}, "PointerRaycaster": {}, "AudioMgr": {}},
            "children": [
                {"name": "plain", "size": [99, 99], "components": {"Image": {}, "IButton": {}}},
                {"name": "loud", "position": [0, 200], "size": [99, 99],
                 "components": {"Image": {}, "BaseButton": {}}}]})");
    }

    Ref<Node> canvas;
};

TEST_F(IButtonTest, AClickPulsesAndReachesTheLastAddedEventAndDirectHandlers) {
    Node& node = *canvas->Find("plain");
    IButton& button = *node.Get<IButton>();
    std::string calls;
    button.OnClick += [&calls](Node& clicked) { calls += clicked.name; };
    button.AddEvent([&calls](Node&) { calls += " first"; });
    // AddEvent holds one handler, so this replaces " first". The handler added to OnClick is kept
    // beside it and runs before it.
    button.AddEvent([&calls](Node&) { calls += " second"; });

    Tap(node);
    EXPECT_EQ(calls, "plain second");
    // The pulse is near its peak of 1.05 here; 0.2 seconds later the scale must be exactly 1
    // again, with no rest left over.
    StepSeconds(0.08);
    EXPECT_NEAR(node.transform.LocalScale().x, 1.05f, 0.01f);
    StepSeconds(0.2);
    EXPECT_EQ(node.transform.LocalScale(), Vec3(1));

    button.SetEnabled(false);
    Tap(node);
    EXPECT_EQ(calls, "plain second");
}

TEST_F(IButtonTest, OnlyABaseButtonSoundsUnasked) {
    // The plain button has to be tapped first, because the clip that the other one loads is still
    // held after its tap.
    Tap(*canvas->Find("plain"));
    EXPECT_TRUE(Assets::Held().empty());
    Tap(*canvas->Find("loud"));
    EXPECT_EQ(Assets::Held().at(0), "Assets/Addressables/Pelora/Raw/audios/clickBtn.mp3");
}

}  // namespace
}  // namespace velmoria
