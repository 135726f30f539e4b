/*
 * Plays daily sign-ins from the home page while the test moves the host's calendar. ComeBackAfter
 * restarts the game on another day and opens the sign-in, then Claim takes a reward or
 * ExpectNothingToClaim shows that none is due. Claim ends with that same check, so every reward is
 * also tried a second time.
 */
#include <algorithm>

#include <gtest/gtest.h>

#include "support/game/GameHarness.h"

namespace velmoria {
namespace {

class SignInJourneyTest : public testing::Test, public GameHarness {
protected:
    /// Quits, moves the calendar, starts again and opens the sign-in from the home page.
    void ComeBackAfter(int days) {
        constexpr std::int64_t Day = 24 * 60 * 60 * 1000;
        Quit();
        host.SetUtcMilliseconds(host.UtcMilliseconds() + days * Day);
        Boot();
        TapNode("BeachSignButton");
        WaitForView(UIID::PanelDailySign);
        StepSeconds(0.5);
    }
    long Badges() const { return std::ranges::count(Labels(), "已领取"); }

    void Claim(int day) {
        SCOPED_TRACE(day);
        EXPECT_EQ(Badges(), day - 1);
        TapLabel(fmt::format("领取第 {} 天奖励", day));
        WaitForLabel("领取成功！");
        ExpectNothingToClaim(day);
    }
    void ExpectNothingToClaim(int badges) {
        // The whole sand save is compared, so a tap on the spent button may change nothing in it.
        const SandUserRunData before = User().Sand();
        EXPECT_EQ(TextOf("DailyClaimButton"), "今日已领取");
        Tap(*FindNode("DailyClaimButton"));
        EXPECT_EQ(Badges(), badges);
        EXPECT_EQ(User().Sand(), before);
    }
};

TEST_F(SignInJourneyTest, EightDaysWithAGapAndAClockTurnedBack) {
    SeedLevel(4);
    for (int day = 1; day <= 3; ++day) {
        ComeBackAfter(1);
        Claim(day);
    }
    EXPECT_TRUE(User().IsUnlimitedStamina());

    // Counted from the third claim, the calendar stands at -2, -1 and 0 days, so no new day has
    // come.
    for (const int days : {-2, 1, 1}) {
        ComeBackAfter(days);
        ExpectNothingToClaim(3);
    }
    for (int day = 4; day <= 7; ++day) {
        // The gap of ten days before day 6 does not set the count back.
        ComeBackAfter(day == 6 ? 10 : 1);
        Claim(day);
    }
    ComeBackAfter(1);
    // After seven days the badges are gone and the first reward is due again.
    Claim(1);

    const Json sand = StoredSave()["sand"];
    EXPECT_EQ(sand["gold"].AsInt(), 100 + 50 + 250 + 300 + 100);
    EXPECT_EQ(sand["props"].Dump(), R"({"remove":4,"refresh":3,"magnet":2})");
    EXPECT_EQ(sand["localRecord"]["dailySign.count"].AsInt(), 8);
}

}  // namespace
}  // namespace velmoria
