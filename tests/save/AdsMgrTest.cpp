/*
 * Checks how Ads() turns game requests into calls on the host bridge, and the host's answers into
 * callbacks. A test scripts the bridge, makes requests, lets the answers arrive with Settle, then
 * compares what TakeAnswers returns with the calls that the bridge noted. TakeAnswers also empties
 * the list, so a comparison covers what was answered since the one before. Where no Settle comes
 * first, the answer has to come during the request itself.
 */
#include <fmt/format.h>

#include "engine/assets/ComponentRegistry.h"
#include "engine/scene/Node.h"
#include "framework/FrameworkRegistry.h"
#include "framework/platform/AdHandler.h"
#include "framework/ui/UIMgr.h"
#include "save/SaveFixture.h"

namespace velmoria {
namespace {

class AdsMgrTest : public SaveFixture {
protected:
    // Turns a text answer into the form that Record notes: non-empty text counts as success, so
    // "[list]" becomes "ok [list]" and an empty text becomes "failed ".
    TextCallback RecordText() {
        return [record = Record()](const std::string& text) { record(!text.empty(), text); };
    }

    // Makes eight requests without a Settle, so the result holds just what was answered at once.
    // ExchangeCode takes no callback here; its answer shows up only if the test has set
    // exchangeCallback on the AdHandler.
    std::vector<std::string> AskEverything() {
        Ads().DisplayRewardVideoAd({}, Record());
        Ads().DisplayInterstitialAdWithResult({}, RecordFlag());
        Ads().CheckLogin(RecordFlag());
        Ads().Login(RecordFlag());
        Ads().GetRankData(RecordText());
        Ads().GetMyRankData(RecordText());
        Ads().ShowAchievements(Record());
        Ads().ExchangeCode("code");
        return TakeAnswers();
    }
};

TEST_F(AdsMgrTest, TheDailyCapsSurviveARestartAndEndAtMidnight) {
    // Settle ends each round because an interstitial that still waits for its answer would make
    // the next one fail.
    const auto ask = [&](int times) {
        for (int i = 0; i < times; ++i) {
            Ads().DisplayInterstitialAdWithResult({}, RecordFlag());
            Ads().DisplayBannerAd();
            Settle();
        }
    };
    // Sixteen rounds in one day, 9 + 2 + 5, let 10 interstitials and 15 banners through. The tenth
    // interstitial is the first after the restart, so it answers ok and the eleventh fails.
    ask(9);
    Restart();
    TakeAnswers();
    ask(2);
    EXPECT_THAT(TakeAnswers(), ElementsAre("ok", "failed"));
    ask(5);
    EXPECT_EQ(bridge.Calls("ShowInsert").size(), 10u);
    EXPECT_EQ(bridge.Calls("ShowBanner").size(), 15u);
    host.Advance(12 * 3600);
    ask(1);
    EXPECT_EQ(bridge.Calls("ShowInsert").size(), 11u);
    EXPECT_EQ(bridge.Calls("ShowBanner").size(), 16u);
}

TEST_F(AdsMgrTest, AnInterstitialIsRefusedWhileOneWaitsButAVideoReplacesIt) {
    User().GetRawData().abType = 1;
    Ads().DisplayInterstitialAdWithResult({}, RecordFlag());
    Ads().DisplayInterstitialAdWithResult({}, RecordFlag());
    EXPECT_THAT(TakeAnswers(), ElementsAre("failed"));
    // The second video takes the place of this one, whose callback must not run even though the
    // host answers both.
    Ads().DisplayRewardVideoAd({}, [](bool, const std::string&) { ADD_FAILURE(); });
    Ads().DisplayRewardVideoAd({}, Record());
    Settle();
    EXPECT_THAT(TakeAnswers(), ElementsAre("ok", "ok ")) << "two answers came, one counts";

    bridge.Script("ShowRewardVideo", Reply::Never);
    Ads().DisplayRewardVideoAd({}, Record());
    // The host stays silent, so this message is the answer, and "True" in this spelling does not
    // earn the reward.
    bridge.Post({"AdHandler", "OnVideoReward", "True"});
    Settle();
    EXPECT_THAT(TakeAnswers(), ElementsAre("failed "));
    // Two interstitials and three videos were requested, but a refused, replaced or failed one
    // leaves no event.
    EXPECT_THAT(bridge.Calls("TrackEvent"),
                ElementsAre("userB|insert|1.0.0_insertTotal", "userB|video|1.0.0_videoTotal"));
}

TEST_F(AdsMgrTest, OnlyAFailedVideoOpensAToast) {
    struct Toast : BaseUI {
        void Init(const Args& list) override { message = ArgText(list, 0); }
        std::optional<std::string> message;
    };
    host.WriteAsset("@Interface/PanelToast.prefab",
                    R"({"components": {"Canvas": {}, "Toast": {}}})");
    Restart();
    RegisterFramework();
    ComponentRegistry::Current().Add<Toast>("Toast");
    Node& root = Make(R"({"components": {"Canvas": {}, "UIMgr": {"uiRoot": "."}}})");
    UIMgr::Instance()->uiConfigs.push_back({.uiid = UIID::PanelToast});

    // Success has to come first: the check at the top of the second round then proves that it
    // opened no toast.
    for (const Reply reply : {Reply::Succeed, Reply::Fail}) {
        EXPECT_FALSE(root.GetInChildren<Toast>());
        bridge.Script("ShowRewardVideo", reply);
        Ads().DisplayRewardVideoAd({}, {});
        Settle();
    }
    const Toast* toast = root.GetInChildren<Toast>();
    ASSERT_TRUE(toast);
    EXPECT_EQ(toast->message, "暂无可用广告，请稍后再试");
}

TEST_F(AdsMgrTest, EventsCarryTheGroupAndOnceMeansOncePerInstall) {
    // Group 3 is sent as userD, while 4 and -1 send nothing.
    for (const int group : {3, 4, -1}) {
        User().GetRawData().abType = group;
        Ads().TrackEvent("key", "name");
    }
    // The empty version in this save goes out as 1.2.6, where the events above carry 1.0.0.
    RestartWith(R"({"abType":2,"version":""})");
    Ads().TrackEvent("first", "win", true);
    // The mark for "first" has to outlast the run, or this restart would let a second event out.
    Restart();
    Ads().TrackEvent("first", "win", true);
    EXPECT_THAT(bridge.Calls("TrackEvent"),
                ElementsAre("userD|key|1.0.0_name", "userC|first|1.2.6_win"));
}

TEST_F(AdsMgrTest, RequestsReachTheHostWithTheirArguments) {
    Ads().UnlockAchievement("early", RecordFlag());
    Ads().ShowAchievements(Record());
    Ads().ShowAchievements(Record());
    Settle();
    EXPECT_THAT(TakeAnswers(), ElementsAre("failed", "failed request_in_progress", "ok "));

    bridge.calls.clear();
    bridge.rankReply = "[list]";
    bridge.myRankReply = "{me}";
    AdHandler::Instance()->exchangeCallback = RecordText();
    Ads().Shake();
    User().SetShake(false);
    Ads().Shake();
    Ads().ConcealBannerAd();
    Ads().ShowRateBox(5);
    Ads().SetScore("b", 3);
    Ads().SetScoreList({{"b\"", 4}});
    Ads().OpenRank();
    // A blank name fails at once and makes no call, whereas leaving the name out sends the same
    // argument as OpenRank.
    Ads().GetRankData(" ", RecordText());
    Ads().GetRankData(RecordText());
    Ads().GetMyRankData("b", RecordText());
    Ads().ExchangeCode("gift");
    Ads().OpenUrl("u");
    Ads().ShowUserProfile("id");
    Ads().OpenPersonalizedAd();
    Ads().UnlockAchievement("a");
    Ads().Increment("a", 0);
    Ads().Increment("a", 2);
    Settle();

    // One string over all methods checks their order too, and shows what was held back, such as
    // the second Shake and the Increment by 0.
    std::string sent;
    for (const auto& call : bridge.calls) {
        sent += fmt::format("{}({}) ", call.method, fmt::join(call.arguments, ","));
    }
    EXPECT_EQ(sent, R"(Shake() HideBanner() ShowRateBox(5) SetScore(b,3) SetScoreList({"b\"":4}) )"
                    "OpenRank(qzv5nodhwa2ylbtr7e) GetRankData(qzv5nodhwa2ylbtr7e) GetMyRankData(b) "
                    "ExchangeCode(gift) OpenUrl(u) ShowUserProfile(id) OpenPersonalizedAd() "
                    "UnlockAchievement(a) Increment(a,2) ");
    // The exchange answers with the text "false", which RecordText notes as ok because it is not
    // empty.
    EXPECT_THAT(TakeAnswers(), ElementsAre("failed ", "ok [list]", "ok {me}", "ok false"));
}

