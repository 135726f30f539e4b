// What only a phone has: ads between the levels, and a cloud archive behind the save.
#include "engine/host/Application.h"
#include "journeys/Journey.h"

namespace velmoria {
namespace {

class AndroidJourney : public Journey {
protected:
    void SetUp() override { Begin(Path::Android); }

    int CountCalls(const std::string& method) const {
        return std::ssize(host.bridge.Calls(method));
    }
    // Derived from the call counts alone: two shows and one hide mean a banner stands, two of each
    // mean none does.
    bool BannerShows() const { return CountCalls("ShowBanner") > CountCalls("HideBanner"); }

    // Removes the data folder and the signed-in account but leaves the bridge's archives, so
    // progress seen after this can only have come from the cloud. The game has to quit first,
    // while its folder still exists.
    void Reinstall() {
        Quit();
        std::filesystem::remove_all(host.DataFolder());
        host.bridge.account.reset();
        Launch();
        SignIn();
        WaitForScreen();
    }
};

TEST_F(AndroidJourney, AdsComeOnTheCardsAndNeverOverALevelBeingPlayed) {
    // Levels 1 to 8 are won here. The victory card of level 7 has the interstitial in place of the
    // banner, and level 8 has the banner again, with the interstitial count still at 1.
    constexpr int FirstWinWithInterstitial = 7;
    for (int level = 1; level <= FirstWinWithInterstitial + 1; ++level) {
        SCOPED_TRACE(level);
        EXPECT_FALSE(BannerShows());
        Win();
        EXPECT_EQ(BannerShows(), level != FirstWinWithInterstitial);
        EXPECT_EQ(CountCalls("ShowInsert"), level >= FirstWinWithInterstitial ? 1 : 0);
        Choose(UIID::PanelVictory, "下一关");
        AwaitLevel(level + 1);
    }

    host.bridge.Script("ShowRewardVideo", ScriptedBridge::Reply::Fail);
    TapNode("refresh");
    Choose(UIID::PanelUseProps, "立即使用");
    StepSeconds(2);
    TapNode("refresh");
    TapLabel("免费获得");
    StepSeconds(1);
    EXPECT_TRUE(BannerShows()) << "it is back after a video that failed";
    TapNode("closeBtn");
    WaitForClose(UIID::PanelUseProps);

    // The wins left the interstitial count at 1. The first failure raises it to 2, and the second
    // must leave it there.
    for (int failure = 0; failure < 2; ++failure) {
        EXPECT_FALSE(BannerShows());
        GiveUpLevel();
        EXPECT_TRUE(BannerShows());
        EXPECT_EQ(CountCalls("ShowInsert"), 2) << "only the first failure has one";
        GoHome();
        EXPECT_FALSE(BannerShows());
        StartFromHome();
    }
}

TEST_F(AndroidJourney, ASyncedSaveOutlivesTheInstallationAndAClearedOneDoesNot) {
    AdvanceTo(3);
    // With both ways of uploading failing, the win of level 3 stays on the device: the archive
    // still says level 3 while the player is on level 4.
    host.bridge.Script("saveToCloud", ScriptedBridge::Reply::Fail);
    host.bridge.Script("UploadCloudSave", ScriptedBridge::Reply::Fail);
    Win();
    GoHome();
    StepSeconds(5);
    ASSERT_EQ(Json::Parse(host.bridge.archives.at("player"))["level"].AsInt(), 3);

    host.bridge.Script("saveToCloud", ScriptedBridge::Reply::Succeed);
    host.bridge.Script("UploadCloudSave", ScriptedBridge::Reply::Succeed);
    TapNode("BeachSettingsButton");
    TapLabel("同步云存档");
    WaitForLabel("云存档同步成功");

    Reinstall();
    ASSERT_TRUE(IsOpen(UIID::PanelHome));
    // The local save is gone, so level 4 shows that the manual sync replaced the archive that was
    // stuck at 3.
    EXPECT_EQ(User().GetLevel(), 4);
    EXPECT_EQ(TextOf("CoinPill/Coins"), "75");

    TapNode("BeachSettingsButton");
    TapLabel("清除数据");
    TapLabel("确认清除");
    StepSeconds(5);
    TapLabel("退出游戏");
    EXPECT_TRUE(Application::IsQuitting());
    Quit();
    EXPECT_THAT(host.bridge.archives, testing::IsEmpty());

    Boot();
    AwaitLevel(1);
    EXPECT_EQ(User().Gold(), 0);
}

}  // namespace
}  // namespace velmoria
