/*
 * Checks when a popup brings an interstitial, a banner or neither, and how the banner fares while
 * popups overlap or a video plays. The tests seed a level, open popups through the fixture and
 * count the calls that the scripted bridge received. Those counts run on for a whole test, so
 * expectations are differences or running totals.
 */
#include "PopupFixture.h"
#include "framework/platform/AdHandler.h"

namespace velmoria {
namespace {

using PopupAdsTest = PopupFixture;

TEST_F(PopupAdsTest, EveryThirdVictoryFromTheSeventhHasAnInterstitialInPlaceOfTheBanner) {
    Start();
    for (const int passed : {4, 6, 7, 8, 9, 10, 13}) {
        SCOPED_TRACE(passed);
        const bool due = passed == 7 || passed == 10 || passed == 13;
        const std::size_t before = CountCalls("ShowInsert");
        // The level is the one to play next: seven passed levels mean level 8, which is why
        // Start(8) in the next test is due for an interstitial too.
        User().SetLevel(passed + 1);
        Open(UIID::PanelVictory);
        EXPECT_EQ(CountCalls("ShowInsert") - before, due ? 1 : 0);
        EXPECT_EQ(BannerShows(), !due);
        Close(UIID::PanelVictory);
        EXPECT_FALSE(BannerShows());
    }
}

TEST_F(PopupAdsTest, ARefusedInterstitialGivesWayToTheBannerUnlessThePopupHasAnswered) {
    Start(8);
    host.bridge.Script("ShowInsert", Reply::Fail);
    Open(UIID::PanelVictory);
    EXPECT_TRUE(BannerShows());
    Close(UIID::PanelVictory);

    host.bridge.Script("ShowInsert", Reply::Never);
    Open(UIID::PanelVictory);
    TapNode("backBtn");
    ASSERT_TRUE(IsOpen(UIID::PanelVictory));
    // The refusal comes after backBtn has answered but before the popup is gone, when it must no
    // longer call up the banner.
    AdHandler::Instance()->OnMessage("OnInsert", "false");
    EXPECT_FALSE(BannerShows());
}

TEST_F(PopupAdsTest, OnlyTheFirstFailureOfARunHasAnInterstitial) {
    // The bridge keeps its calls across both starts, so the total equals the number of the run.
    for (const std::size_t run : {1, 2}) {
        Start();
        for (int failure = 0; failure < 2; ++failure) {
            Open(UIID::PanelFailure);
            EXPECT_TRUE(BannerShows());
            EXPECT_EQ(CountCalls("ShowInsert"), run);
            Close(UIID::PanelFailure);
        }
    }
}

TEST_F(PopupAdsTest, TheBannerIsSharedAndPausesForAVideo) {
    Start();
    Open(UIID::PanelRevive);
    EXPECT_FALSE(BannerShows());
    Close(UIID::PanelRevive);

    Open(UIID::PanelVictory);
    Open(UIID::PanelSettings);
    Close(UIID::PanelSettings);
    EXPECT_EQ(CountCalls("ShowBanner"), 1);
    EXPECT_TRUE(BannerShows());

    host.bridge.Script("ShowRewardVideo", Reply::Late);
    TapNode("videoBtn");
    EXPECT_FALSE(BannerShows());
    host.bridge.Release();
    Step(2);
    EXPECT_TRUE(BannerShows());
}

}  // namespace
}  // namespace velmoria