TEST_F(AdsMgrTest, AHostThatThrowsLeavesNothingWaiting) {
    // The throwing round comes first: had it left a request waiting, the second interstitial would
    // be refused.
    for (const Reply reply : {Reply::Throw, Reply::Succeed}) {
        for (const char* method : {"ShowInsert", "CheckLogin", "SetScoreList"}) {
            bridge.Script(method, reply);
        }
        bridge.Script("TrackEvent", Reply::Throw);
        Ads().SetScoreList({});
        EXPECT_EQ(LogIn("ann"), reply == Reply::Succeed);
        Ads().DisplayInterstitialAdWithResult({}, RecordFlag());
    }
    Settle();
    EXPECT_THAT(TakeAnswers(), ElementsAre("failed", "ok"));
    EXPECT_TRUE(log.TakeErrors("CheckLogin threw"));
    EXPECT_TRUE(log.TakeErrors("TrackEvent threw"));
}

TEST_F(AdsMgrTest, AHostThatThrowsFailsTheRequestAndInterruptsNobody) {
    for (const char* method :
         {"InitSdk", "Shake", "ShowBanner", "ShowRewardVideo", "GetRankData"}) {
        bridge.Script(method, Reply::Throw);
    }
    Restart();
    Ads().Shake();
    // The banner's callback runs although the host threw, so whatever the caller does next still
    // happens.
    Ads().DisplayBannerAd({}, [record = RecordFlag()] { record(true); });
    Ads().DisplayRewardVideoAd({}, Record());
    Ads().GetRankData(RecordText());
    EXPECT_THAT(TakeAnswers(), ElementsAre("ok", "failed ad_plugin_unavailable", "failed "));
    EXPECT_EQ(log.TakeErrors(" threw"), 5);
}

