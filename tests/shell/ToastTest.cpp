/*
 * Shows toasts over a booted home screen and follows their turns, their closing and the height of
 * their panel. The home view lies beneath and counts the taps that get through.
 */
#include "engine/scene/Time.h"
#include "shell/ShellFixture.h"

namespace velmoria {
namespace {

using testing::ElementsAre;

struct ToastTest : ShellFixture {
    static void Toast(std::string message) { UIMgr::Instance()->Toast({std::move(message)}); }

    // Boots while the fixture is constructed, after the base constructor has written the assets.
    BlankView& home = BootHome();
};

TEST_F(ToastTest, MessagesTakeTurnsWhileTheGameIsPausedAndLetTapsThrough) {
    Time::SetScale(0);
    for (const char* message : {"一", " ", "二", "三"}) Toast(message);
    // The checks fall near 1.5, 4.5 and 7.5 seconds, each inside one message's turn. The blank
    // message gets none.
    StepSeconds(1.5);
    for (const char* message : {"一", "二", "三"}) {
        EXPECT_THAT(Labels(), ElementsAre(message));
        Tap(*FindLabel(message));
        StepSeconds(3);
    }
    EXPECT_EQ(home.taps, 3);
    EXPECT_FALSE(UIMgr::Instance()->HasView(UIID::PanelToast));
}

TEST_F(ToastTest, ABlankMessageClosesTheViewButLosesNoLaterOne) {
    Toast(" \t");
    Toast("好");
    WaitForLabel("好");
    WaitForClose(UIID::PanelToast);
    // An ideographic space counts as blank too.
    Toast("\u3000");
    EXPECT_FALSE(IsOpen(UIID::PanelToast));
}

TEST_F(ToastTest, ThePanelGrowsWithALongMessageAndShrinksAgain) {
    std::string longMessage;
    for (int i = 0; i < 20; ++i) longMessage += "很长的";
    std::vector<float> heights;
    // The third height must equal the first exactly, so nothing of the long message's 60
    // characters may linger.
    for (const std::string& message : {std::string("短"), longMessage, std::string("又短")}) {
        Toast(message);
        WaitForLabel(message);
        heights.push_back(FindNode("tip")->rect.Height());
    }
    EXPECT_GT(heights[1], heights[0] * 2);
    EXPECT_EQ(heights[2], heights[0]);
}

}  // namespace
}  // namespace velmoria
