/*
 * Checks the rules around starting levels, popups and reward videos, and the text of the countdown
 * clock. TryStart either spends stamina and runs the given action or opens a popup whose result
 * callback tries again. Popup callbacks count only while the screen that opened them is current.
 */
#include "framework/core/PortGMState.h"
#include "shell/ShellFixture.h"
#include "shell/flow/PortUIFlow.h"

namespace velmoria {
namespace {

using testing::ElementsAre;

struct PortUIFlowTest : ShellFixture {
    // The two steps let a popup that was asked for open before the test looks for it.
    void TryStart() {
        PortUIFlow::TryStart([this] { ++starts; });
        Step(2);
    }

    int starts = 0;
};

TEST_F(PortUIFlowTest, ALevelCostsStaminaOrOffersMore) {
    BootHome();
    User().SetStamina(1, 5);
    // The first attempt spends the only stamina; the second finds none and opens the popup
    // instead.
    TryStart();
    TryStart();
    EXPECT_EQ(starts, 1);

    const auto answer = WaitForView<BlankView>(UIID::PanelStaminaDepleted).Popup().result;
    // Agreeing does not help while stamina is still 0, and declining starts nothing even with 2.
    // Only the third answer starts a level and leaves 1.
    answer(true);
    User().SetStamina(2, 5);
    answer(false);
    EXPECT_EQ(starts, 1);
    answer(true);
    EXPECT_EQ(starts, 2);
    EXPECT_EQ(User().Sand().stamina, 1);

    // While the unlimited period runs, a level starts and the stamina stays at 1.
    User().Sand().unlimitedStaminaEndTime = host.UtcMilliseconds() + 60'000;
    TryStart();
    EXPECT_EQ(starts, 3);
    EXPECT_EQ(User().Sand().stamina, 1);
}

TEST_F(PortUIFlowTest, AChangeOfScreenSilencesPopupsAndHoldsStartsBack) {
    BootHome();
    int answers = 0;
    // The result callback adds 1 and goLevel adds its number, so the sum shows which got through:
    // after the change of screen, 11 or 110 would name the culprit.
    PortUIFlow::ShowPopup(UIID::PanelStaminaDepleted, {.result = [&](bool) { ++answers; },
                                                       .goLevel = [&](int n) { answers += n; }});
    const PortPopupArgs args = WaitForView<BlankView>(UIID::PanelStaminaDepleted).Popup();
    args.goLevel(10);

    PortUIFlow::EnterHome();
    args.result(true);
    args.goLevel(100);
    EXPECT_EQ(answers, 10);

    User().SetStamina(0, 5);
    // With no stamina this would normally open the popup, but not while a transition is under way.
    TryStart();
    EXPECT_FALSE(IsOpen(UIID::PanelStaminaDepleted));
}

TEST_F(PortUIFlowTest, OnlyVideosThatWereWatchedAreCounted) {
    host.isAndroid = true;
    host.bridge.account = "player";
    BootHome();
    std::vector<bool> results;
    const auto play = [&] {
        PortUIFlow::RewardVideo(301, [&results](bool watched) { results.push_back(watched); });
        Step(2);
    };
    play();
    play();
    host.bridge.Script("ShowRewardVideo", ScriptedBridge::Reply::Fail);
    play();
    WaitForLabel("暂无可用广告，请稍后再试");
    // With Open set, the reward is granted but not recorded: three of the four results are true,
    // and the save counts 2.
    PortGMState::Current().Open = true;
    play();
    EXPECT_THAT(results, ElementsAre(true, true, false, true));
    EXPECT_EQ(StoredSave()["sand"]["adRecord"]["301"].AsInt(), 2);
}

TEST(PortUIFlowClockTest, ShowsHoursOnlyWhenThereAreAny) {
    // Takes milliseconds and drops fractions of a second, so 3,599,999 is still 59:59. Negative
    // time shows as zero, and hours go on past 24: 360,061 seconds are 100 hours, 1 minute and 1
    // second.
    EXPECT_EQ(PortUIFlow::Clock(-5000), "00:00");
    EXPECT_EQ(PortUIFlow::Clock(245'000), "04:05");
    EXPECT_EQ(PortUIFlow::Clock(3'599'999), "59:59");
    EXPECT_EQ(PortUIFlow::Clock(3'600'000), "01:00:00");
    EXPECT_EQ(PortUIFlow::Clock(360'061'000), "100:01:01");
}

}  // namespace
}  // namespace velmoria