TEST_F(AdsMgrTest, WithoutAReceiverOrAHostClassRequestsFailAtOnce) {
    AdHandler::Instance()->GetNode().Destroy();
    Settle();
    // Seven answers for eight requests: no exchange callback is set, so ExchangeCode adds none.
    EXPECT_THAT(AskEverything(),
                ElementsAre("failed ad_plugin_unavailable", "failed", "failed", "failed", "failed ",
                            "failed ", "failed login_failed"));

    bridge.missingClasses = {"AdsMgr"};
    Restart();
    EXPECT_TRUE(log.Count("[Android] Legacy ad/leaderboard plugin is not installed."));
    EXPECT_THAT(AskEverything(),
                ElementsAre("failed ad_plugin_unavailable", "failed", "failed", "failed", "failed ",
                            "failed ", "failed platform_not_configured"));
}

TEST_F(AdsMgrTest, TheDesktopAnswersAtOnceAndHasNoAccount) {
    host.isAndroid = false;
    bridge.calls.clear();
    Restart();
    AdHandler::Instance()->exchangeCallback = RecordText();
    // Without the host, ads answer ok, account requests fail and the exchange answers "true", all
    // during the calls.
    EXPECT_THAT(AskEverything(), ElementsAre("ok ", "ok", "failed", "failed", "failed ", "failed ",
                                             "failed platform_not_configured", "ok true"));
    Ads().UploadCloudSave(Record());
    EXPECT_THAT(TakeAnswers(), ElementsAre("failed not_configured"));
    EXPECT_THAT(bridge.calls, IsEmpty());
}

}  // namespace
}  // namespace velmoria
